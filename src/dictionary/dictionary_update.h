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
        NothingToUpdate, // the file holds no records (or is no dictionary at all)
        WrongFile,       // a record of another category stopped it; earlier terms were added
        Updated,         // every record was examined
        WriteFailed      // the main dictionary could not be written; nothing was added
    };
    Outcome outcome = NothingToUpdate;
    int added = 0;
    QString error; // for WriteFailed: the message, naming the file
};

// Adds to the dictionary `target` every term of the dictionary file
// `updatePath` that it lacks (exact, case-sensitive Key), in the update's
// order, up to the first record whose Names is not "numerology". Present
// terms are never changed. No windows, no messages.
DictionaryUpdateResult UpdateDictionary(const DictionaryStore &target, const QString &updatePath);

// File > Update of the dictionary window: asks for an update file, updates
// the dictionary `target` from it, shows the progress window and the outcome.
// focusSearchBox runs after every message (the window puts the focus back
// into its search box); it may be empty.
void RunDictionaryUpdate(QWidget *parent, const DictionaryStore &target, const std::function<void()> &focusSearchBox);

} // namespace velor
