#include "qt_core_platform.h"

#include <QCoreApplication>

namespace velor
{

QDate QtCorePlatform::today()
{
    return QDate::currentDate();
}

std::unique_ptr<QSettings> QtCorePlatform::settings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velor"),
                                       QStringLiteral("Velor"));
}

QString QtCorePlatform::programFolder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace velor
