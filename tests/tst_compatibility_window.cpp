/*
 * Drives the compatibility reading through its windows as a user would, and checks what they show
 * against values computed directly. Most tests start a Calculator, enter the first person and
 * press Next to reach the reading form. They then press Compatibility and use throughModals to
 * handle the partner entry and the report window in the order they appear. Expected report text is
 * rendered from compare()'s result into a QTextDocument and compared line by line with the
 * window's document. printAndFiles and pairChart build a CompatibilityWindow directly, and steer
 * file dialogs, answers and printer state through the fake platform's queues and flags.
 */
#include "numerology/compatibility.h"
#include "people/people_reading.h"
#include "people/people_store.h"
#include "people/person_record.h"
#include "report/compatibility_chart.h"
#include "report/compatibility_report.h"
#include "report/compatibility_window.h"
#include "report/saved_reading.h"
#include "report/text_document.h"
#include "shell/calculator.h"
#include "shell/entry_window.h"
#include "shell/reading_window.h"
#include "support/fake_platform.h"
#include "support/helpers.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

using namespace velor;
using namespace velor::test;

namespace
{

// The pair used throughout; MaryFields and JohnFields below describe the same people in entry-form
// terms (month 7 is July), so compare(Mary, John, ...) is what the windows must show after those
// fields are typed.
const Person Mary(QStringLiteral("MARY"), {}, QStringLiteral("SMITH"), QStringLiteral("3"), 7, QStringLiteral("1962"));
const Person John(QStringLiteral("JOHN"), QStringLiteral("PAUL"), QStringLiteral("DOE"), QStringLiteral("14"), 7,
                  QStringLiteral("1985"));

// Runs action; each modal window that comes up in turn goes to the next of
// handlers, and is closed after it unless the handler closed it. Fails when
// fewer windows came up than there are handlers.
void throughModals(const std::function<void()> &action, const QList<std::function<void(QWidget *)>> &handlers)
{
    // next is the index of the handler for the next modal, and last is the modal already handed
    // over, so a window still open on a later tick is not given to a second handler.
    qsizetype next = 0;
    QPointer<QWidget> last;
    // A handler that clicks a button can start a nested modal loop in which this timer keeps
    // firing; busy makes those ticks return, so a nested dialog is left to the handler itself
    // (withModal) rather than taken as the next window.
    bool busy = false;
    QTimer timer;
    // action() does not return while a modal is open, so polling every 10 ms from inside its event
    // loop is how the handlers reach each window.
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // A tick with no modal, the same modal as before, or every handler already used does
        // nothing; modals beyond the handlers' count are therefore left to the action.
        QWidget *modal = QApplication::activeModalWidget();
        if (busy || !modal || modal == last || next >= handlers.size())
            return;
        busy = true;
        last = modal;
        // guard turns null if the handler's work deletes the window, so close() is only called on
        // a window that still exists and is still showing.
        QPointer<QWidget> guard(modal);
        handlers[next++](modal);
        if (guard && guard->isVisible())
            guard->close();
        busy = false;
    });
    timer.start();
    action();
    timer.stop();
    // Checks that every handler ran; for example, two handlers with only the partner window ever
    // showing leaves next at 1 and fails.
    QCOMPARE(next, handlers.size());
}

// The reading form of the first person, as Next shows it.
ReadingWindow *readingForm(Calculator &calculator, const EntryFields &first)
{
    // start() comes before entryWindow() is used; Next then leaves the reading window of the first
    // person showing.
    calculator.start();
    EntryWindow *entry = calculator.entryWindow();
    fillEntry(entry, first);
    child<QPushButton>(entry, "cmdNext")->click();
    return calculator.readingWindow();
}

const EntryFields MaryFields{"MARY", {}, "SMITH", "July", "3", "1962"};
const EntryFields JohnFields{"JOHN", "PAUL", "DOE", "July", "14", "1985"};

// The report's lines as the window would show this compatibility.
QStringList expectedLines(const Compatibility &compatibility, bool working)
{
    // Rendered with the credit name as makerSite and the given working flag, then read back
    // through formattedLines, the same function shownLines applies to the window, so both sides go
    // through one formatting.
    RenderOptions options;
    options.makerSite = creditName();
    options.working = working;
    QTextDocument document;
    appendReport(document, compatibilityDocument(compatibility, options));
    return formattedLines(document);
}

QStringList shownLines(QWidget *window)
{
    // RTB is the window's report text edit; its document is read the way expectedLines reads the
    // rendered one.
    return formattedLines(*child<QTextEdit>(window, "RTB")->document());
}

} // namespace

// The compatibility reading from the reading form: the second person's
// entry, the report with both people, its working, printing and files, the
// pair's chart, and the keys through it all.
class TestCompatibilityWindow : public QObject
{
    Q_OBJECT

private slots:
    // However the second person comes (typed, opened from a saved reading,
    // chosen from People), the report is the one compare() gives for the
    // pair, its title carrying both names.
    void comparesWithTheSecondPerson_data()
    {
        QTest::addColumn<QString>("way");
        // Each row picks how the partner window receives John: typed into the fields, opened from
        // a .num file, or picked from the People list.
        QTest::newRow("typed") << "typed";
        QTest::newRow("opened from a saved reading") << "opened";
        QTest::newRow("chosen from People") << "chosen";
    }
    void comparesWithTheSecondPerson()
    {
        QFETCH(QString, way);
        PlatformScope p;
        // John is saved up front for every row; an empty string back means the write reported no
        // error.
        const QString saved = p->tempPath("john.num");
        QCOMPARE(WriteSavedReading(saved, John), QString());
        if (way == "chosen") {
            // For the chosen row, John goes into the People store at its default path so the
            // chooser's search can find him.
            people::PeopleStore store(people::defaultPeoplePath());
            QVERIFY(store.open().ok());
            people::PersonRecord record = people::recordOf(John);
            QVERIFY(store.addAll({record}).ok());
        }
        Calculator calculator;
        ReadingWindow *form = readingForm(calculator, MaryFields);
        // The expected comparison uses the fake platform's day, the same source the windows are
        // given through the platform scope.
        const Compatibility expected = compare(Mary, John, p->today());
        QStringList lines;
        QString title;
        QList<std::function<void(QWidget *)>> steps;
        // The first modal is the partner entry; its title must already name the first person.
        steps << [&](QWidget *partner) {
            QCOMPARE(partner->objectName(), QStringLiteral("frmPartner"));
            QVERIFY(partner->windowTitle().contains("MARY SMITH"));
            if (way == "typed") {
                fillEntry(partner, JohnFields);
                child<QPushButton>(partner, "cmdCompare")->click();
            } else if (way == "opened") {
                // The queued path is what the fake open dialog returns when cmdOpen asks for a
                // file.
                p->openPaths.enqueue(saved);
                child<QPushButton>(partner, "cmdOpen")->click();
            } else {
                // The chooser opens as a modal nested inside the partner entry; withModal handles
                // it while throughModals is busy, and searching "doe" then pressing Return picks
                // John.
                withModal([&] { child<QPushButton>(partner, "cmdChooseFromPeople")->click(); },
                          [&](QWidget *chooser) {
                              QCOMPARE(chooser->objectName(), QStringLiteral("frmChoosePerson"));
                              auto *search = child<QLineEdit>(chooser, "txtPeopleSearch");
                              QTest::keyClicks(search, "doe");
                              QTest::keyClick(search, Qt::Key_Return);
                          });
            }
        };
        // The second modal is the report; its title, lines and numbers are captured here because
        // the window is gone once throughModals returns.
        steps << [&](QWidget *report) {
            QCOMPARE(report->objectName(), QStringLiteral("frmCompatibility"));
            title = report->windowTitle();
            lines = shownLines(report);
            // The cast is sound only because the objectName check above has passed.
            const Compatibility &shown = static_cast<CompatibilityWindow *>(report)->compatibility();
            // Each pair is looked up by id in the shown comparison, so the order of pairs does not
            // matter, only their numbers and score.
            for (const PairScore &pair : expected.pairs) {
                QCOMPARE(shown.pair(pair.id).a, pair.a);
                QCOMPARE(shown.pair(pair.id).b, pair.b);
                QCOMPARE(shown.pair(pair.id).score, pair.score);
            }
            QCOMPARE(shown.relationshipNumber, expected.relationshipNumber);
            QCOMPARE(shown.score, expected.score);
            // Back leaves the report; the reading form stays visible, which is checked at the end.
            child<QPushButton>(report, "cmdBack")->click();
        };
        throughModals([&] { child<QPushButton>(form, "cmdCompatibility")->click(); }, steps);
        QVERIFY2(title.contains("MARY SMITH") && title.contains("JOHN PAUL DOE"), qPrintable(title));
        // The form's working box was never checked, so the report is expected without the working.
        QCOMPARE(lines, expectedLines(expected, false));
        QVERIFY(lines.join('\n').contains("MARY SMITH"));
        QVERIFY(lines.join('\n').contains("JOHN PAUL DOE"));
        // Any message box during the flow would have been recorded by the platform and fails the
        // row with its text.
        QVERIFY2(p->messages.isEmpty(), qPrintable(p->messageTexts().join('\n')));
        QVERIFY(form->isVisible());
    }

    // "Show the working" starts as the reading form has it and writes the
    // report again with or without the working.
    void workingToggles()
    {
        PlatformScope p;
        Calculator calculator;
        ReadingWindow *form = readingForm(calculator, MaryFields);
        // Checked on the form before Compatibility is pressed, so the report's own box must start
        // checked.
        child<QCheckBox>(form, "chkShowWorking")->setChecked(true);
        const Compatibility expected = compare(Mary, John, p->today());
        throughModals([&] { child<QPushButton>(form, "cmdCompatibility")->click(); },
                      {[&](QWidget *partner) {
                           fillEntry(partner, JohnFields);
                           // Return in the last-name field compares just as cmdCompare does in the
                           // typed row above.
                           QTest::keyClick(child<QLineEdit>(partner, "txtLastName"), Qt::Key_Return);
                       },
                       [&](QWidget *report) {
                           auto *working = child<QCheckBox>(report, "chkShowWorking");
                           QVERIFY(working->isChecked());
                           QCOMPARE(shownLines(report), expectedLines(expected, true));
                           // Each click rewrites the report; three comparisons show it goes on,
                           // off and back on.
                           working->click();
                           QCOMPARE(shownLines(report), expectedLines(expected, false));
                           working->click();
                           QCOMPARE(shownLines(report), expectedLines(expected, true));
                       }});
        // Keeps the toggling checks from passing trivially: the two renderings must differ for
        // this pair.
        QVERIFY(expectedLines(expected, true) != expectedLines(expected, false));
    }

    // Print, Save as PDF and Save Partner's Reading: each writes its file,
    // and a failure is said and offers what is left.
    void printAndFiles_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message"); // the start of the one message, or empty
        QTest::addColumn<QString>("written"); // the file written: pdf, printout, num, none
        QTest::newRow("print") << "cmdPrint"
                               << ""
                               << ""
                               << "printout";
        // Printing fails, the offer of a PDF is answered yes, and the PDF is written instead.
        QTest::newRow("print fails, PDF instead") << "cmdPrint"
                                                  << "printing fails"
                                                  << "The report could not be printed."
                                                  << "pdf";
        // With no printer there is a message and neither a printout nor a file.
        QTest::newRow("no printer, no PDF") << "cmdPrint"
                                            << "no printer"
                                            << "No printer is set up on this computer."
                                            << "none";
        QTest::newRow("save as PDF") << "cmdSavePdf"
                                     << ""
                                     << ""
                                     << "pdf";
        // The queued save path points into a folder that does not exist, so the save reports its
        // failure.
        QTest::newRow("save as PDF, no such folder") << "cmdSavePdf"
                                                     << "no folder"
                                                     << "The report could not be saved to"
                                                     << "none";
        QTest::newRow("save the partner's reading") << "cmdSavePartner"
                                                    << ""
                                                    << ""
                                                    << "num";
        QTest::newRow("save the partner's reading, no such folder") << "cmdSavePartner"
                                                                    << "no folder"
                                                                    << "The reading could not be saved to"
                                                                    << "none";
    }
    void printAndFiles()
    {
        QFETCH(QString, button);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(QString, written);
        PlatformScope p;
        // printingFails and printerInstalled are set from the fault column; rows with no fault
        // print normally on an installed printer.
        p->printingFails = fault == "printing fails";
        p->printerInstalled = fault != "no printer";
        // The queued answer is yes only in the printing-fails row; it is queued in every row and
        // is used only where a question is asked.
        p->answers.enqueue(fault == "printing fails");
        // For example, the partner row saves to john.num, the PDF rows to pair.pdf, and every
        // no-folder row to missing/file.
        const QString path = fault == "no folder" ? p->tempPath("missing/file")
                                                  : p->tempPath(written == "num" ? "john.num" : "pair.pdf");
        // The fake save dialog returns this path when the button asks where to write.
        p->savePaths.enqueue(path);
        const Compatibility compatibility = compare(Mary, John, p->today());
        RenderOptions options;
        options.makerSite = creditName();
        // Built directly rather than through the Calculator, so no partner entry comes first;
        // QPointer lets the delete at the end see whether the window still exists.
        QPointer<CompatibilityWindow> window = new CompatibilityWindow(compatibility, options);
        window->show();
        child<QPushButton>(window, button)->click();

        const QStringList messages = p->messageTexts();
        if (message.isEmpty())
            QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        else
            QVERIFY2(messages.size() == 1 && messages.first().startsWith(message), qPrintable(messages.join('\n')));
        // printedPdfs counts jobs sent to the printer; only the plain print row sends one.
        QCOMPARE(p->printedPdfs.size(), written == "printout" ? 1 : 0);
        QFile file(path);
        // The file exists exactly in the pdf and num rows, so failed saves leave nothing at the
        // path.
        QCOMPARE(file.exists(), written == "pdf" || written == "num");
        if (written == "pdf") {
            QVERIFY(file.open(QIODevice::ReadOnly));
            // A PDF file begins with the %PDF header.
            QVERIFY(file.readAll().startsWith("%PDF"));
            // The name the save dialog offered carries both people.
            QVERIFY(p->dialogs.last().fileName.contains("MARY SMITH and JOHN PAUL DOE"));
        }
        if (written == "num") {
            // An ordinary saved reading of the second person: opened again,
            // it gives the same pair.
            QCOMPARE(ReadSavedReading(path), std::optional(SavedFields(John)));
            // The name offered for the partner's reading is the partner's full name with the .num
            // extension.
            QCOMPARE(p->dialogs.last().fileName, QStringLiteral("JOHN PAUL DOE.num"));
        }
        delete window;
    }

    // The pair's chart in its window: drawn, as text, with both names.
    void pairChart()
    {
        PlatformScope p;
        const Compatibility compatibility = compare(Mary, John, p->today());
        // Default options suffice here, since only the chart's own text and SVG are checked.
        QPointer<CompatibilityWindow> window = new CompatibilityWindow(compatibility, RenderOptions());
        window->show();
        const QString svg = p->tempPath("pair.svg");
        // Queued before the chart opens, so cmdSaveSvg gets this path from the fake dialog.
        p->savePaths.enqueue(svg);
        withModal([&] { child<QPushButton>(window, "cmdChart")->click(); },
                  [&](QWidget *chart) {
                      QCOMPARE(chart->objectName(), QStringLiteral("frmChart"));
                      QVERIFY(chart->windowTitle().contains("MARY SMITH and JOHN PAUL DOE"));
                      // The chart's text view holds the description paragraphs of the pair's
                      // chart, separated by blank lines.
                      QCOMPARE(child<QPlainTextEdit>(chart, "txtChartText")->toPlainText(),
                               compatibilityChartDescription(compatibilityChartOf(compatibility)).join("\n\n"));
                      child<QPushButton>(chart, "cmdSaveSvg")->click();
                      child<QPushButton>(chart, "cmdClose")->click();
                  });
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved SVG must match compatibilityChartSvg byte for byte.
        QCOMPARE(file.readAll(), compatibilityChartSvg(compatibilityChartOf(compatibility)));
        QVERIFY(p->messages.isEmpty());
        delete window;
    }

    // A refused second entry is explained with the entry form's message and
    // the entry stays open, its fields as they were; Cancel and Escape leave
    // for the reading form with nothing changed.
    void refusedOrCancelled_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("leave"); // how the entry is left: Compare, Cancel or Escape
        QTest::addColumn<QString>("message");
        // An empty first name is refused with the entry form's first-name message.
        QTest::newRow("no first name") << ""
                                       << "DOE"
                                       << "14"
                                       << "July"
                                       << "Compare"
                                       << "Please Enter Your First Name";
        QTest::newRow("a first name without letters") << "123"
                                                      << "DOE"
                                                      << "14"
                                                      << "July"
                                                      << "Compare"
                                                      << "Please Enter Your First Name In Letters";
        QTest::newRow("no last name") << "JOHN"
                                      << ""
                                      << "14"
                                      << "July"
                                      << "Compare"
                                      << "Please Enter Your Last Name";
        // April has 30 days, so day 31 is refused as a wrong date.
        QTest::newRow("31 April") << "JOHN"
                                  << "DOE"
                                  << "31"
                                  << "April"
                                  << "Compare"
                                  << "Please Enter Correct Date Or Month !";
        QTest::newRow("Cancel") << "JOHN"
                                << "DOE"
                                << "14"
                                << "July"
                                << "Cancel"
                                << "";
        QTest::newRow("Escape") << "JOHN"
                                << "DOE"
                                << "14"
                                << "July"
                                << "Escape"
                                << "";
    }
    void refusedOrCancelled()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, leave);
        QFETCH(QString, message);
        PlatformScope p;
        Calculator calculator;
        ReadingWindow *form = readingForm(calculator, MaryFields);
        // The label is captured here to show afterwards that the form still describes the first
        // person.
        const QString person = child<QLabel>(form, "lblPerson")->text();
        throughModals([&] { child<QPushButton>(form, "cmdCompatibility")->click(); }, {[&](QWidget *partner) {
                          // The year is always 1985 and the middle name empty; only the columns
                          // vary.
                          fillEntry(partner, {first, {}, last, month, day, "1985"});
                          if (leave == "Escape") {
                              QTest::keyClick(partner, Qt::Key_Escape);
                          } else {
                              // Builds cmdCompare or cmdCancel from the leave column.
                              child<QPushButton>(partner, "cmd" + leave)->click();
                          }
                          // A refused Compare leaves the entry showing, with its fields untouched;
                          // Cancel and Escape hide it.
                          QCOMPARE(partner->isVisible(), leave == "Compare");
                          QCOMPARE(child<QLineEdit>(partner, "txtLastName")->text(), last);
                          // After a refusal, Cancel leaves the entry so that throughModals can
                          // return.
                          if (leave == "Compare")
                              child<QPushButton>(partner, "cmdCancel")->click();
                      }});
        // One message for each refused row, none for Cancel or Escape.
        QCOMPARE(p->messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(form->isVisible());
        QCOMPARE(child<QLabel>(form, "lblPerson")->text(), person);
        // The calculator's person is still the first one; a refused or cancelled entry does not
        // replace it.
        QCOMPARE(calculator.person().DisplayName(), QStringLiteral("MARY SMITH"));
    }

    // By keys alone: Tab from the reading form's buttons reaches
    // Compatibility; the entry takes typed names and Enter compares; the
    // report window's Tab goes down the window and along its buttons;
    // Escape closes it.
    void keyboardPath()
    {
        PlatformScope p;
        Calculator calculator;
        ReadingWindow *form = readingForm(calculator, MaryFields);
        auto *keep = child<QPushButton>(form, "cmdKeepInPeople");
        // In the reading form, Tab goes from Keep In People straight to Compatibility.
        QCOMPARE(keep->nextInFocusChain(), child<QWidget>(form, "cmdCompatibility"));
        QStringList tabs;
        QPointer<QWidget> report;
        // Space on the button presses it, as a keyboard user would.
        throughModals([&] { QTest::keyClick(child<QPushButton>(form, "cmdCompatibility"), Qt::Key_Space); },
                      {[&](QWidget *partner) {
                           // QTRY waits, since focus may reach the first-name field only after the
                           // window has shown.
                           QTRY_COMPARE(partner->focusWidget(), child<QWidget>(partner, "txtFirstName"));
                           const auto type = [&](const char *keys) { QTest::keyClicks(partner->focusWidget(), keys); };
                           const auto press = [&](Qt::Key key) { QTest::keyClick(partner->focusWidget(), key); };
                           type("anna");
                           press(Qt::Key_Tab);
                           QCOMPARE(partner->focusWidget(), child<QWidget>(partner, "txtMiddleName"));
                           // The middle name is left empty; a second Tab moves on to the last
                           // name.
                           press(Qt::Key_Tab);
                           type("lee");
                           // Typed in lower case, the last-name field holds the name in capitals.
                           QCOMPARE(child<QLineEdit>(partner, "txtLastName")->text(), QStringLiteral("LEE"));
                           press(Qt::Key_Return);
                       },
                       [&](QWidget *shown) {
                           report = shown;
                           QWidget *w = child<QWidget>(shown, "RTB");
                           // Walks the focus chain from RTB, skipping widgets that Tab does not
                           // stop at, and records the first nine stops in order.
                           for (int i = 0; i < 9; ++i, w = w->nextInFocusChain()) {
                               while (!(w->focusPolicy() & Qt::TabFocus))
                                   w = w->nextInFocusChain();
                               tabs << w->objectName();
                           }
                           // Escape alone must close the report.
                           QTest::keyClick(shown, Qt::Key_Escape);
                           QVERIFY(!shown->isVisible());
                       }});
        QCOMPARE(tabs, QStringList({"RTB", "chkShowWorking", "cmdSave", "cmdSavePartner", "cmdPrint", "cmdSavePdf",
                                    "cmdChart", "cmdBack", "cmdExit"}));
        // The QPointer is null, so the window was deleted and not merely hidden.
        QVERIFY(!report); // closed for good
        // Closing the report with Escape did not end the program.
        QCOMPARE(p->endProcessCalls, 0);
        QVERIFY(form->isVisible());
    }
};

// QTEST_MAIN creates the application object that the widgets and modal loops need.
QTEST_MAIN(TestCompatibilityWindow)
#include "tst_compatibility_window.moc"
