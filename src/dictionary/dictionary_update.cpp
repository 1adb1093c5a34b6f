#include "dictionary_update.h"

#include "platform/platform.h"
#include "update_progress_dialog.h"

namespace velor
{

DictionaryUpdateResult UpdateDictionary(const DictionaryStore &target, const QString &updatePath)
{
    DictionaryUpdateResult result;
    const DictionaryTable update = DictionaryStore(updatePath).open();
    if (update.count() == 0)
        return result;

    // The terms before the first record of another category.
    const QString category = QString::fromUtf16(DictionaryCategory);
    QList<DictionaryRecord> terms;
    result.outcome = DictionaryUpdateResult::Updated;
    for (const DictionaryRecord &record : update.records()) {
        if (record.Names != category) {
            result.outcome = DictionaryUpdateResult::WrongFile;
            break;
        }
        terms.append(record);
    }
    if (terms.isEmpty())
        return result;

    const DictionaryAppendResult appended = target.appendMissing(terms);
    if (!appended.ok) {
        result.outcome = DictionaryUpdateResult::WriteFailed;
        result.error = appended.error;
        return result;
    }
    result.added = appended.added;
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

    const DictionaryUpdateResult result = UpdateDictionary(target, path);
    switch (result.outcome) {
    case DictionaryUpdateResult::NothingToUpdate:
        platform().information(parent, QStringLiteral("There is nothing to Update"));
        break;
    case DictionaryUpdateResult::WrongFile:
        platform().information(parent, QStringLiteral("This is the wrong file! Lookup online help"));
        break;
    case DictionaryUpdateResult::WriteFailed:
        platform().error(parent, result.error);
        break;
    case DictionaryUpdateResult::Updated: {
        UpdateProgressDialog progress(parent);
        progress.exec();
        platform().information(parent, QStringLiteral("Numerology Dictionary Successfully Updated") +
                                           QLatin1Char('\r') + QStringLiteral("Please restart dictionary "));
        break;
    }
    }
    focus();
}

} // namespace velor
