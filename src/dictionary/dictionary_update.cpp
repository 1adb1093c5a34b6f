#include "dictionary_update.h"

#include "platform/dictionary_location.h"
#include "platform/platform.h"
#include "update_progress_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>

namespace velor
{

void RunDictionaryUpdate(QWidget *parent, const DictionaryStore &target, const std::function<void()> &focusSearchBox)
{
    const auto focus = [&] {
        if (focusSearchBox)
            focusSearchBox();
    };
    FileDialogOptions options;
    options.title = QCoreApplication::translate("velor::DictionaryUpdate", "Update the Dictionary From\u2026");
    options.filter = QCoreApplication::translate("velor::DictionaryUpdate",
                                                 "Numerology Dictionary (*.dll *.db *.sqlite);;All Files (*)");
    const QString path = platform().openFileName(parent, options);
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
    // A fresh copy of a shipped dictionary is kept only when it was added to.
    if (const QString kept = keepWritableDictionary(writable, result.added > 0 || result.defined > 0); !kept.isEmpty())
        result = {DictionaryUpdateResult::WriteFailed, 0, kept};

    switch (result.outcome) {
    case DictionaryUpdateResult::NothingToUpdate:
    case DictionaryUpdateResult::WrongFile:
    case DictionaryUpdateResult::Updated:
        platform().information(parent, UpdateMessage(result));
        break;
    case DictionaryUpdateResult::UpdateUnreadable:
    case DictionaryUpdateResult::WriteFailed:
        platform().error(parent, UpdateMessage(result));
        break;
    }
    focus();
}

} // namespace velor
