#pragma once

#include "core_platform.h"

namespace velor
{

// The core services of the real programs: the system clock, the settings
// under the program's name, the folder of the running executable and the
// standard data folders.
class QtCorePlatform : public CorePlatform
{
public:
    QDate today() override;
    std::unique_ptr<QSettings> settings() override;
    QString programFolder() override;
    QString userDataFolder() override;
    QStringList sharedDataFolders() override;
};

} // namespace velor
