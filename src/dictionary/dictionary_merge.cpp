#include "dictionary_merge.h"

#include <QCoreApplication>
#include <QDir>
#include <optional>

namespace velor
{

namespace
{
// How many records pass between two reports of progress.
constexpr qint64 ProgressStep = 500;

struct Words {
    Q_DECLARE_TR_FUNCTIONS(velor::DictionaryUpdate)
};

QString cannotRead(const QString &path, const QString &reason)
{
    return Words::tr("The update file %1 could not be read.\r%2").arg(QDir::toNativeSeparators(path), reason);
}
} // namespace

DictionaryUpdateResult UpdateDictionary(const DictionaryStore &target, const QString &updatePath,
                                        const UpdateProgress &progress)
{
    DictionaryUpdateResult result;
    DictionaryReader update(updatePath);
    // A table whose fields are not a dictionary's is the wrong file, before
    // anything is written.
    if (update.status().kind == DictionaryStatus::WrongFields) {
        result.outcome = DictionaryUpdateResult::WrongFile;
        return result;
    }
    if (update.status().kind == DictionaryStatus::NotADictionary || (update.status().ok() && update.count() == 0))
        return result;
    if (!update.status().ok()) {
        result.outcome = DictionaryUpdateResult::UpdateUnreadable;
        result.error = cannotRead(updatePath, update.status().reason);
        return result;
    }

    const qint64 total = update.count();
    if (progress)
        progress(0, total);
    const QString category = QString::fromUtf16(DictionaryCategory);
    // Opened with the first term, so that a file whose first record is of
    // another category leaves the main dictionary untouched.
    std::optional<DictionaryWriter> writer;
    result.outcome = DictionaryUpdateResult::Updated;
    DictionaryRecord record;
    qint64 done = 0;
    while (update.next(record)) {
        if (record.Names != category) {
            result.outcome = DictionaryUpdateResult::WrongFile;
            break;
        }
        if (!writer)
            writer.emplace(target.path());
        writer->addIfMissing(record);
        if (!writer->error().isEmpty())
            break;
        if (++done % ProgressStep == 0 && progress)
            progress(done, total);
    }
    if (writer && !writer->error().isEmpty()) {
        result = {DictionaryUpdateResult::WriteFailed, 0, writer->error()};
        return result;
    }
    if (!update.status().ok()) {
        result = {DictionaryUpdateResult::UpdateUnreadable, 0, cannotRead(updatePath, update.status().reason)};
        return result;
    }
    if (writer) {
        if (!writer->commit()) {
            result = {DictionaryUpdateResult::WriteFailed, 0, writer->error()};
            return result;
        }
        result.added = writer->added();
        result.defined = writer->defined();
    }
    if (progress)
        progress(total, total);
    return result;
}

QString UpdateMessage(const DictionaryUpdateResult &result)
{
    switch (result.outcome) {
    case DictionaryUpdateResult::NothingToUpdate:
        return Words::tr("There is nothing to Update");
    case DictionaryUpdateResult::WrongFile:
        return Words::tr("This is the wrong file! Lookup online help");
    case DictionaryUpdateResult::UpdateUnreadable:
    case DictionaryUpdateResult::WriteFailed:
        return result.error;
    case DictionaryUpdateResult::Updated:
        break;
    }
    return Words::tr("Numerology Dictionary Successfully Updated\rPlease restart dictionary ");
}

} // namespace velor
