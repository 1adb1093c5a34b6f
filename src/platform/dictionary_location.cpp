#include "dictionary_location.h"

#include "core_platform.h"
#include "file_writing.h"
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace velor
{

namespace
{

// Why the user's copy of the dictionary cannot be made or kept.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(velor::DictionaryLocation)
};

// The dictionary in a folder: English's in the folder itself, another
// language's in the folder named after it.
QString fileIn(const QString &folder, const QString &language = QString::fromUtf16(SourceLanguage))
{
    if (folder.isEmpty())
        return {};
    const QString name = QString::fromUtf16(DictionaryFileName);
    return QDir(folder).filePath(language == QString::fromUtf16(SourceLanguage) ? name : language + u'/' + name);
}

// The language of a dictionary file that lies in folder: English for the
// folder itself, the language for a folder of its own inside it; nothing for
// a file that lies anywhere else.
std::optional<QString> languageIn(const QFileInfo &file, const QString &folder)
{
    if (folder.isEmpty())
        return std::nullopt;
    const QDir base(folder);
    QDir parent = file.absoluteDir();
    if (parent == base)
        return QString::fromUtf16(SourceLanguage);
    const QString language = parent.dirName();
    if (parent.cdUp() && parent == base)
        return language;
    return std::nullopt;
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
        return Words::tr("The folder could not be created.");
    return WriteWholeFile(to, bytes);
}

} // namespace

DictionaryFolders dictionaryFolders()
{
    CorePlatform &p = corePlatform();
    return {p.programFolder(), p.userDataFolder(), p.sharedDataFolders()};
}

QString findDictionary(const DictionaryFolders &folders, const QStringList &languages)
{
    for (const QString &language : languages) {
        const QString besideProgram = fileIn(folders.program, language);
        if (isFile(besideProgram))
            return besideProgram;
        const QString userCopy = fileIn(folders.user, language);
        if (isFile(userCopy))
            return userCopy;
        for (const QString &folder : folders.shipped) {
            const QString shipped = fileIn(folder, language);
            if (isFile(shipped))
                return shipped;
        }
    }
    return fileIn(folders.program);
}

WritableDictionary writableDictionary(const QString &path, const DictionaryFolders &folders)
{
    const QFileInfo file(path);
    std::optional<QString> language;
    for (const QString &folder : folders.shipped) {
        if ((language = languageIn(file, folder)))
            break;
    }
    if (!language)
        return {path, {}, {}};
    // The user's copy of a shipped dictionary is in the same language.
    const QString userCopy = fileIn(folders.user, *language);
    if (userCopy.isEmpty())
        return {{}, Words::tr("The dictionary could not be updated: there is no folder for your own copy."), {}};
    if (isFile(userCopy))
        return {userCopy, {}, {}};
    // Beside the user's copy, where it can become that copy in one step.
    const QString fresh = userCopy + QStringLiteral(".update-%1").arg(QCoreApplication::applicationPid());
    const QString failure = copyWhole(path, fresh);
    if (!failure.isEmpty())
        return {{},
                Words::tr("Your copy of the dictionary could not be made in %1.\r%2")
                    .arg(QDir::toNativeSeparators(QFileInfo(userCopy).absolutePath()), failure.trimmed()),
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
            0) {
            const QString reason = asSentence(QString::fromLocal8Bit(std::strerror(errno)));
            return Words::tr("Your copy of the dictionary could not be kept in %1.\r%2")
                .arg(QDir::toNativeSeparators(QFileInfo(writable.keepAs).absolutePath()), reason);
        }
    }
    return {};
}

} // namespace velor
