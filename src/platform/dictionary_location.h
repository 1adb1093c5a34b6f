#pragma once

#include "platform/language.h"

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

// The dictionary to read, in the first of the languages that has one: the
// file beside the executable when there is one, otherwise the user's own
// copy when there is one, otherwise the first shipped file found. English's
// dictionary lies in each folder itself, another language's in a folder
// named after the language ("es/numerology.dll"). With none anywhere: the
// path beside the executable, which reads as a missing file.
QString findDictionary(const DictionaryFolders &folders, const QStringList &languages = velor::languages());

// The dictionary an update may write to.
struct WritableDictionary {
    QString path;  // empty on failure
    QString error; // why there is none, for the user
    // Set when path is a fresh copy of a shipped file, made for the update:
    // it becomes the user's copy, at keepAs, only by keepWritableDictionary().
    QString keepAs;
};

// The file an update of the dictionary `path` writes to: path itself,
// unless it is a shipped file, which is never written. Then it is the
// user's copy (of the same language) when there is one already; otherwise a copy of the shipped
// file, made whole (or not at all) in the user's folder under a name of its
// own, which becomes the user's copy only once an update has added to it.
WritableDictionary writableDictionary(const QString &path, const DictionaryFolders &folders);

// Ends the update of a writable dictionary: a fresh copy becomes the user's
// copy when the update changed it, and is removed when it did not, so that
// an update that adds nothing leaves no copy to hide the shipped files that
// come later. Returns an empty text, or why the copy could not be kept.
QString keepWritableDictionary(const WritableDictionary &writable, bool changed);

} // namespace velor
