#pragma once

#include "dictionary_store.h"

#include <QString>
#include <functional>

class QWidget;

namespace velor
{

// What an update from a file came to.
struct DictionaryUpdateResult {
    enum Outcome {
        NothingToUpdate,  // the file holds no records (or is no dictionary at all)
        WrongFile,        // a record of another category stopped it; earlier terms were added
        Updated,          // every record was examined
        UpdateUnreadable, // the update file could not be read; nothing was added
        WriteFailed       // the main dictionary could not be written; nothing was added
    };
    Outcome outcome = NothingToUpdate;
    int added = 0;
    QString error; // for UpdateUnreadable and WriteFailed: the message, naming the file
};

// Told how many update records have been examined out of how many.
using UpdateProgress = std::function<void(qint64 done, qint64 total)>;

// Adds to the dictionary `target` every term of the dictionary file
// `updatePath` that it lacks (exact, case-sensitive Key), in the update's
// order, up to the first record whose Names is not "numerology". Present
// terms are never changed. The update file is read one record at a time;
// the additions are written in one transaction, so that a failure, or the
// end of the process part way, adds nothing. No windows, no messages; it may
// run on any thread, and progress is called on that thread.
DictionaryUpdateResult UpdateDictionary(const DictionaryStore &target, const QString &updatePath,
                                        const UpdateProgress &progress = {});

// File > Update of the dictionary window: asks for an update file, updates
// the dictionary `target` from it (a shipped dictionary through the user's
// copy of it, see writableDictionary()) on a worker thread while the
// progress window shows, then shows the outcome. focusSearchBox runs after
// every message (the window puts the focus back into its search box); it
// may be empty.
void RunDictionaryUpdate(QWidget *parent, const DictionaryStore &target, const std::function<void()> &focusSearchBox);

} // namespace velor
