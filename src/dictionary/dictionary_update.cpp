#include "dictionary_update.h"

#include "platform/dictionary_location.h"
#include "platform/platform.h"
#include "update_progress_dialog.h"

#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>

namespace velor
{

namespace
{
// How many records pass between two reports of progress.
constexpr qint64 ProgressStep = 500;

QString cannotRead(const QString &path, const QString &reason)
{
    return QStringLiteral("The update file %1 could not be read.").arg(QDir::toNativeSeparators(path)) +
           QLatin1Char('\r') + reason;
}
} // namespace

DictionaryUpdateResult UpdateDictionary(const DictionaryStore &target, const QString &updatePath,
                                        const UpdateProgress &progress)
{
    DictionaryUpdateResult result;
    DictionaryReader update(updatePath);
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
        writer->addIfMissing(record.Key, record.link);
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
    }
    if (progress)
        progress(total, total);
    return result;
}

void RunDictionaryUpdate(QWidget *parent, const DictionaryStore &target, const std::function<void()> &focusSearchBox)
{
    const auto focus = [&] {
        if (focusSearchBox)
            focusSearchBox();
    };
    const QString path = platform().openFileName(parent, FileDialogOptions{});
    if (path.isEmpty())
        return;

    // A shipped dictionary is never written: the update goes to the user's
    // own copy of it.
    const WritableDictionary writable = writableDictionary(target.path(), dictionaryFolders());
    if (writable.path.isEmpty()) {
        platform().error(parent, writable.error);
        focus();
        return;
    }
    const DictionaryStore written(writable.path);

    // The update runs on a worker thread; the window keeps drawing itself
    // and the progress window follows the records as they are examined.
    UpdateProgressDialog progress(parent);
    QPointer<UpdateProgressDialog> window(&progress);
    std::atomic<bool> examining{false};
    QEventLoop starting;
    DictionaryUpdateResult result;
    std::unique_ptr<QThread> worker(QThread::create([&result, &examining, written, path, window] {
        result = UpdateDictionary(written, path, [&examining, window](qint64 done, qint64 total) {
            examining = true;
            QMetaObject::invokeMethod(
                window.data(),
                [window, done, total] {
                    if (window)
                        window->setProgress(done, total);
                },
                Qt::QueuedConnection);
        });
    }));
    QObject::connect(&progress, &UpdateProgressDialog::progressed, &starting, &QEventLoop::quit);
    QObject::connect(worker.get(), &QThread::finished, &starting, &QEventLoop::quit);
    QObject::connect(worker.get(), &QThread::finished, &progress, &UpdateProgressDialog::finish);
    worker->start();
    // Until the update file is known to hold records, nothing is shown and
    // the user's input waits; the windows keep drawing themselves.
    starting.exec(QEventLoop::ExcludeUserInputEvents);
    if (examining)
        progress.exec(); // closes itself once the update has ended
    worker->wait();

    switch (result.outcome) {
    case DictionaryUpdateResult::NothingToUpdate:
        platform().information(parent, QStringLiteral("There is nothing to Update"));
        break;
    case DictionaryUpdateResult::WrongFile:
        platform().information(parent, QStringLiteral("This is the wrong file! Lookup online help"));
        break;
    case DictionaryUpdateResult::UpdateUnreadable:
    case DictionaryUpdateResult::WriteFailed:
        platform().error(parent, result.error);
        break;
    case DictionaryUpdateResult::Updated:
        platform().information(parent, QStringLiteral("Numerology Dictionary Successfully Updated") +
                                           QLatin1Char('\r') + QStringLiteral("Please restart dictionary "));
        break;
    }
    focus();
}

} // namespace velor
