/*
 * Runs the reading, Save, Print, PDF and Open paths through the real windows over a fake platform,
 * and also tests the saved-file writer and reader directly. The Road helper holds a PlatformScope,
 * a Calculator and its entry window, and each test follows the same order: enter the person, press
 * Next, then run the comprehensive reading and read its document lines while that modal window is
 * up. Paths to save to or open, and answers to questions, are queued on the fake platform before
 * the click that asks for them. Afterwards the test reads the recorded dialogs, messages, printed
 * PDFs and files. Full-disk cases run the write in a child process and compare the text it sends
 * back.
 */
#include "numerology/reading.h"
#include "platform/shift.h"
#include "report/report_pdf.h"
#include "report/report_window.h"
#include "report/saved_reading.h"
#include "shell/calculator.h"
#include "shell/entry_window.h"
#include "shell/reading_window.h"
#include "support/fake_platform.h"
#include "support/faults.h"
#include "support/helpers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>
#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace velor;
using namespace velor::test;

namespace
{
// The "<missing>" marker takes the place of a file that cannot be opened. A comparison then fails
// with a readable value, and a test can expect a file to be absent.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every number of a reading, or its error, in the order of the table.
QStringList numbersOf(const Reading &reading)
{
    QStringList numbers;
    for (const NumberInfo &info : numberTable()) {
        QStringList values;
        for (const int value : reading.values(info.id))
            values.append(QString::number(value));
        const auto &error = reading.error(info.id);
        numbers.append(QString::fromLatin1(info.key) + QLatin1Char(' ') +
                       (error ? QStringLiteral("error %1").arg(error->number()) : values.join(QLatin1Char(' '))));
    }
    return numbers;
}

// The messages a child process recorded, one line each: "error|text".
QByteArray recorded(const FakePlatform &p)
{
    QByteArray lines;
    for (const auto &m : p.messages)
        lines += (m.kind == FakePlatform::Message::Error ? "error|" : "other|") + m.text.toUtf8() + '\n';
    return lines;
}
} // namespace

// The comprehensive reading, Save, Print and opening a saved reading, through
// the real windows.
class TestReports : public QObject
{
    Q_OBJECT

    struct Road {
        // Members are built in the order they are declared. The fake platform therefore exists
        // before the Calculator and its windows, and is destroyed after them.
        PlatformScope p;
        Calculator calculator;
        EntryWindow *entry = nullptr;

        Road()
        {
            // start() comes first, and only then is entryWindow() read.
            calculator.start();
            entry = calculator.entryWindow();
        }
        void enter(const QString &first, const QString &middle, const QString &last, const QString &month,
                   const QString &day, const QString &year)
        {
            fillEntry(entry, {first, middle, last, month, day, year});
        }
        // The texts of the entry controls: the names, month, day and year.
        QStringList controls() const
        {
            // The order matches enter(): first, middle and last name, then month, day and year.
            // The texts are what the controls show now, including defaults left unchanged.
            return {
                child<QLineEdit>(entry, "txtFirstName")->text(),   child<QLineEdit>(entry, "txtMiddleName")->text(),
                child<QLineEdit>(entry, "txtLastName")->text(),    child<QComboBox>(entry, "cboMonth")->currentText(),
                child<QComboBox>(entry, "cboDate")->currentText(), child<QComboBox>(entry, "cboYear")->currentText()};
        }
        // Returns the calculator's reading window after Next. The openSavedReading rows compare it
        // with null when the entry is refused.
        ReadingWindow *next()
        {
            child<QPushButton>(entry, "cmdNext")->click();
            return calculator.readingWindow();
        }
        // Runs the comprehensive reading and returns its document's lines;
        // inspect runs while the document window is up.
        QStringList comprehensive(const std::function<void(QWidget *)> &inspect = {})
        {
            QStringList lines;
            withModal([&] { child<QPushButton>(calculator.readingWindow(), "cmdComprehensiveReading")->click(); },
                      [&](QWidget *modal) {
                          QCOMPARE(modal->objectName(), QStringLiteral("frmSaveDocument"));
                          QVERIFY2(modal->windowTitle().endsWith(QStringLiteral(" \u2014 Velor Numerology")),
                                   qPrintable(modal->windowTitle()));
                          lines = formattedLines(*child<QTextEdit>(modal, "RTB")->document());
                          if (inspect)
                              inspect(modal);
                      });
            return lines;
        }
    };

private slots:
    void comprehensiveHeaderAndOrder()
    {
        Road road;
        road.enter(" JOHN", "", "SMITH ", "July", "14", "1985");
        road.next();
        const QStringList lines = road.comprehensive();
        // The name line keeps the names as typed: "Name: " plus " JOHN", a space, the empty middle
        // name, a space and "SMITH ", which gives two spaces on each side of JOHN and one at the
        // end.
        QCOMPARE(lines.value(0), QStringLiteral("-:default|Name:  JOHN  SMITH "));
        QCOMPARE(lines.value(1), QStringLiteral("-:default|Date of Birth: July 14, 1985"));
        for (int i = 2; i < 6; ++i)
            QCOMPARE(lines.value(i), QStringLiteral("|"));
        // The digits of July (7), 14 and 1985 add up to 7+1+4+1+9+8+5 = 35, and 3+5 = 8.
        QCOMPARE(lines.value(6), QStringLiteral("B:teal|Your LifePath Number is: 8"));

        // Every block once, in the reading's order, although Maturity runs
        // Life Path and Destiny again.
        const QStringList headings = {"Your LifePath Number is: ",
                                      "Your Destiny Number is: ",
                                      "Your Soul Urge Number is:",
                                      "Your InnerDream Number is: ",
                                      "Your BirthDay Number is: ",
                                      "Your Challenge Numbers are: ",
                                      "Your Personal Year is: ",
                                      "Your Personal Day is:",
                                      "Your Personal Month Number is: ",
                                      "Your Current LifePath Period Number is: ",
                                      "Your Maturity Number is: ",
                                      "Your Essence Number is: ",
                                      "Your Planes of Expression is balanced between the Mental and Emotional planes",
                                      "Pinnacle Phases",
                                      "Your Hidden Passion Number is:",
                                      "Your Karmic Lesson Number is: ",
                                      "Your Balance Number is: ",
                                      "Karmic Debt Number: ",
                                      "Your Subconscious Self Number is: ",
                                      "Your L/E Bridge Number is: ",
                                      "Your H/P Bridge Number is: ",
                                      "Your Rational Thought Number is: "};
        QStringList found;
        for (const QString &line : lines) {
            // Everything after the first "|" is the text. A heading counts only on a bold line, so
            // the same words inside a block's body do not count.
            const QString text = line.section(QLatin1Char('|'), 1);
            for (const QString &heading : headings) {
                if (text.startsWith(heading) && line.startsWith(QLatin1String("B:")))
                    found.append(heading);
            }
        }
        // Comparing the lists checks both that each heading appears exactly once and that they
        // come in this order.
        QCOMPARE(found, headings);
        // The closing line may be bold teal, plain red or plain teal. 22 in all matches the 22
        // headings above.
        QCOMPARE(lines.count(QStringLiteral("B:teal|Report Generated By Velor Numerology")) +
                     lines.count(QStringLiteral("-:red|Report Generated By Velor Numerology")) +
                     lines.count(QStringLiteral("-:teal|Report Generated By Velor Numerology")),
                 22);
        // The single-reading window's label must agree with the document, 8 here as well.
        QCOMPARE(road.calculator.readingWindow()->resultLabel("lblLifePath")->text(), QStringLiteral("8"));
    }

    void comprehensiveTwiceGivesTheSameDocument()
    {
        Road road;
        road.enter("MARY", "ANN", "LEE", "February", "29", "2000");
        road.next();
        // The leap day 29 February 2000 is used as the birth date here.
        const QStringList first = road.comprehensive();
        const QStringList second = road.comprehensive();
        // More than 100 lines ensures the documents compared are real readings and not two empty
        // ones. Equal runs show that nothing from the first run is carried into the second.
        QVERIFY(first.size() > 100);
        QCOMPARE(second, first);
    }

    void saveWritesTheEntry_data()
    {
        QTest::addColumn<bool>("fromComprehensive");
        QTest::newRow("single-reading window") << false;
        QTest::newRow("comprehensive document") << true;
    }
    void saveWritesTheEntry()
    {
        QFETCH(bool, fromComprehensive);
        Road road;
        road.enter(" JOHN ", "", "SMITH", "March", "7", "1984");
        ReadingWindow *form = road.next();
        // The save dialog returns the queued path. The test then checks the recorded dialog
        // settings and the bytes written.
        const QString path = road.p->tempPath("john.num");
        road.p->savePaths.enqueue(path);
        auto save = [](QWidget *modal) { child<QPushButton>(modal, "cmdSave")->click(); };
        if (fromComprehensive)
            road.comprehensive(save);
        else
            withModal([&] { child<QPushButton>(form, "cmdLifePath")->click(); }, save);

        QCOMPARE(road.p->dialogs.size(), 1);
        QCOMPARE(road.p->dialogs[0].title, QStringLiteral("Save Your Numerology Reading"));
        QCOMPARE(road.p->dialogs[0].filter, QStringLiteral("Velor Reading (*.num)"));
        QCOMPARE(road.p->dialogs[0].defaultSuffix, QStringLiteral("num"));
        QVERIFY(road.p->dialogs[0].confirmOverwrite);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray expected;
        // Each character of each field is shifted up by 85, and CRLF follows every field. For
        // example, 'J' (74) becomes 159. The first name is written trimmed, "JOHN" rather than "
        // JOHN ".
        for (const char *field : {"JOHN", "", "SMITH", "March", "7", "1984"}) {
            for (const char *c = field; *c; ++c)
                expected.append(char(*c + 85));
            expected.append("\r\n");
        }
        QCOMPARE(file.readAll(), expected);
        // value_or turns a failed read into an empty list, so the comparison fails instead of
        // dereferencing nothing.
        QCOMPARE(ReadSavedReading(path).value_or(QStringList()),
                 (QStringList{"JOHN", "", "SMITH", "March", "7", "1984"}));
        QVERIFY(road.p->messages.isEmpty());
    }

    void encodingOfTheSavedLines()
    {
        const QByteArray bytes = EncodeSavedReading({"AB", QStringLiteral("\u00d8LE"), "", "", "", ""});
        // 'A' (65) + 85 = 150 = 0x96 and 'B' gives 0x97, each line ended by CRLF.
        QCOMPARE(bytes.left(4), QByteArray("\x96\x97\r\n"));
        // Ø (216) would leave the byte range when shifted: it is kept as the
        // O it counts as, and a seventh line holds the names whole.
        QCOMPARE(bytes.mid(4, 5), QByteArray("\xa4\xa1\x9a\r\n"));
        // Six field lines plus the seventh names line.
        QCOMPARE(bytes.count("\r\n"), 7);
        const QList<QByteArray> lines = bytes.split('\n');
        // split('\n') leaves each line's '\r' in place, and chopped(1) removes it before the line
        // is unshifted.
        QCOMPARE(ShiftDecodeBytes(lines[6].chopped(1)), QStringLiteral("Names:QUI=,w5hMRQ==,"));
        // Names the six lines hold as they are need no seventh.
        QCOMPARE(EncodeSavedReading({"AB", "LEE", "", "May", "1", "1950"}).count("\r\n"), 6);
    }

    // Letters with marks survive a save as the letters they count as, so
    // the reopened reading has the same numbers; other characters the file
    // cannot hold are left out, as before.
    void savableText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("JOSÉ") << QStringLiteral("JOS\u00c9") << "JOSE";
        QTest::newRow("STRAßE") << QStringLiteral("STRA\u00dfE") << "STRASSE";
        QTest::newRow("ÆLFRED") << QStringLiteral("\u00c6LFRED") << "AELFRED";
        QTest::newRow("ŁUKASZ") << QStringLiteral("\u0141UKASZ") << "LUKASZ";
        QTest::newRow("plain letters and signs") << "O'NEIL-SMITH"
                                                 << "O'NEIL-SMITH";
        QTest::newRow("another script is left out") << QStringLiteral("ANNA \u041f\u0415\u0422") << "ANNA ";
    }
    void savableText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        // The mapping can change the length, as with ß to "SS" and Æ to "AE". A script with no
        // such mapping is dropped, and the space before it remains.
        QCOMPARE(SavableText(typed), saved);
        const QByteArray bytes = EncodeSavedReading({typed, "", "", "", "", ""});
        // The first encoded line, decoded back, must equal what SavableText gives, so the encoder
        // applies the same mapping.
        QCOMPARE(ShiftDecodeBytes(bytes.left(bytes.indexOf("\r\n"))), saved);
    }

    // The writer itself on a disk that fills up part way (a file size limit
    // in a child process, which binds the superuser too): it reports the
    // failure and the old reading survives whole.
    void failedSaveKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("reading.num");
        // An empty string is the writer's sign of success, and anything else is the error text.
        QCOMPARE(WriteSavedReading(path, {"OLD", "", "ONE", "1", "May", "1950"}), QString());
        const QByteArray old = bytesOf(path);
        // The child's limit is half the old file's size, so the new and longer reading cannot be
        // written whole. The child sends back the writer's error text as UTF-8.
        const std::optional<QByteArray> failure = runInChild(
            [&] {
                return WriteSavedReading(path, {"NEWER", "NAMES", "TWO", "2", "June", "1960"}).toUtf8();
            },
            old.size() / 2);
        QVERIFY(failure);
        QCOMPARE(QString::fromUtf8(*failure), QStringLiteral("File too large."));
        // The old bytes are unchanged, and the file still reads as a reading whose first name is
        // OLD.
        QCOMPARE(bytesOf(path), old);
        QCOMPARE(ReadSavedReading(path)->value(0), QStringLiteral("OLD"));
    }

    // A full disk: the save runs in a child whose files cannot grow past the
    // limit. The old file survives whole, no half-written file is left, and
    // the user is told which file failed and why.
    void saveOntoAFullDisk_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("oldFile");
        // A limit of 0 stops the first byte. A limit of 12 lets a few bytes through before the
        // write fails.
        QTest::newRow("nothing fits, old file there") << qint64(0) << true;
        QTest::newRow("part of it fits, old file there") << qint64(12) << true;
        QTest::newRow("nothing fits, no file yet") << qint64(0) << false;
    }
    void saveOntoAFullDisk()
    {
        QFETCH(qint64, limit);
        QFETCH(bool, oldFile);
        PlatformScope p;
        QTemporaryDir dir;
        const QString path = dir.filePath("reading.num");
        const QByteArray old = EncodeSavedReading({"OLD", "", "ONE", "May", "1", "1950"});
        if (oldFile)
            writeBytes(path, old);
        p->savePaths.enqueue(path);

        SingleReadingWindow window;
        // The window asks this function for the person it saves, so no entry form or calculator is
        // needed here.
        window.person = [] { return Person{"NEWER", "NAME", "TWO", "2", "June", "1960"}; };

        const std::optional<QByteArray> messages = runInChild(
            [&] {
                child<QPushButton>(&window, "cmdSave")->click();
                return recorded(*p);
            },
            limit);

        QVERIFY(messages);
        // The message names the file with native separators, then "\r", then the reason.
        // recorded() adds the "error|" prefix and the closing newline.
        QCOMPARE(QString::fromUtf8(*messages), QStringLiteral("error|The reading could not be saved to %1.\r"
                                                              "File too large.\n")
                                                   .arg(QDir::toNativeSeparators(path)));
        QCOMPARE(bytesOf(path), oldFile ? old : QByteArray("<missing>"));
        // Hidden and system entries are listed too, so a leftover temporary file beside the target
        // would show up here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 oldFile ? QStringList{"reading.num"} : QStringList{});
    }

    // The same check guards every file the program writes: a PDF of a report.
    void pdfOntoAFullDisk()
    {
        PlatformScope p;
        QTemporaryDir dir;
        const QString path = dir.filePath("reading.pdf");
        writeBytes(path, "old pdf");
        QTextDocument document("Your LifePath Number is: 8");
        const std::optional<QByteArray> failure =
            runInChild([&] { return WriteReportPdf(path, document, "Numerology reading").toUtf8(); }, 100);
        QVERIFY(failure);
        QCOMPARE(QString::fromUtf8(*failure), QStringLiteral("File too large."));
        QCOMPARE(bytesOf(path), QByteArray("old pdf"));
    }

    // Something other than a regular file under the chosen name is left as
    // it is: a named pipe is not replaced by a file, nor written to.
    void saveOverANamedPipeIsRefused()
    {
        PlatformScope p;
        QTemporaryDir dir;
        const QString path = dir.filePath("pipe.num");
        // mkfifo returns 0 on success. Mode 0600 gives the owner read and write access only.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        p->savePaths.enqueue(path);
        SingleReadingWindow window;
        child<QPushButton>(&window, "cmdSave")->click();
        QCOMPARE(p->messageTexts(), QStringList{QStringLiteral("The reading could not be saved to %1.\r"
                                                               "It is not a regular file.")
                                                    .arg(QDir::toNativeSeparators(path))});
        struct stat status {
        };
        // Afterwards the path is still a FIFO, so it was neither replaced nor renamed over.
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }

    void saveIntoAMissingFolderIsReported()
    {
        Road road;
        road.enter("JOHN", "", "SMITH", "March", "7", "1984");
        road.next();
        QTemporaryDir dir;
        // The folder "gone" does not exist. The save must fail, report the path, and not create
        // the folder.
        const QString path = dir.filePath("gone/reading.num");
        road.p->savePaths.enqueue(path);
        road.comprehensive([](QWidget *modal) { child<QPushButton>(modal, "cmdSave")->click(); });
        QCOMPARE(road.p->messages.size(), 1);
        QCOMPARE(road.p->messages[0].kind, FakePlatform::Message::Error);
        QVERIFY2(road.p->messages[0].text.startsWith(
                     QStringLiteral("The reading could not be saved to %1.\r").arg(QDir::toNativeSeparators(path))),
                 qPrintable(road.p->messages[0].text));
        // The folder must still be absent after the failed save.
        QVERIFY(!QFileInfo::exists(dir.filePath("gone")));
    }

    void cancelledSaveWritesNothing()
    {
        Road road;
        road.enter("JOHN", "", "SMITH", "March", "7", "1984");
        road.next();
        // No save path is queued here, unlike the saving tests. One dialog is still recorded, and
        // no message and no error follow.
        road.comprehensive([](QWidget *modal) { child<QPushButton>(modal, "cmdSave")->click(); });
        QCOMPARE(road.p->dialogs.size(), 1);
        QVERIFY(road.p->messages.isEmpty());
    }

    void printSendsTheWholeDocument()
    {
        Road road;
        road.enter("JOHN", "", "SMITH", "March", "7", "1984");
        road.next();
        road.comprehensive([](QWidget *modal) {
            auto *box = child<QTextEdit>(modal, "RTB");
            QTextCursor selection(box->document());
            // Selects the first word before printing. The print must still send the whole document
            // and not only the selection.
            selection.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
            box->setTextCursor(selection);
            child<QPushButton>(modal, "cmdPrint")->click();
            // Printing must also leave the box without a selection.
            QVERIFY(!box->textCursor().hasSelection());
        });
        QCOMPARE(road.p->printedPdfs.size(), 1);
        // More than 10000 bytes points to the whole document, since a one-word selection would
        // print far less.
        QVERIFY(QFileInfo(road.p->printedPdfs[0]).size() > 10000);
        QVERIFY(road.p->messages.isEmpty());
    }

    // No printer, or a print that fails: the user is told and may save the
    // report as a PDF file instead.
    void printWithoutAPrinter_data()
    {
        QTest::addColumn<bool>("printer");
        QTest::addColumn<bool>("answer");
        QTest::newRow("no printer, PDF declined") << false << false;
        QTest::newRow("no printer, PDF accepted") << false << true;
        QTest::newRow("printing fails, PDF accepted") << true << true;
    }
    void printWithoutAPrinter()
    {
        QFETCH(bool, printer);
        QFETCH(bool, answer);
        Road road;
        // printer true means a printer is installed but printing fails. printer false means no
        // printer at all. The two cases give different reasons in the question.
        road.p->printerInstalled = printer;
        road.p->printingFails = printer;
        // The queued answer is the user's reply to the question. The PDF path is queued in case
        // the reply is yes.
        road.p->answers.enqueue(answer);
        const QString pdf = road.p->tempPath("john.pdf");
        road.p->savePaths.enqueue(pdf);
        road.enter("JOHN", "", "SMITH", "March", "7", "1984");
        road.next();
        road.comprehensive([](QWidget *modal) { child<QPushButton>(modal, "cmdPrint")->click(); });

        const QString why = printer ? "The report could not be printed." : "No printer is set up on this computer.";
        QCOMPARE(road.p->messages.size(), 1);
        QCOMPARE(road.p->messages[0].kind, FakePlatform::Message::Question);
        // The reason and the question are joined by "\r", the same separator the save errors use.
        QCOMPARE(road.p->messages[0].text, why + "\rDo you want to save the report as a PDF file instead?");
        // No print happens in any row, and a save dialog follows only when the user accepts.
        QCOMPARE(road.p->printedPdfs, QStringList{});
        QCOMPARE(road.p->dialogs.size(), answer ? 1 : 0);
        if (answer) {
            QCOMPARE(road.p->dialogs[0].defaultSuffix, QStringLiteral("pdf"));
            QCOMPARE(road.p->dialogs[0].filter, QStringLiteral("PDF Document (*.pdf)"));
            QVERIFY(road.p->dialogs[0].confirmOverwrite);
            QVERIFY(bytesOf(pdf).startsWith("%PDF-"));
            QVERIFY(QFileInfo(pdf).size() > 10000);
        } else {
            QVERIFY(!QFileInfo::exists(pdf));
        }
    }

    void saveAsPdf_data()
    {
        QTest::addColumn<bool>("fromComprehensive");
        QTest::newRow("single-reading window") << false;
        QTest::newRow("comprehensive document") << true;
    }
    void saveAsPdf()
    {
        QFETCH(bool, fromComprehensive);
        Road road;
        road.enter("JOHN", "", "SMITH", "March", "7", "1984");
        ReadingWindow *form = road.next();
        const QString pdf = road.p->tempPath("john.pdf");
        road.p->savePaths.enqueue(pdf);
        auto save = [](QWidget *modal) {
            auto *button = child<QPushButton>(modal, "cmdSavePdf");
            // The "&" makes F the button's keyboard shortcut.
            QCOMPARE(button->text(), QStringLiteral("Save as PD&F"));
            button->click();
        };
        if (fromComprehensive)
            road.comprehensive(save);
        else
            withModal([&] { child<QPushButton>(form, "cmdLifePath")->click(); }, save);
        QCOMPARE(road.p->dialogs.size(), 1);
        QCOMPARE(road.p->dialogs[0].title, QStringLiteral("Save the Report as PDF"));
        QVERIFY(road.p->messages.isEmpty());
        QVERIFY(bytesOf(pdf).startsWith("%PDF-"));
    }

    void openSavedReading_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("readingShown");
        QTest::addColumn<QStringList>("controls"); // first, middle, last, month, day, year after opening

        const QByteArray saved = EncodeSavedReading({"JOHN", "", "SMITH", "March", "7", "1984"});
        const QStringList john = {"JOHN", "", "SMITH", "March", "7", "1984"};
        // These are the entry form's values before anything is loaded. They show what stays when a
        // file is refused.
        const QStringList preset = {"", "", "", "January", "1", "1900"};
        QTest::newRow("saved file reopens") << saved << "john.num"
                                            << "" << true << john;
        // The upper-case ".NUM" name is refused with an error. The row below accepts "johnnum",
        // whose name ends in "num" without a dot.
        QTest::newRow("upper-case ending refused") << saved << "READING.NUM"
                                                   << "Please Check The File." << false << preset;
        QTest::newRow("ending without a dot") << saved << "johnnum"
                                              << "" << true << john;
        QTest::newRow("empty file") << QByteArray() << "empty.num"
                                    << "Please Enter Your First Name" << false << preset;
        // left(6) keeps "ANNA" (four bytes) and its CRLF, so the file ends after the first line.
        // The check stops at the missing last name, and only the first name reaches the form.
        QTest::newRow("short file") << EncodeSavedReading({"ANNA", "", "", "", "", ""}).left(6) << "short.num"
                                    << "Please Enter Your Last Name" << false
                                    << QStringList{"ANNA", "", "", "January", "1", "1900"};
        // The reading still opens with year 2999, but the year list cannot show 2999 and keeps
        // 1900.
        QTest::newRow("year outside the list")
            << EncodeSavedReading({"ANNA", "B", "LEE", "June", "30", "2999"}) << "y.num"
            << "" << true << QStringList{"ANNA", "B", "LEE", "June", "30", "1900"};
        // Lines after the sixth are ignored.
        QTest::newRow("more than six lines") << saved + "\x96\x97\r\nextra\r\n"
                                             << "long.num"
                                             << "" << true << john;
        QTest::newRow("lower-case names become capitals")
            << EncodeSavedReading({"anna", "", "lee", "May", "5", "1990"}) << "lower.num"
            << "" << true << QStringList{"ANNA", "", "LEE", "May", "5", "1990"};
        QTest::newRow("month in lower case") << EncodeSavedReading({"ANNA", "", "LEE", "july", "5", "1990"}) << "m1.num"
                                             << "" << true << QStringList{"ANNA", "", "LEE", "July", "5", "1990"};
        QTest::newRow("month as a number") << EncodeSavedReading({"ANNA", "", "LEE", "12", "5", "1990"}) << "m2.num"
                                           << "" << true << QStringList{"ANNA", "", "LEE", "December", "5", "1990"};
        QTest::newRow("a month that is none leaves the list")
            << EncodeSavedReading({"ANNA", "", "LEE", "Smarch", "5", "1990"}) << "m3.num"
            << "" << true << QStringList{"ANNA", "", "LEE", "January", "5", "1990"};
        QTest::newRow("a day that is no number leaves the list")
            << EncodeSavedReading({"ANNA", "", "LEE", "May", "5th", "1990"}) << "d.num"
            << "" << true << QStringList{"ANNA", "", "LEE", "May", "1", "1990"};
        // 31 April is refused with the date message. The controls still show what the file held.
        QTest::newRow("31 April from a hand-made file")
            << EncodeSavedReading({"A", "", "B", "April", "31", "1990"}) << "april.num"
            << "Please Enter Correct Date Or Month !" << false << QStringList{"A", "", "B", "April", "31", "1990"};
    }
    void openSavedReading()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, fileName);
        QFETCH(QString, message);
        QFETCH(bool, readingShown);
        QFETCH(QStringList, controls);
        Road road;
        const QString path = road.p->tempPath(fileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        road.p->openPaths.enqueue(path);

        child<QPushButton>(road.entry, "cmdOpen")->click();

        // value(0) yields an empty dialog when none was recorded, so a missing dialog fails the
        // comparison instead of indexing out of range.
        QCOMPARE(road.p->dialogs.value(0).title, QStringLiteral("Select the source file"));
        QCOMPARE(road.p->dialogs.value(0).filter, QStringLiteral("Velor Reading (*.num)"));
        QCOMPARE(road.p->messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (message == QLatin1String("Please Check The File."))
            QCOMPARE(road.p->messages[0].kind, FakePlatform::Message::Error);
        QCOMPARE(bool(road.calculator.readingWindow()), readingShown);
        // The entry form is hidden exactly when the reading window is shown.
        QCOMPARE(road.entry->isHidden(), readingShown);
        const QStringList seen = road.controls();
        QCOMPARE(seen, controls);
        if (readingShown)
            QCOMPARE(road.calculator.person(),
                     Person(controls[0], controls[1], controls[2], controls[4], controls[3], controls[5]));
    }

    // A reading saved and opened again has the very numbers it had, and
    // every line of its document but the first (which shows the names as
    // they were typed, spaces and all): through the entry form, Next, Save
    // in the comprehensive document, Back, Open.
    void savedReadingReopensToTheSameNumbers_data()
    {
        QTest::addColumn<QStringList>("names"); // first, middle, last, as typed
        QTest::addColumn<QString>("month");
        // A pinned number checks exact values. Comparing the numbers before and after alone would
        // not catch a count that is wrong the same way on both sides.
        QTest::addColumn<int>("pinned"); // a number whose values are known, or -1
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("spaces at the ends")
            << QStringList{" JOHN", " LEE ", "SMITH  "} << "July" << int(NumberId::Balance) << QList<int>{5};
        QTest::newRow("a leading space is no initial")
            << QStringList{" JOHN", "", "SMITH"} << "July" << int(NumberId::Balance) << QList<int>{2};
        QTest::newRow("marks") << QStringList{QStringLiteral("JOS\u00c9"), QStringLiteral("\u00d8RJAN"),
                                              QStringLiteral("STRA\u00dfE")}
                               << "March" << -1 << QList<int>{};
        QTest::newRow("another script") << QStringList{QStringLiteral("ANNA \u041f\u0415\u0422"), "", "SMITH"} << "July"
                                        << int(NumberId::PlanesOfExpression) << QList<int>{38, 7, 23, 0};
        QTest::newRow("lower case") << QStringList{"mary", "ann", "o'neil-smith"} << "October" << -1 << QList<int>{};
        QTest::newRow("lower case of another script") << QStringList{QStringLiteral("\u0438\u0432\u0430\u043d JOHN"),
                                                                     QStringLiteral("\u03b6\u03c9\u03ae"), "SMITH"}
                                                      << "December" << -1 << QList<int>{};
        QTest::newRow("beyond the basic plane")
            << QStringList{QStringLiteral("ANNA \U0001d538\U0001F600"), "", "LEE"} << "May" << -1 << QList<int>{};
        // The middle name is the alphabet twice plus eight letters, 26 × 2 + 8 = 60 letters.
        QTest::newRow("sixty letters") << QStringList{"MARIA",
                                                      QString("ABCDEFGHIJKLMNOPQRSTUVWXYZ").repeated(2) + "ABCDEFGH",
                                                      "SMITH"}
                                       << "February" << -1 << QList<int>{};
    }
    void savedReadingReopensToTheSameNumbers()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, month);
        QFETCH(int, pinned);
        QFETCH(QList<int>, values);
        Road road;
        road.enter(names[0], names[1], names[2], month, "14", "1985");
        road.next();
        const Person typed = road.calculator.person();
        // The numbers are computed directly from the typed person on the fake platform's today,
        // the same day as the reopened run uses.
        const Reading before = calculate(typed, road.p->today());
        const QString path = road.p->tempPath("reading.num");
        road.p->savePaths.enqueue(path);
        const QStringList shown =
            road.comprehensive([](QWidget *modal) { child<QPushButton>(modal, "cmdSave")->click(); });
        QVERIFY(road.p->messages.isEmpty());

        // Back returns to the entry form, whose Open loads the file just saved.
        child<QPushButton>(road.calculator.readingWindow(), "cmdBack")->click();
        road.p->openPaths.enqueue(path);
        child<QPushButton>(road.entry, "cmdOpen")->click();
        QVERIFY(road.calculator.readingWindow());
        const Person opened = road.calculator.person();
        const Reading after = calculate(opened, road.p->today());
        const QStringList reopened = road.comprehensive();
        QVERIFY(road.p->messages.isEmpty());

        // Names and birth date must match field by field, and all numbers or errors must match in
        // table order.
        for (const Person::Name name : {Person::First, Person::Middle, Person::Last})
            QCOMPARE(opened.name(name), typed.name(name));
        QCOMPARE(opened.BirthDate(), typed.BirthDate());
        QCOMPARE(numbersOf(after), numbersOf(before));
        // The first line shows the names as typed, so it is left out of this comparison.
        QCOMPARE(reopened.mid(1), shown.mid(1));
        if (pinned >= 0)
            QCOMPARE(after.values(NumberId(pinned)), values);
    }

    // A hand-made reading in lower case is read as the same names typed: its
    // numbers count every letter, and the comprehensive reading runs through
    // without a message.
    void lowerCaseSavedReadingCounts()
    {
        Road road;
        const QString path = road.p->tempPath("lower.num");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(EncodeSavedReading({"thomas", "cruise", "mapother", "July", "3", "1962"}));
        file.close();
        road.p->openPaths.enqueue(path);
        child<QPushButton>(road.entry, "cmdOpen")->click();
        QVERIFY(road.calculator.readingWindow());
        const QStringList lines = road.comprehensive();
        QVERIFY(road.p->messages.isEmpty());
        // These two lines contain the numbers the test expects from the lower-case file once it is
        // read as capitals.
        QVERIFY(lines.contains(QStringLiteral("B:teal|Your Destiny Number is: 4")));
        QVERIFY(lines.contains(QStringLiteral("B:teal|Your Maturity Number is: 5")));
    }

    void openCancelledDoesNothing()
    {
        Road road;
        // No open path is queued here. The click must leave no message and open no reading.
        child<QPushButton>(road.entry, "cmdOpen")->click();
        QVERIFY(road.p->messages.isEmpty());
        QVERIFY(!road.calculator.readingWindow());
    }

    // A file far larger than any saved reading is read only up to a small
    // fixed total: its second line, 64 MiB in, is never reached.
    void hugeBinaryFileIsReadBounded()
    {
        PlatformScope p;
        const QString path = p->tempPath("huge.num");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 64 MiB without a line break, then binary noise.
        const QByteArray chunk(1 << 20, '\x99');
        // 64 chunks of 1 MiB each, so the first line break lies 64 MiB into the file.
        for (int i = 0; i < 64; ++i)
            file.write(chunk);
        file.write(QByteArray("\0\1\2\r\n\xff\xfe", 7));
        file.close();
        const std::optional<QStringList> fields = ReadSavedReading(path);
        QVERIFY(fields);
        QCOMPARE(fields->size(), 6);
        // The first field is cut at 4096 characters. The other five come back empty because
        // reading stops at the byte bound before any line break.
        QCOMPARE(fields->at(0), QString(4096, QLatin1Char('D')));
        for (int i = 1; i < 6; ++i)
            QCOMPARE(fields->at(i), QString());
    }

    void longLinesAreCut()
    {
        PlatformScope p;
        const QString path = p->tempPath("long.num");
        // 5000 bytes of 0x96 ('A' after the shift), then a line holding 0x96 0x97 ("AB").
        writeBytes(path, QByteArray(5000, '\x96') + "\r\n\x96\x97\r\n");
        // The long line is cut at 4096, and the rest of it up to its line break is skipped. The
        // next line is still read as its own field.
        QCOMPARE(ReadSavedReading(path).value_or(QStringList()),
                 (QStringList{QString(4096, QLatin1Char('A')), "AB", "", "", "", ""}));
    }

    // Only a regular file is opened as a saved reading: a named pipe (which
    // would wait for a writer for ever), a device (which never ends) or a
    // folder named like a reading is refused at once.
    void openRefusesWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("endless device") << "device";
        QTest::newRow("folder") << "folder";
    }
    void openRefusesWhatIsNotAFile()
    {
        QFETCH(QString, kind);
        Road road;
        const QString path = road.p->tempPath("reading.num");
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "device")
            QVERIFY(QFile::link("/dev/zero", path));
        else
            QVERIFY(QDir().mkpath(path));
        // Should the pipe be opened all the same, a writer comes by once
        // the click has taken long enough, so that the test fails instead
        // of waiting for ever; otherwise it leaves as soon as the click
        // returns.
        QSemaphore clicked;
        std::atomic<bool> rescued = false;
        std::unique_ptr<QThread> rescue;
        if (kind == "fifo") {
            // Waits up to 10 seconds for the click to finish. If the click is still running, it
            // opens the pipe's write end without blocking, which lets a reader stuck opening the
            // pipe continue, and marks the test as rescued. The path is captured by value for the
            // thread.
            rescue.reset(QThread::create([&clicked, &rescued, path] {
                if (clicked.tryAcquire(1, 10000))
                    return;
                rescued = true;
                const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }));
            rescue->start();
        }
        road.p->openPaths.enqueue(path);
        child<QPushButton>(road.entry, "cmdOpen")->click();
        if (rescue) {
            // Releasing after the click lets the thread return at once, and wait() joins it before
            // the flag is read.
            clicked.release();
            rescue->wait();
            QVERIFY2(!rescued, "the named pipe was opened");
        }
        QCOMPARE(road.p->messageTexts(), QStringList{"Please Check The File."});
        QCOMPARE(road.p->messages[0].kind, FakePlatform::Message::Error);
        QVERIFY(!road.calculator.readingWindow());
        QVERIFY(!road.entry->isHidden());
        // The first name stays empty, so nothing was loaded from the refused path.
        QCOMPARE(child<QLineEdit>(road.entry, "txtFirstName")->text(), QString());
    }

    // A calculation that fails part way through the comprehensive reading
    // leaves nothing of that run behind: the next reading starts on an
    // empty document.
    void failedComprehensiveLeavesNoDocument()
    {
        Road road;
        // Nine letters times 3,700 pass the largest number a calculation holds.
        road.enter(QString(3700, QLatin1Char('I')), "", "SMITH", "May", "5", "1950");
        ReadingWindow *form = road.next();
        child<QPushButton>(form, "cmdComprehensiveReading")->click();
        // The failure is reported as error 6, Overflow, and the document box is left empty.
        QCOMPARE(road.p->messageTexts(), QStringList{"Error 6: Overflow"});
        QCOMPARE(child<QTextEdit>(road.calculator.readingDocumentWindow(), "RTB")->toPlainText(), QString());

        // With a short first name the same form gives a valid reading. Its document must hold one
        // header and none of the failed run's letters.
        child<QLineEdit>(road.entry, "txtFirstName")->setText("JOHN");
        road.next();
        const QStringList lines = road.comprehensive();
        QCOMPARE(lines.value(0), QStringLiteral("-:default|Name: JOHN  SMITH"));
        QCOMPARE(lines.count(QStringLiteral("-:default|Name: JOHN  SMITH")), 1);
        QVERIFY(!lines.join('\n').contains(QStringLiteral("IIIIIIII")));
    }
};

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
