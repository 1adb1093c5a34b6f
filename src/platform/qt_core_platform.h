#pragma once

#include "core_platform.h"

namespace velor
{

// The core services of the real programs: the system clock, the settings
// under the program's name and the folder of the running executable.
class QtCorePlatform : public CorePlatform
{
public:
    QDate today() override;
    std::unique_ptr<QSettings> settings() override;
    QString programFolder() override;
};

} // namespace velor
