/*
 * Drives the People window and the forms around it through their widgets, as a user would, and
 * checks the shown list, the messages and the stored file. Each test first makes a PlatformScope,
 * whose fake platform, reached through p->, hands out queued yes/no answers and file paths and
 * records the messages shown. The list is filled through PeopleStore at defaultPeoplePath, and
 * later reopened in a fresh store to count or look up what was kept. Modal dialogs are reached
 * through withModal, whose first function opens the dialog and whose second acts on it while it is
 * shown. Widgets are found by object name with child<T>, so renaming a widget breaks these tests.
 */
#include "numerology/person.h"
#include "people/import_preview.h"
#include "people/people_list.h"
#include "people/people_model.h"
#include "people/people_reading.h"
#include "people/people_store.h"
#include "people/people_window.h"
#include "platform/language.h"
#include "report/saved_reading.h"
#include "shell/calculator.h"
#include "shell/entry_window.h"
#include "shell/reading_window.h"
#include "shell/start_window.h"
#include "support/fake_platform.h"
#include "support/faults.h"
#include "support/helpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTreeView>

using namespace velor;
using namespace velor::people;
using namespace velor::test;

namespace
{

// Builds a record with only the name and birth date set; the arguments come in day, month, year
// order, so person(..., 3, 7, 1962) is born 3 July, which the US locale prints as 7/3/1962.
PersonRecord person(const QString &first, const QString &last, int day, int month, int year)
{
    PersonRecord p;
    p.first = first;
    p.last = last;
    p.day = day;
    p.month = month;
    p.year = year;
    return p;
}

// The user's list, with these people in it.
void keep(const QList<PersonRecord> &people)
{
    // Opens the list at the current scope's default path and adds all records in one call; QVERIFY
    // returns from this helper only, so a failure is recorded but the calling test carries on.
    PeopleStore store(defaultPeoplePath());
    QVERIFY(store.open().ok());
    QVERIFY(store.addAll(people).ok());
}

QList<PersonRecord> clients()
{
    // Four people: the first carries notes and tags for the search, export and tip checks; SMITH
    // and SMITHSON both match 'smi', and BELL's row comes last in name order.
    PersonRecord mary = person("MARY", "SMITH", 3, 7, 1962);
    mary.notes = "Asked about a move to Lisbon";
    mary.tags = "client";
    return {mary, person("JOHN", "DOE", 14, 7, 1985), person("ANNA", "SMITHSON", 1, 1, 1990),
            person("PETER", "BELL", 9, 9, 1999)};
}

// The names the list shows, in its order.
QStringList shownNames(PeopleWindow &window)
{
    // Reads the name column row by row through the window's model, so the result follows the
    // filter and order the list has at that moment.
    QStringList names;
    PeopleModel *model = window.list()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->data(model->index(row, PeopleModel::NameColumn)).toString();
    return names;
}

qint64 keptCount()
{
    PeopleStore store(defaultPeoplePath());
    // Gives -1 when the store will not open, so any comparison with a real count fails instead of
    // reading a closed store.
    return store.open().ok() ? store.count() : -1;
}

QByteArray digestOf(const QString &path)
{
    QFile file(path);
    // SHA-256 of the whole file, or an empty array when the file cannot be read; the digests are
    // only compared with each other.
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

QString writeFile(FakePlatform &p, const QString &name, const QByteArray &bytes)
{
    // The file is made in the fake platform's temporary folder; when it cannot be opened an empty
    // path is returned and nothing is written.
    const QString path = p.tempPath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return path;
}

// Fills the person's editor and presses Save.
void fillAndSave(QWidget *dialog, const QString &first, const QString &last, const QString &month, const QString &day,
                 const QString &year, const QString &notes = {})
{
    // The first name is cleared and then typed key by key, so the line edit's own key handling
    // runs on it; the other fields are set directly, the combo boxes taking the month's name and
    // the day and year as text.
    child<QLineEdit>(dialog, "txtFirstName")->clear();
    QTest::keyClicks(child<QLineEdit>(dialog, "txtFirstName"), first);
    child<QLineEdit>(dialog, "txtLastName")->setText(last);
    child<QComboBox>(dialog, "cboMonth")->setCurrentText(month);
    child<QComboBox>(dialog, "cboDate")->setCurrentText(day);
    child<QComboBox>(dialog, "cboYear")->setCurrentText(year);
    child<QPlainTextEdit>(dialog, "txtNotes")->setPlainText(notes);
    // Save either closes the editor or, when a check fails, leaves it open behind a message;
    // callers read dialog->isVisible() afterwards to tell which happened.
    child<QPushButton>(dialog, "cmdSave")->click();
}

} // namespace

// Each private slot is one test, run by QTest in the order written; a slot ending in _data
// supplies rows, and its test runs once per row with QFETCH reading that row.
class TestPeopleWindow : public QObject
{
    Q_OBJECT
private slots:
    // Dates as the list shows them in American English, and the English
    // words (their plurals) as the program installs them.
    void initTestCase()
    {
        // Sets the default locale so short dates read as 7/3/1962 and long ones as July 3, 1962,
        // as the expected texts spell them.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        installTranslations();
    }

    // As a user meets it: People from the first window, three letters find
    // the person, Enter opens the reading, Delete deletes after asking, and
    // Undo brings the person back.
    void typeOpenDeleteUndo()
    {
        // Made first so that defaultPeoplePath and every queue and message list below belong to
        // this test alone.
        PlatformScope p;
        keep(clients());
        StartWindow first;
        first.show();
        // Choice 2 with Proceed opens People; the first window hides while People is shown.
        child<QRadioButton>(&first, "optChoice2")->click();
        child<QPushButton>(&first, "cmdProceed")->click();
        QVERIFY(!first.isVisible());
        PeopleWindow *window = first.peopleWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(child<QLabel>(window, "lblPeopleCount")->text(), QStringLiteral("People in the list: 4"));

        auto *search = child<QLineEdit>(window, "txtPeopleSearch");
        // 'smi' matches both SMITH and SMITHSON, listed in name order; appending 'th ma' makes the
        // search 'smith ma', which only one person matches.
        QTest::keyClicks(search, "smi");
        QCOMPARE(shownNames(*window), (QStringList{"ANNA SMITHSON", "MARY SMITH"}));
        // While a search is on, the count label changes from the total to found-of-total.
        QCOMPARE(child<QLabel>(window, "lblPeopleCount")->text(), QStringLiteral("Found: 2 of 4"));
        QTest::keyClicks(search, "th ma");
        QCOMPARE(shownNames(*window), QStringList{"MARY SMITH"});

        // Return in the search box opens the current person's reading through the first window's
        // calculator and stamps lastOpened in the store, checked here through a second
        // PeopleStore.
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(first.calculator());
        ReadingWindow *reading = first.calculator()->readingWindow();
        QVERIFY(reading && reading->isVisible());
        QVERIFY(child<QLabel>(reading, "lblPerson")->text().startsWith("MARY SMITH, born July 3, 1962"));
        PeopleStore store(defaultPeoplePath());
        QVERIFY(store.open().ok());
        QVERIFY(store.person(window->list()->currentPerson()->id)->lastOpened.isValid());

        // Delete on the list asks, then deletes; Undo brings the person back.
        search->clear();
        auto *list = child<QTableView>(window, "lstPeople");
        // Down moves from the search box into the list; End then selects the last row, the fourth
        // client in name order.
        QTest::keyClick(search, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(window->list()->currentPerson()->displayName(), QStringLiteral("PETER BELL"));
        // The Yes is queued before Delete so the confirmation finds it waiting; the question names
        // the person with the short US date.
        p->answers.enqueue(true);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(p->messageTexts(), QStringList{"Delete PETER BELL, born 9/9/1999, from People?"});
        QCOMPARE(shownNames(*window), (QStringList{"ANNA SMITHSON", "JOHN DOE", "MARY SMITH"}));
        QCOMPARE(keptCount(), 3);
        // After a delete the status bar offers Undo; Ctrl+Z on the list brings the person back as
        // the current row, and the Undo button is off again afterwards.
        QVERIFY(window->statusBar()->currentMessage().contains("Undo"));
        QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shownNames(*window), (QStringList{"ANNA SMITHSON", "JOHN DOE", "MARY SMITH", "PETER BELL"}));
        QCOMPARE(window->list()->currentPerson()->displayName(), QStringLiteral("PETER BELL"));
        QVERIFY(!child<QPushButton>(window, "cmdUndoDelete")->isEnabled());

        // Answered No, nothing is deleted.
        p->answers.enqueue(false);
        // With No queued, the Delete button asks and all four people stay kept.
        child<QPushButton>(window, "cmdDeletePerson")->click();
        QCOMPARE(keptCount(), 4);

        // Closed while the reading form is open, the first window waits;
        // closed with nothing else open, the first window comes back.
        window->close();
        // Closing People while a reading is open leaves the first window hidden; the reading
        // form's First Window menu brings it back.
        QVERIFY(!first.isVisible());
        child<QAction>(reading, "mnuFirstWindow")->trigger();
        QVERIFY(first.isVisible());
        child<QRadioButton>(&first, "optChoice2")->click();
        child<QPushButton>(&first, "cmdProceed")->click();
        // Choosing People again shows the same PeopleWindow object, and closing it with nothing
        // else open shows the first window.
        QCOMPARE(first.peopleWindow(), window);
        QVERIFY(window->isVisible() && !first.isVisible());
        window->close();
        QVERIFY(first.isVisible());
    }

    // Typing in the list searches; Escape empties the search; Delete in the
    // search box deletes text, not people.
    void typingInTheList()
    {
        PlatformScope p;
        keep(clients());
        PeopleWindow window;
        window.start();
        auto *search = child<QLineEdit>(&window, "txtPeopleSearch");
        auto *list = child<QTableView>(&window, "lstPeople");
        // Letters typed while the list has focus land in the search box; 'lis' matches text in the
        // first client's notes, not any name.
        list->setFocus();
        QTest::keyClicks(list, "lis");
        QCOMPARE(search->text(), QStringLiteral("lis")); // from the notes
        QCOMPARE(shownNames(window), QStringList{"MARY SMITH"});
        // The cursor sits at the end of 'lis', so Delete removes nothing and Backspace leaves
        // 'li'; neither keystroke deletes a person or asks anything.
        QTest::keyClick(search, Qt::Key_Delete);
        QTest::keyClick(search, Qt::Key_Backspace);
        QCOMPARE(search->text(), QStringLiteral("li"));
        QCOMPARE(keptCount(), 4);
        QVERIFY(p->messages.isEmpty());
        // Escape empties the search and all four rows show again.
        QTest::keyClick(search, Qt::Key_Escape);
        QCOMPARE(search->text(), QString());
        QCOMPARE(shownNames(window).size(), 4);
        // Sorted by a click on a column: Life Path.
        list->sortByColumn(PeopleModel::LifePathColumn, Qt::DescendingOrder);
        QList<int> lifePaths;
        for (int row = 0; row < 4; ++row)
            lifePaths << list->model()->index(row, PeopleModel::LifePathColumn).data().toInt();
        // A descending list read from its end is ascending, which is what std::is_sorted checks on
        // the reversed range.
        QVERIFY(std::is_sorted(lifePaths.rbegin(), lifePaths.rend()));
    }

    // New keeps a person, checked as the entry form checks; the same person
    // again is offered, never kept twice.
    void newPerson_data()
    {
        // An empty message means the save must succeed; otherwise exactly that message must be
        // shown and the editor must stay open.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("message"); // empty: kept
        // The first name is typed in lower case; the kept person is still shown as ELLA STONE.
        QTest::newRow("kept") << "ella"
                              << "May"
                              << "5"
                              << "";
        QTest::newRow("31 April refused") << "ELLA"
                                          << "April"
                                          << "31"
                                          << "Please Enter Correct Date Or Month !";
        // 1970 is not a leap year, so 29 February is refused just as 31 April is.
        QTest::newRow("29 February 1970 refused") << "ELLA"
                                                  << "February"
                                                  << "29"
                                                  << "Please Enter Correct Date Or Month!";
        QTest::newRow("no first name refused") << ""
                                               << "May"
                                               << "5"
                                               << "Please Enter Your First Name";
        QTest::newRow("a name of digits refused") << "123"
                                                  << "May"
                                                  << "5"
                                                  << "Please Enter Your First Name In Letters";
    }
    void newPerson()
    {
        QFETCH(QString, first);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, message);
        PlatformScope p;
        keep(clients());
        PeopleWindow window;
        window.start();
        bool stillOpen = false;
        // The click opens the modal editor; the second function fills and saves it while it is
        // shown and records whether Save left it open.
        withModal([&] { child<QPushButton>(&window, "cmdNewPerson")->click(); },
                  [&](QWidget *dialog) {
                      QCOMPARE(dialog->objectName(), QStringLiteral("frmPerson"));
                      fillAndSave(dialog, first, "STONE", month, day, "1970", "met at the fair");
                      stillOpen = dialog->isVisible();
                  });
        // A refused save shows one message and keeps nothing, so the count stays at the four
        // clients; a kept one adds a fifth and becomes the current row.
        QCOMPARE(p->messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(stillOpen, !message.isEmpty());
        QCOMPARE(keptCount(), message.isEmpty() ? 5 : 4);
        if (!message.isEmpty())
            return;
        QCOMPARE(window.list()->currentPerson()->displayName(), QStringLiteral("ELLA STONE"));
        QCOMPARE(window.list()->currentPerson()->notes, QStringLiteral("met at the fair"));

        // Again: the one kept is offered, and opened on Yes.
        QSignalSpy opened(&window, &PeopleWindow::openRequested);
        p->answers.enqueue(true);
        withModal([&] { child<QPushButton>(&window, "cmdNewPerson")->click(); },
                  [&](QWidget *dialog) { fillAndSave(dialog, first, "STONE", month, day, "1970"); });
        // The same name and date is offered instead of kept again, with the short date in the
        // question; Yes sends openRequested once.
        QCOMPARE(p->messageTexts().value(0),
                 QStringLiteral("ELLA STONE, born 5/5/1970, is already kept in People. Open that person's reading?"));
        QCOMPARE(keptCount(), 5);
        QCOMPARE(opened.count(), 1);
        // The record sent carries the first save's notes although this save had none, so it is the
        // kept person, not the one just typed.
        QCOMPARE(opened.first().first().value<PersonRecord>().notes, QStringLiteral("met at the fair"));
    }

    // Edit changes a person; a change that would make them another kept
    // person is refused with the offer.
    void editPerson()
    {
        PlatformScope p;
        keep(clients());
        PeopleWindow window;
        window.start();
        // Searching 'doe' leaves one row current, so Edit opens that person with the stored first
        // name and month filled in.
        QTest::keyClicks(child<QLineEdit>(&window, "txtPeopleSearch"), "doe");
        withModal([&] { child<QPushButton>(&window, "cmdEditPerson")->click(); },
                  [&](QWidget *dialog) {
                      QCOMPARE(child<QLineEdit>(dialog, "txtFirstName")->text(), QStringLiteral("JOHN"));
                      QCOMPARE(child<QComboBox>(dialog, "cboMonth")->currentText(), QStringLiteral("July"));
                      fillAndSave(dialog, "JON", "DOE", "July", "14", "1985", "Prefers mornings");
                  });
        // The edit replaces the record in place: the same search now shows it under the new first
        // name, with the new notes.
        QCOMPARE(shownNames(window), QStringList{"JON DOE"});
        QCOMPARE(window.list()->currentPerson()->notes, QStringLiteral("Prefers mornings"));
        // Editing the record into another kept person's name and date brings the offer; with No
        // queued, the name search for 'jon doe' still finds exactly one id, so nothing was merged
        // or added.
        p->answers.enqueue(false);
        withModal([&] { child<QPushButton>(&window, "cmdEditPerson")->click(); },
                  [&](QWidget *dialog) { fillAndSave(dialog, "MARY", "SMITH", "July", "3", "1962"); });
        QVERIFY(p->messageTexts().value(0).contains("is already kept in People"));
        PeopleStore store(defaultPeoplePath());
        QVERIFY(store.open().ok());
        QList<qint64> ids;
        QVERIFY(store.findIds("jon doe", SortColumn::Name, Qt::AscendingOrder, ids).ok());
        QCOMPARE(ids.size(), 1);
    }

    // An import shows first what it will do: each refused row named with the
    // batch's message, those kept already marked; Import adds the others in
    // one go, Cancel nothing.
    void importPreview_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("imported") << true;
        QTest::newRow("cancelled") << false;
    }
    void importPreview()
    {
        QFETCH(bool, accept);
        PlatformScope p;
        keep(clients());
        // The CSV has a ten-field header; its seven rows give a new person with quoted commas, one
        // already kept with its month as a number, an impossible date, a four-field row, a repeat
        // of c-1 in other case, month 13, and a byte that is not UTF-8.
        const QString csv = writeFile(*p, "clients.csv",
                                      "id,first,middle,last,month,day,year,notes,tags,extra\n"
                                      "c-1,Ella,,Stone,May,5,1970,\"Met at the fair, twice\",\"client, fair\",x\n"
                                      "c-2,Mary,,Smith,7,3,1962,,,\n"
                                      "c-3,Tom,,Hall,April,31,1980,,,\n"
                                      "c-4,Tom,,Hall\n"
                                      "c-5,ella,,stone,5,5,1970,,,\n"
                                      "c-6,Ian,,Moss,13,1,1980,,,\n"
                                      "c-7,\xff,,Moss,1,1,1980,,,\n");
        const QString num1 = p->tempPath("rita.num");
        // WriteSavedReading returns an empty string when it succeeds; this saved reading and an
        // empty .num file give the two file-based rows.
        QVERIFY(WriteSavedReading(num1, Person("RITA", "", "GREEN", "8", 8, "1988")).isEmpty());
        const QString num2 = writeFile(*p, "broken.num", "");
        // Three paths joined by newlines are one answer to the open dialog, so all three files go
        // into a single preview.
        p->openPaths.enqueue(csv + "\n" + num1 + "\n" + num2);
        PeopleWindow window;
        window.start();
        withModal([&] { child<QPushButton>(&window, "cmdImportPeople")->click(); },
                  [&](QWidget *dialog) {
                      QCOMPARE(dialog->objectName(), QStringLiteral("frmImportPreview"));
                      QStringList rows;
                      QAbstractItemModel *model = child<QTreeView>(dialog, "lstImportRows")->model();
                      for (int row = 0; row < model->rowCount(); ++row)
                          rows << model->index(row, 0).data().toString() + " | " +
                                      model->index(row, 3).data().toString();
                      // The four-field row and the non-UTF-8 row are listed without their id.
                      QCOMPARE(rows, (QStringList{
                                         "clients.csv, line 2 (id c-1) | To be added",
                                         "clients.csv, line 3 (id c-2) | Already in People: left out",
                                         "clients.csv, line 4 (id c-3) | Refused: Please Enter Correct Date Or Month !",
                                         "clients.csv, line 5 | Refused: the row has 4 fields where the header has 10",
                                         "clients.csv, line 6 (id c-5) | Earlier in the import: left out",
                                         "clients.csv, line 7 (id c-6) | Refused: Please Specify Your Birth Month",
                                         "clients.csv, line 8 | Refused: field 2 is not UTF-8 text",
                                         "rita.num | To be added",
                                         "broken.num | Refused: Please Enter Your First Name",
                                     }));
                      // The summary counts c-1 and rita.num to add, c-2 as kept already, c-5 as
                      // repeated, and five refusals: c-3, c-4, c-6, c-7 and broken.num.
                      QCOMPARE(child<QLabel>(dialog, "lblImportSummary")->text(),
                               QStringLiteral("To add: 2.\nAlready in People, left out: 1.\n"
                                              "Repeated in the import, left out: 1.\nRefused (see why below): 5."));
                      child<QPushButton>(dialog, accept ? "cmdImport" : "cmdCancel")->click();
                  });
        // Import adds the two new people and reports it in one message; Cancel keeps the four and
        // shows nothing.
        QCOMPARE(keptCount(), accept ? 6 : 4);
        QCOMPARE(p->messageTexts(), accept ? QStringList{"People imported: 2."} : QStringList());
        if (!accept)
            return;
        // The quoted fields come back whole, their commas inside the notes and tags.
        QTest::keyClicks(child<QLineEdit>(&window, "txtPeopleSearch"), "stone");
        const std::optional<PersonRecord> ella = window.list()->currentPerson();
        QCOMPARE(ella->displayName(), QStringLiteral("ELLA STONE"));
        QCOMPARE(ella->notes, QStringLiteral("Met at the fair, twice"));
        QCOMPARE(ella->tags, QStringLiteral("client, fair"));
    }

    // Export writes the list, or the chosen people, as CSV that the import
    // reads back; with the core numbers when asked.
    void exportList_data()
    {
        QTest::addColumn<bool>("chosenOnly");
        QTest::addColumn<bool>("numbers");
        QTest::newRow("the list") << false << false;
        QTest::newRow("the chosen, with numbers") << true << true;
    }
    void exportList()
    {
        QFETCH(bool, chosenOnly);
        QFETCH(bool, numbers);
        PlatformScope p;
        keep(clients());
        PeopleWindow window;
        window.start();
        const QString path = p->tempPath("out.csv");
        // The save path and the yes or no on adding the core numbers are queued before the export
        // asks for them.
        p->savePaths.enqueue(path);
        p->answers.enqueue(numbers);
        if (chosenOnly) {
            QTest::keyClicks(child<QLineEdit>(&window, "txtPeopleSearch"), "mary");
            // With chosen only, the search leaves one person current and the menu action exports
            // only that person.
            child<QAction>(&window, "mnuExportChosen")->trigger();
        } else {
            child<QPushButton>(&window, "cmdExportPeople")->click();
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Lines end in CRLF, so splitting at the newline leaves a carriage return on each and an
        // empty piece after the last: header, rows and that piece make 3 lines for one person and
        // 6 for four.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.first(), numbers ? QByteArray("first,middle,last,month,day,year,notes,tags,life_path,destiny,"
                                                     "soul_urge,inner_dreams,birthday,maturity\r")
                                        : QByteArray("first,middle,last,month,day,year,notes,tags\r"));
        QCOMPARE(lines.size(), (chosenOnly ? 1 : 4) + 2);
        // The empty middle name is an empty field; with numbers asked for, six values follow the
        // tags in the header's order.
        QVERIFY(lines.contains(numbers ? "MARY,,SMITH,7,3,1962,Asked about a move to Lisbon,client,1,9,1,8,3,1\r"
                                       : "MARY,,SMITH,7,3,1962,Asked about a move to Lisbon,client\r"));
        // Read back into a new list, it is the same list.
        p->openPaths.enqueue(path);
        // The list file itself must be removed; its -wal and -shm companions may not exist, so
        // their removal is not checked.
        QVERIFY(QFile::remove(defaultPeoplePath()));
        QFile::remove(defaultPeoplePath() + "-wal");
        QFile::remove(defaultPeoplePath() + "-shm");
        PeopleWindow again;
        again.start();
        // Import is pressed without looking at the preview; the new list must then hold as many
        // people as were exported.
        withModal([&] { child<QPushButton>(&again, "cmdImportPeople")->click(); },
                  [&](QWidget *dialog) { child<QPushButton>(dialog, "cmdImport")->click(); });
        QCOMPARE(keptCount(), chosenOnly ? 1 : 4);
    }

    // A damaged list is reported and left as it is; the user may start a
    // new list, the old file kept aside.
    void damagedList_data()
    {
        QTest::addColumn<bool>("startNew");
        QTest::addColumn<bool>("pagesOnly"); // the header whole, the pages after it damaged
        QTest::newRow("a new list") << true << false;
        QTest::newRow("left alone") << false << false;
        QTest::newRow("damaged pages, a new list") << true << true;
    }
    void damagedList()
    {
        QFETCH(bool, startNew);
        QFETCH(bool, pagesOnly);
        PlatformScope p;
        // The folder is made here because the damaged-header case writes the file directly, with
        // no keep call to create it first.
        QVERIFY(QDir().mkpath(p->userFolder));
        const QString path = defaultPeoplePath();
        if (pagesOnly) {
            QList<PersonRecord> many;
            // Three hundred people grow the file past the 8192 bytes checked below, so the bytes
            // past the first 4096 cover more than one page.
            for (int i = 0; i < 300; ++i)
                many.append(person(QStringLiteral("PERSON%1").arg(i), "CROWD", 1 + i % 28, 1 + i % 12, 1950));
            keep(many);
            // Every change in the file itself, then all but its first page
            // overwritten.
            {
                // This store is destroyed at the closing brace, before QFile rewrites the file
                // under it.
                PeopleStore store(path);
                QVERIFY(store.open().ok());
            }
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.size() > 8192);
            file.seek(4096);
            // Every byte after the first 4096 becomes 0xff, leaving the header page whole.
            file.write(QByteArray(file.size() - 4096, '\xff'));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Otherwise the whole file is 4096 bytes of 'x', so even the header is unreadable.
            file.write(QByteArray(4096, 'x'));
        }
        // This digest is later compared either with the file left in place or with the copy set
        // aside.
        const QByteArray before = digestOf(path);
        p->answers.enqueue(startNew);
        PeopleWindow window;
        window.start();
        // One message both reports the damage and asks whether to start a new list; the queued
        // answer replies to it.
        QVERIFY(p->messageTexts().value(0).contains("is damaged or is not a database"));
        QVERIFY(p->messageTexts().value(0).contains("Start a new, empty list?"));
        const QStringList aside = QDir(p->userFolder).entryList({"people.db.damaged-*"});
        // Declined: the file is unchanged byte for byte, nothing is set aside, and the list shows
        // no one.
        if (!startNew) {
            QCOMPARE(digestOf(path), before);
            QVERIFY(aside.isEmpty());
            QCOMPARE(shownNames(window), QStringList());
            return;
        }
        // Accepted: exactly one people.db.damaged-* file exists, identical to the damaged file,
        // and the second message names it; a new person can then be kept in the fresh list.
        QCOMPARE(aside.size(), 1);
        QCOMPARE(digestOf(QDir(p->userFolder).filePath(aside.first())), before);
        QVERIFY(p->messageTexts().value(1).contains(aside.first()));
        withModal([&] { child<QPushButton>(&window, "cmdNewPerson")->click(); },
                  [&](QWidget *dialog) { fillAndSave(dialog, "ELLA", "STONE", "May", "5", "1970"); });
        QCOMPARE(shownNames(window), QStringList{"ELLA STONE"});
    }

    // The list held by another program: the window waits briefly, says so,
    // and works once it is let go.
    void listInUse()
    {
        PlatformScope p;
        keep(clients());
        PeopleWindow window;
        {
            // The lock is held only inside this block; starting the window during it gives one
            // Error message saying the list is in use.
            DatabaseLock lock(defaultPeoplePath());
            QVERIFY(lock.locked);
            window.start();
            QCOMPARE(p->messages.size(), 1);
            QCOMPARE(p->messages.first().kind, FakePlatform::Message::Error);
            QVERIFY(p->messageTexts().first().contains("is in use by another program"));
        }
        // The first keystroke opens the list again.
        QTest::keyClicks(child<QLineEdit>(&window, "txtPeopleSearch"), "doe");
        QCOMPARE(shownNames(window), QStringList{"JOHN DOE"});
        QCOMPARE(p->messages.size(), 1);
    }

    // The reading form keeps its person on request, never twice; with the
    // setting on, every reading is kept.
    void keepFromTheReadingForm_data()
    {
        QTest::addColumn<bool>("everyReading");
        QTest::newRow("on request") << false;
        QTest::newRow("every reading") << true;
    }
    void keepFromTheReadingForm()
    {
        QFETCH(bool, everyReading);
        PlatformScope p;
        // This PeopleWindow is destroyed before the Calculator is made, so the kept count below
        // shows the setting lasting beyond it.
        if (everyReading) {
            PeopleWindow window;
            child<QCheckBox>(&window, "chkKeepEveryReading")->click();
        }
        Calculator calculator;
        EntryWindow *entry = calculator.entryWindow();
        // Only the names are filled; the date is left as the form starts it, which the message
        // prints as 1/1/1900.
        child<QLineEdit>(entry, "txtFirstName")->setText("Ella");
        // Markup in the last name must reach the label as plain text; the expected messages show
        // the name upper-cased, tags and all.
        child<QLineEdit>(entry, "txtLastName")->setText("<b>Stone</b>");
        child<QPushButton>(entry, "cmdNext")->click();
        ReadingWindow *reading = calculator.readingWindow();
        QVERIFY(reading);
        QCOMPARE(child<QLabel>(reading, "lblPerson")->textFormat(), Qt::PlainText);
        // With the setting on, opening the reading has already kept the person without a message;
        // with it off, nothing is kept yet.
        QCOMPARE(keptCount(), everyReading ? 1 : 0);
        QVERIFY(p->messages.isEmpty());
        // The button, or File > Keep in People (Ctrl+K).
        if (everyReading)
            child<QAction>(reading, "mnuKeepInPeople")->trigger();
        else
            child<QPushButton>(reading, "cmdKeepInPeople")->click();
        // Keeping again here makes no second record: with the setting on, the count stays at one
        // and the message says the person is already kept.
        QCOMPARE(keptCount(), 1);
        QCOMPARE(p->messageTexts().value(0),
                 everyReading ? QStringLiteral("ELLA <B>STONE</B>, born 1/1/1900, is already kept in People.")
                              : QStringLiteral("ELLA <B>STONE</B> is now kept in People."));
    }

    // Choose from People on the entry form: the chosen person's reading.
    void chooseFromTheEntryForm()
    {
        PlatformScope p;
        keep(clients());
        Calculator calculator;
        calculator.start();
        EntryWindow *entry = calculator.entryWindow();
        // In the chooser, 'bel' leaves one match and Return picks it; the reading then opens and
        // the entry form is filled with that person.
        withModal([&] { child<QPushButton>(entry, "cmdChooseFromPeople")->click(); },
                  [&](QWidget *chooser) {
                      QCOMPARE(chooser->objectName(), QStringLiteral("frmChoosePerson"));
                      auto *search = child<QLineEdit>(chooser, "txtPeopleSearch");
                      QTest::keyClicks(search, "bel");
                      QTest::keyClick(search, Qt::Key_Return);
                  });
        ReadingWindow *reading = calculator.readingWindow();
        QVERIFY(reading && reading->isVisible());
        // The reading shows the long US date, unlike the short one in messages.
        QVERIFY(child<QLabel>(reading, "lblPerson")->text().startsWith("PETER BELL, born September 9, 1999"));
        QCOMPARE(child<QLineEdit>(entry, "txtFirstName")->text(), QStringLiteral("PETER"));
        // Another person from People takes the form's place.
        calculator.showPerson(personOf(person("JOHN", "DOE", 14, 7, 1985)));
        // After showPerson a reading window exists, headed with the new person's name.
        QVERIFY(calculator.readingWindow() != nullptr);
        QVERIFY(child<QLabel>(calculator.readingWindow(), "lblPerson")->text().startsWith("JOHN DOE"));
    }

    // Notes and tags are shown as text wherever they go: the list's tips.
    void notesStayText()
    {
        PlatformScope p;
        PersonRecord odd = person("MARY", "SMITH", 3, 7, 1962);
        // Notes holding HTML tags and an ampersand, kept exactly as given.
        odd.notes = "<img src=x onerror=alert(1)> & <b>bold</b>";
        keep({odd});
        PeopleWindow window;
        window.start();
        // The name column's tooltip carries the notes; the expected text has <, > and & escaped,
        // and no raw tag may remain.
        const QString tip = window.list()->model()->index(0, PeopleModel::NameColumn).data(Qt::ToolTipRole).toString();
        QVERIFY2(tip.contains("&lt;img src=x onerror=alert(1)&gt; &amp; &lt;b&gt;bold&lt;/b&gt;"), qPrintable(tip));
        QVERIFY(!tip.contains("<img"));
    }
};

// QTEST_MAIN makes the application object and runs the test slots; the .moc include supplies the
// Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(TestPeopleWindow)
#include "tst_people_window.moc"
