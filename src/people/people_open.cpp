/*
 * Opening the default people list with the user told of any failure, and a damaged or foreign file
 * replaced by a new list after the user agrees, the old file moved aside. On that rest keeping one
 * person on request, keeping every reading when a setting (off by default) asks for it, and
 * choosing a person from a PersonChooser. Each of these opens its own PeopleStore on
 * defaultPeoplePath() and marks the kept or chosen person as just opened.
 */
#include "people_open.h"

#include "people_store.h"
#include "person_chooser.h"
#include "platform/platform.h"
#include "platform/version.h"

#include <QCoreApplication>
#include <QDir>

namespace velor::people
{

namespace
{
// The settings key for keeping every reading.
const QString KeepEveryReading = QStringLiteral("People/KeepEveryReading");

// The words this file shows.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(velor::people::People)
};
} // namespace

// Only a damaged or foreign file is offered a new list; any other failure is shown as an error and
// gives false.
bool openReporting(QWidget *parent, PeopleStore &store)
{
    const StoreStatus status = store.open();
    if (status.ok())
        return true;
    if (status.kind != StoreStatus::Damaged && status.kind != StoreStatus::Foreign) {
        platform().error(parent, statusMessage(store.path(), status));
        return false;
    }
    return offerNewList(parent, store, status);
}

// A refusal gives false and leaves the file as it is. Otherwise the file is moved aside and the
// list opened again; a failure at either step is shown and gives false, and the message names the
// kept file in the platform's separators.
bool offerNewList(QWidget *parent, PeopleStore &store, const StoreStatus &status)
{
    const QString message = statusMessage(store.path(), status);
    if (!platform().question(parent, message + QStringLiteral("\r\r") +
                                         Words::tr("Start a new, empty list? The file will be kept beside it under a "
                                                   "new name.")))
        return false;
    QString error;
    const std::optional<QString> aside = PeopleStore::moveAside(store.path(), &error);
    if (!aside) {
        platform().error(parent, error);
        return false;
    }
    const StoreStatus fresh = store.open();
    if (!fresh.ok()) {
        platform().error(parent, statusMessage(store.path(), fresh));
        return false;
    }
    platform().information(parent, Words::tr("A new people list has been started. The old file is kept as %1.")
                                       .arg(QDir::toNativeSeparators(*aside)));
    return true;
}

// Marked as opened whether it was newly saved or already kept; only a failed save is reported as
// an error.
void keepInPeople(QWidget *parent, const PersonRecord &person)
{
    PeopleStore store(defaultPeoplePath());
    if (!openReporting(parent, store))
        return;
    const SaveResult saved = store.add(person);
    if (saved.kind == SaveResult::Failed) {
        platform().error(parent, statusMessage(store.path(), saved.status));
        return;
    }
    store.touch(saved.id);
    platform().information(parent, saved.kind == SaveResult::Saved
                                       ? Words::tr("%1 is now kept in People.").arg(person.displayName())
                                       : Words::tr("%1, born %2, is already kept in People.")
                                             .arg(person.displayName(), shortDate(person.birthDate())));
}

bool keepsEveryReading()
{
    return platform().settings()->value(KeepEveryReading, false).toBool();
}

void setKeepsEveryReading(bool keep)
{
    platform().settings()->setValue(KeepEveryReading, keep);
}

// Says nothing on success, so that each reading is kept unseen; failures are still shown.
void keepReading(QWidget *parent, const PersonRecord &person)
{
    if (!keepsEveryReading())
        return;
    PeopleStore store(defaultPeoplePath());
    if (!openReporting(parent, store))
        return;
    const SaveResult saved = store.add(person);
    if (saved.kind == SaveResult::Failed) {
        platform().error(parent, statusMessage(store.path(), saved.status));
        return;
    }
    store.touch(saved.id);
}

// Nothing is chosen when the list cannot be opened or the dialog is not accepted. The chosen
// person is marked as opened through a store of its own; if that store does not open, the mark is
// skipped and the person is still returned.
std::optional<PersonRecord> choosePerson(QWidget *parent, const QString &title)
{
    PersonChooser chooser(defaultPeoplePath(), parent);
    if (!title.isEmpty())
        chooser.setWindowTitle(personCaption(QString(), title));
    if (!chooser.openList())
        return std::nullopt;
    if (chooser.exec() != QDialog::Accepted || !chooser.chosen())
        return std::nullopt;
    PeopleStore store(defaultPeoplePath());
    if (store.open().ok())
        store.touch(chooser.chosen()->id);
    return chooser.chosen();
}

} // namespace velor::people
