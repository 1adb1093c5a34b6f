#include "qt_core_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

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

QString QtCorePlatform::userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QStringList QtCorePlatform::sharedDataFolders()
{
    // $XDG_DATA_HOME/velor, then velor in each of $XDG_DATA_DIRS.
    QStringList folders;
    for (const QString &base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.append(QDir(base).filePath(QStringLiteral("velor")));
    return folders;
}

} // namespace velor
