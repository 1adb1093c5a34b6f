/*
 * The People window: a main window over one PeopleStore and the PeopleList that shows it, where
 * each button and its menu item lead to the same slot. Every action that reads or writes the file
 * first calls ensureOpen, which opens the store on first need and stops the action when it cannot.
 * After a change the list is refreshed and the affected row shown. Deletions are kept as batches
 * in m_deleted so Undo Delete restores the most recent one, and updateActions enables the controls
 * from the current person and that stack.
 */
#include "people_window.h"

#include "import_preview.h"
#include "people_export.h"
#include "people_list.h"
#include "people_model.h"
#include "people_open.h"
#include "person_dialog.h"
#include "platform/accessibility.h"
#include "platform/file_writing.h"
#include "platform/platform.h"
#include "platform/version.h"
#include "platform/window_fit.h"
#include "web/help_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace velor::people
{

// The window opens the store only through ensureOpen, first from start(); nothing here calls
// m_store.open().
PeopleWindow::PeopleWindow(const QString &path, QWidget *parent) : QMainWindow(parent), m_store(path)
{
    setObjectName(QStringLiteral("frmPeople"));
    setWindowTitle(personCaption(QString(), tr("People")));

    auto *central = new QWidget(this);
    setCentralWidget(central);
    m_list = new PeopleList(m_store, central);

    // Each button is a child of central and so is destroyed with it; the object name gives it a
    // fixed identity and the description is what assistive tools read out.
    auto button = [&](const QString &caption, const QString &name, const QString &description) {
        auto *made = new QPushButton(caption, central);
        made->setObjectName(name);
        made->setAccessibleDescription(description);
        return made;
    };
    m_open = button(tr("&Open"), QStringLiteral("cmdOpenPerson"), tr("Shows the reading form for the person."));
    m_new = button(tr("&New…"), QStringLiteral("cmdNewPerson"), tr("Keeps a new person in the list."));
    m_edit = button(tr("&Edit…"), QStringLiteral("cmdEditPerson"),
                    tr("Changes the person's names, date of birth, notes and tags."));
    m_delete = button(tr("&Delete"), QStringLiteral("cmdDeletePerson"),
                      tr("Deletes the chosen people from the list, after asking. Undo brings them back."));
    m_undo = button(tr("&Undo Delete"), QStringLiteral("cmdUndoDelete"), tr("Brings back the people last deleted."));
    m_import = button(tr("&Import…"), QStringLiteral("cmdImportPeople"),
                      tr("Adds the people of a client list (CSV) or of saved readings, after showing what it will "
                         "do."));
    m_export = button(tr("E&xport…"), QStringLiteral("cmdExportPeople"), tr("Writes the whole list to a CSV file."));
    m_close = button(tr("&Close"), QStringLiteral("cmdClose"), tr("Closes the People window."));
    m_keepEvery = new QCheckBox(tr("&Keep every reading in People"), central);
    m_keepEvery->setObjectName(QStringLiteral("chkKeepEveryReading"));
    m_keepEvery->setToolTip(tr("Every person the reading form opens for is kept in the list, without asking"));
    m_keepEvery->setAccessibleDescription(m_keepEvery->toolTip());
    // The box shows the setting as it stands now; toggling it writes the setting at once through
    // setKeepsEveryReading, with no separate save step.
    m_keepEvery->setChecked(keepsEveryReading());

    auto *personButtons = new QHBoxLayout;
    for (QPushButton *b : {m_open, m_new, m_edit, m_delete, m_undo})
        personButtons->addWidget(b);
    personButtons->addStretch();
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(m_keepEvery);
    listButtons->addStretch();
    for (QPushButton *b : {m_import, m_export, m_close})
        listButtons->addWidget(b);
    auto *layout = new QVBoxLayout(central);
    // Stretch factor 1 gives the list all the spare height; the two rows of buttons keep their
    // natural height.
    layout->addWidget(m_list, 1);
    layout->addLayout(personButtons);
    layout->addLayout(listButtons);

    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *newItem = file->addAction(tr("&New Person…"));
    newItem->setObjectName(QStringLiteral("mnuNewPerson"));
    newItem->setShortcut(QKeySequence::New);
    file->addSeparator();
    QAction *importItem = file->addAction(tr("&Import…"));
    importItem->setObjectName(QStringLiteral("mnuImportPeople"));
    QAction *exportItem = file->addAction(tr("&Export the List…"));
    exportItem->setObjectName(QStringLiteral("mnuExportPeople"));
    m_exportChosenAction = file->addAction(tr("Export the C&hosen People…"));
    m_exportChosenAction->setObjectName(QStringLiteral("mnuExportChosen"));
    file->addSeparator();
    QAction *closeItem = file->addAction(tr("&Close"));
    closeItem->setObjectName(QStringLiteral("mnuClosePeople"));
    closeItem->setShortcut(QKeySequence::Close);
    QMenu *edit = menuBar()->addMenu(tr("&Person"));
    m_undoAction = edit->addAction(tr("&Undo Delete"));
    m_undoAction->setObjectName(QStringLiteral("mnuUndoDelete"));
    m_undoAction->setShortcut(QKeySequence::Undo);
    edit->addSeparator();
    QAction *openItem = edit->addAction(tr("&Open"));
    openItem->setObjectName(QStringLiteral("mnuOpenPerson"));
    QAction *editItem = edit->addAction(tr("&Edit…"));
    editItem->setObjectName(QStringLiteral("mnuEditPerson"));
    QAction *deleteItem = edit->addAction(tr("&Delete"));
    deleteItem->setObjectName(QStringLiteral("mnuDeletePerson"));
    QMenu *help = menuBar()->addMenu(tr("&Help"));
    QAction *helpItem = help->addAction(tr("People &Help"));
    helpItem->setObjectName(QStringLiteral("mnuPeopleHelp"));
    helpItem->setShortcut(QKeySequence::HelpContents);
    // Delete on the list deletes (in the search box it deletes text).
    deleteItem->setShortcut(QKeySequence::Delete);
    deleteItem->setShortcutContext(Qt::WidgetShortcut);

    connect(m_list, &PeopleList::activated, this, &PeopleWindow::open);
    connect(m_list, &PeopleList::failed, this, &PeopleWindow::showFailure);
    connect(m_list, &PeopleList::currentChanged, this, &PeopleWindow::updateActions);
    connect(m_open, &QPushButton::clicked, this, &PeopleWindow::openPerson);
    connect(openItem, &QAction::triggered, this, &PeopleWindow::openPerson);
    connect(m_new, &QPushButton::clicked, this, &PeopleWindow::newPerson);
    connect(newItem, &QAction::triggered, this, &PeopleWindow::newPerson);
    connect(m_edit, &QPushButton::clicked, this, &PeopleWindow::editPerson);
    connect(editItem, &QAction::triggered, this, &PeopleWindow::editPerson);
    connect(m_delete, &QPushButton::clicked, this, &PeopleWindow::deletePeople);
    connect(deleteItem, &QAction::triggered, this, &PeopleWindow::deletePeople);
    connect(m_list, &PeopleList::deleteRequested, this, &PeopleWindow::deletePeople);
    connect(m_list, &PeopleList::undoRequested, this, &PeopleWindow::undoDelete);
    // storeNeeded lets the list ask for the store to be opened before it reads from it.
    connect(m_list, &PeopleList::storeNeeded, this, &PeopleWindow::ensureOpen);
    connect(m_undo, &QPushButton::clicked, this, &PeopleWindow::undoDelete);
    connect(m_undoAction, &QAction::triggered, this, &PeopleWindow::undoDelete);
    connect(m_import, &QPushButton::clicked, this, &PeopleWindow::importPeople);
    connect(importItem, &QAction::triggered, this, &PeopleWindow::importPeople);
    connect(m_export, &QPushButton::clicked, this, &PeopleWindow::exportList);
    connect(exportItem, &QAction::triggered, this, &PeopleWindow::exportList);
    connect(m_exportChosenAction, &QAction::triggered, this, &PeopleWindow::exportChosen);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(closeItem, &QAction::triggered, this, &QWidget::close);
    connect(helpItem, &QAction::triggered, this,
            [this] { web::HelpWindow::showManual(QStringLiteral("people.html"), this); });
    connect(m_keepEvery, &QCheckBox::toggled, this, &setKeepsEveryReading);

    statusBar()->setObjectName(QStringLiteral("sbPeople"));
    // Typing can start a search at once, without a click.
    m_list->searchBox()->setFocus();
    updateActions();
    enterPressesButtons(this);
    keepOnScreen(this, QSize(820, 560));
}

// The window is shown before the store is opened, so any error dialog from opening appears over a
// visible window; updateActions runs again because opening refreshes the list and can change the
// current person.
void PeopleWindow::start()
{
    show();
    raise();
    activateWindow();
    ensureOpen();
    updateActions();
}

// Returns true at once once the store is open. Otherwise openReporting tells the user what went
// wrong, and false makes the caller give up. After a good open the result also depends on the
// first refresh of the list, so a failed read counts as not open.
bool PeopleWindow::ensureOpen()
{
    if (m_store.isOpen())
        return true;
    if (!openReporting(this, m_store))
        return false;
    return m_list->refresh().ok();
}

// Other kinds name the file and the reason in an error box. A Damaged list refreshes only when
// offerNewList reports that a new list was started, and updateActions runs either way because the
// list may now be empty.
void PeopleWindow::showFailure(const StoreStatus &status)
{
    // A damage met while reading the list (not when opening it): the same
    // offer of a new list.
    if (status.kind == StoreStatus::Damaged) {
        if (offerNewList(this, m_store, status))
            m_list->refresh();
        updateActions();
        return;
    }
    platform().error(this, statusMessage(m_store.path(), status));
}

// Undo is enabled by the stack of deleted batches, not by the selection, so it works with nothing
// chosen.
void PeopleWindow::updateActions()
{
    const bool current = m_list->currentPerson().has_value();
    m_open->setEnabled(current);
    m_edit->setEnabled(current);
    m_delete->setEnabled(current);
    m_exportChosenAction->setEnabled(current);
    m_undo->setEnabled(!m_deleted.isEmpty());
    m_undoAction->setEnabled(!m_deleted.isEmpty());
}

void PeopleWindow::openPerson()
{
    if (const std::optional<PersonRecord> person = m_list->currentPerson())
        open(*person);
}

// A failed touch does not stop the reading: the form still opens, and the list is refreshed only
// when the last-opened time really changed.
void PeopleWindow::open(const PersonRecord &person)
{
    if (!ensureOpen())
        return;
    // Opened now, whatever the reading form makes of it.
    if (const StoreStatus touched = m_store.touch(person.id); touched.ok())
        m_list->refresh();
    emit openRequested(person);
}

// If the kept person can no longer be read, for example because it was deleted meanwhile, nothing
// is offered. The row is shown before asking, so the user sees which person the question means.
void PeopleWindow::offerSame(qint64 id)
{
    const std::optional<PersonRecord> same = m_store.person(id);
    if (!same)
        return;
    const QString text = tr("%1, born %2, is already kept in People. Open that person's reading?")
                             .arg(same->displayName(), shortDate(same->birthDate()));
    m_list->showPerson(id);
    if (platform().question(this, text))
        open(*same);
}

// add never keeps the same names and date twice: a Duplicate points to the one already kept
// instead of saving a second row.
void PeopleWindow::newPerson()
{
    if (!ensureOpen())
        return;
    PersonDialog dialog(PersonRecord(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const SaveResult saved = m_store.add(dialog.person());
    if (saved.kind == SaveResult::Failed) {
        showFailure(saved.status);
        return;
    }
    // The refresh comes before both branches, so whichever row showPerson selects, the new one or
    // the one already kept, is in the list.
    m_list->refresh();
    if (saved.kind == SaveResult::Duplicate) {
        offerSame(saved.id);
        return;
    }
    m_list->showPerson(saved.id);
    statusBar()->showMessage(tr("%1 is now kept in People.").arg(dialog.person().displayName()));
    updateActions();
}

// On Duplicate the store is unchanged, so the list is not refreshed, and the edits in the dialog
// are not kept; offerSame shows the other person. The status message uses the name as edited.
void PeopleWindow::editPerson()
{
    const std::optional<PersonRecord> person = m_list->currentPerson();
    if (!person || !ensureOpen())
        return;
    PersonDialog dialog(*person, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const SaveResult saved = m_store.update(dialog.person());
    if (saved.kind == SaveResult::Failed) {
        showFailure(saved.status);
        return;
    }
    if (saved.kind == SaveResult::Duplicate) {
        offerSame(saved.id);
        return;
    }
    m_list->refresh();
    m_list->showPerson(person->id);
    statusBar()->showMessage(tr("The changes to %1 are kept.").arg(dialog.person().displayName()));
}

// The question names the person when one is chosen, and otherwise gives a count through %n, for
// example "Delete the 3 chosen people from People?".
void PeopleWindow::deletePeople()
{
    const QList<PersonRecord> chosen = m_list->chosenPeople();
    if (chosen.isEmpty() || !ensureOpen())
        return;
    const QString question = chosen.size() == 1
                                 ? tr("Delete %1, born %2, from People?")
                                       .arg(chosen.first().displayName(), shortDate(chosen.first().birthDate()))
                                 : tr("Delete the %n chosen people from People?", nullptr, int(chosen.size()));
    if (!platform().question(this, question))
        return;
    QList<qint64> ids;
    for (const PersonRecord &person : chosen)
        ids.append(person.id);
    QList<PersonRecord> removed;
    // removed gets the people as the store held them, with ids and times, so Undo restores those
    // and not the rows the list last showed.
    const StoreStatus status = m_store.remove(ids, &removed);
    if (!status.ok()) {
        showFailure(status);
        return;
    }
    // The whole batch is one element of m_deleted, so one Undo brings back everyone deleted by
    // this call.
    m_deleted.append(removed);
    m_list->refresh();
    statusBar()->showMessage(
        tr("People deleted: %n. Undo Delete (Ctrl+Z) brings them back.", nullptr, int(removed.size())));
    updateActions();
}

// The last batch is taken off the stack only after restore succeeds, so an undo that fails can be
// tried again. restored can be smaller than the batch when some of its people were kept again
// meanwhile.
void PeopleWindow::undoDelete()
{
    if (m_deleted.isEmpty() || !ensureOpen())
        return;
    int restored = 0;
    const StoreStatus status = m_store.restore(m_deleted.last(), &restored);
    if (!status.ok()) {
        showFailure(status);
        return;
    }
    const QList<PersonRecord> back = m_deleted.takeLast();
    m_list->refresh();
    m_list->showPerson(back.first().id);
    statusBar()->showMessage(tr("People brought back: %n.", nullptr, restored));
    updateActions();
}

void PeopleWindow::importPeople()
{
    if (!ensureOpen())
        return;
    FileDialogOptions options;
    options.title = tr("Import into People");
    options.filter = tr("Client lists and saved readings (*.csv *.num);;Client lists (*.csv);;Saved readings "
                        "(*.num);;All files (*)");
    const QStringList paths = platform().openFileNames(this, options);
    if (paths.isEmpty())
        return;
    // The preview is worked out against the store, so it can show which people are new before
    // anything is written.
    ImportPreviewDialog preview(previewImport(paths, m_store), this);
    if (preview.exec() != QDialog::Accepted)
        return;
    int added = 0;
    // addAll keeps all of the new people or none of them, which is why the error adds that the
    // list is unchanged.
    const StoreStatus status = m_store.addAll(preview.preview().newPeople(), &added);
    if (!status.ok()) {
        platform().error(this, statusMessage(m_store.path(), status) + QLatin1Char('\r') +
                                   tr("Nobody was imported; the list is as it was."));
        return;
    }
    m_list->refresh();
    platform().information(this, tr("People imported: %n.", nullptr, added));
    updateActions();
}

// An empty search finds everyone, sorted by name from A to Z. The ids come first and the people
// second; when either read fails, the first failure is reported and nothing is written.
void PeopleWindow::exportList()
{
    if (!ensureOpen())
        return;
    QList<qint64> ids;
    const StoreStatus status = m_store.findIds(QString(), SortColumn::Name, Qt::AscendingOrder, ids);
    StoreStatus read;
    const QList<PersonRecord> people = status.ok() ? m_store.people(ids, &read) : QList<PersonRecord>();
    if (!status.ok() || !read.ok()) {
        showFailure(status.ok() ? read : status);
        return;
    }
    exportPeople(people);
}

// The records already held by the list are exported as they are, so the store is not opened or
// read again here.
void PeopleWindow::exportChosen()
{
    const QList<PersonRecord> chosen = m_list->chosenPeople();
    if (!chosen.isEmpty())
        exportPeople(chosen);
}

// A cancelled file dialog returns an empty path and ends the export without a message. Whether to
// add the core numbers is asked only after a file has been chosen.
void PeopleWindow::exportPeople(const QList<PersonRecord> &people)
{
    FileDialogOptions options;
    options.title = tr("Export People");
    options.filter = tr("Client lists (*.csv)");
    options.defaultSuffix = QStringLiteral("csv");
    options.confirmOverwrite = true;
    options.fileName = QStringLiteral("people.csv");
    const QString path = platform().saveFileName(this, options);
    if (path.isEmpty())
        return;
    const bool numbers = platform().question(
        this, tr("Add the core numbers (Life Path, Destiny, Soul Urge, Inner Dreams, Birthday and Maturity) to the "
                 "file?"));
    // WriteWholeFile returns an empty string when it succeeds and the reason otherwise; that
    // reason is shown under the file name.
    const QString failure = WriteWholeFile(path, exportCsv(people, numbers));
    if (!failure.isEmpty()) {
        platform().error(this, tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)) +
                                   QLatin1Char('\r') + failure);
        return;
    }
    statusBar()->showMessage(
        tr("People exported to %1: %n.", nullptr, int(people.size())).arg(QDir::toNativeSeparators(path)));
}

// Closing is never refused; closed is emitted so that whoever owns the window can react to it.
void PeopleWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}

} // namespace velor::people
