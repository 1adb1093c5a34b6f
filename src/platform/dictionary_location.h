#pragma once

#include <QString>
#include <QStringList>

namespace velor
{

// The file name of the dictionary, wherever it lies.
inline constexpr char16_t DictionaryFileName[] = u"numerology.dll";

// The folders the dictionary is looked for in.
struct DictionaryFolders {
    QString program;     // beside the executable: a build tree or a portable copy
    QString user;        // the user's own data folder; may not exist yet
    QStringList shipped; // where an installed program keeps its data, in search order
};

// The folders of the running program, as the platform gives them.
DictionaryFolders dictionaryFolders();

// The dictionary to read: the file beside the executable when there is one,
// otherwise the user's own copy when there is one, otherwise the first
// shipped file found. With none anywhere: the path beside the executable,
// which reads as a missing file.
QString findDictionary(const DictionaryFolders &folders);

// The dictionary an update may write to.
struct WritableDictionary {
    QString path;  // empty on failure
    QString error; // why there is none, for the user
};

// The file an update of the dictionary `path` writes to: path itself,
// unless it is a shipped file, which is never written. Then it is the
// user's copy, made first by copying the shipped file whole into the user's
// folder (or not at all) when there is no copy yet.
WritableDictionary writableDictionary(const QString &path, const DictionaryFolders &folders);

} // namespace velor
