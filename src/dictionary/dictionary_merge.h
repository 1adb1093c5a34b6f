#pragma once

#include "dictionary_store.h"

#include <QString>
#include <functional>

// The update of a dictionary from another dictionary file, without windows:
// shared by the dictionary window and velor-dictionary.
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
    QString error;   // for UpdateUnreadable and WriteFailed: the message, naming the file
    int defined = 0; // terms already present that were given a definition
};

// Told how many update records have been examined out of how many.
using UpdateProgress = std::function<void(qint64 done, qint64 total)>;

// Adds to the dictionary `target` every term of the dictionary file
// `updatePath` that it lacks (exact, case-sensitive Key), in the update's
// order, up to the first record whose Names is not "numerology", with their
// definitions and related terms when the file has them. A present term keeps
// its link, and takes a definition only when it has none. The update file is read one record at a time;
// the additions are written in one transaction, so that a failure, or the
// end of the process part way, adds nothing. No windows, no messages; it may
// run on any thread, and progress is called on that thread.
DictionaryUpdateResult UpdateDictionary(const DictionaryStore &target, const QString &updatePath,
                                        const UpdateProgress &progress = {});

// The message the user is given for an outcome; lines are separated by a
// carriage return.
QString UpdateMessage(const DictionaryUpdateResult &result);

} // namespace velor
