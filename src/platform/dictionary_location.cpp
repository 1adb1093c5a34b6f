#include "dictionary_location.h"

#include "core_platform.h"
#include "file_writing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velor
{

namespace
{

QString fileIn(const QString &folder)
{
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QString::fromUtf16(DictionaryFileName));
}

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// Copies a file so that the target appears complete or not at all. Returns
// an empty text on success, otherwise why it failed.
QString copyWhole(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return asSentence(source.errorString());
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return asSentence(source.errorString());
    if (!QDir().mkpath(QFileInfo(to).absolutePath()))
        return QStringLiteral("The folder could not be created.");
    return WriteWholeFile(to, bytes);
}

} // namespace

DictionaryFolders dictionaryFolders()
{
    CorePlatform &p = corePlatform();
    return {p.programFolder(), p.userDataFolder(), p.sharedDataFolders()};
}

QString findDictionary(const DictionaryFolders &folders)
{
    const QString besideProgram = fileIn(folders.program);
    if (isFile(besideProgram))
        return besideProgram;
    const QString userCopy = fileIn(folders.user);
    if (isFile(userCopy))
        return userCopy;
    for (const QString &folder : folders.shipped) {
        const QString shipped = fileIn(folder);
        if (isFile(shipped))
            return shipped;
    }
    return besideProgram;
}

WritableDictionary writableDictionary(const QString &path, const DictionaryFolders &folders)
{
    const QFileInfo file(path);
    const bool shipped = std::any_of(folders.shipped.begin(), folders.shipped.end(), [&](const QString &folder) {
        return !folder.isEmpty() && file.absoluteDir() == QDir(folder);
    });
    if (!shipped)
        return {path, {}, {}};
    const QString userCopy = fileIn(folders.user);
    if (userCopy.isEmpty())
        return {{}, QStringLiteral("The dictionary could not be updated: there is no folder for your own copy."), {}};
    if (isFile(userCopy))
        return {userCopy, {}, {}};
    // Beside the user's copy, where it can become that copy in one step.
    const QString fresh = userCopy + QStringLiteral(".update-%1").arg(QCoreApplication::applicationPid());
    const QString failure = copyWhole(path, fresh);
    if (!failure.isEmpty())
        return {{},
                QStringLiteral("Your copy of the dictionary could not be made in %1.")
                        .arg(QDir::toNativeSeparators(QFileInfo(userCopy).absolutePath())) +
                    QLatin1Char('\r') + failure.trimmed(),
                {}};
    return {fresh, {}, userCopy};
}

QString keepWritableDictionary(const WritableDictionary &writable, bool changed)
{
    if (writable.keepAs.isEmpty() || writable.path.isEmpty())
        return {};
    // The database's side files (a journal) go with it, or away with it.
    const QStringList sides{QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
    if (!changed) {
        for (const QString &side : sides)
            QFile::remove(writable.path + side);
        return {};
    }
    for (const QString &side : sides) {
        const QString from = writable.path + side;
        if (!side.isEmpty() && !QFileInfo::exists(from))
            continue;
        if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(writable.keepAs + side).constData()) !=
            0)
            return QStringLiteral("Your copy of the dictionary could not be kept in %1.")
                       .arg(QDir::toNativeSeparators(QFileInfo(writable.keepAs).absolutePath())) +
                   QLatin1Char('\r') + asSentence(QString::fromLocal8Bit(std::strerror(errno)));
    }
    return {};
}

} // namespace velor
