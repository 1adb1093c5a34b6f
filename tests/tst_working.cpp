// The working behind every number ("How it was calculated"): recorded by the
// model as it computes, shown by the reading form when asked, and carried by
// velor-reading's JSON. Also the reading form's numbers for one person after
// another.
#include "numerology/reading.h"
#include "platform/core_platform.h"
#include "shell/calculator.h"
#include "shell/entry_window.h"
#include "shell/reading_form_table.h"
#include "shell/reading_window.h"
#include "support/fake_platform.h"
#include "support/helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>
#include <algorithm>

using namespace velor;
using namespace velor::test;

namespace
{

// Takes the month before the day, with day and year as numbers, and stores them as text in the
// Person's day, month, year order; person("ANN", "", "LEE", "May", 5, 1990) holds "5", "May",
// "1990".
Person person(const QString &first, const QString &middle, const QString &last, const QString &month, int day, int year)
{
    return {first, middle, last, QString::number(day), month, QString::number(year)};
}

// Clicks a reading-form button and returns the single-reading window's
// plain lines.
QStringList single(ReadingWindow *form, const QString &button)
{
    // The report is read before cmdBack is clicked, so the lines are copied while its text box
    // still exists; clicking cmdBack leaves the report, and the same form is used for the next
    // button, as numbersFollowThePersonOnTheForm does five times in a row.
    QStringList lines;
    withModal([&] { child<QPushButton>(form, button)->click(); },
              [&](QWidget *modal) {
                  lines = plainLines(*child<QTextEdit>(modal, "RTB")->document());
                  child<QPushButton>(modal, "cmdBack")->click();
              });
    return lines;
}

QStringList comprehensive(ReadingWindow *form)
{
    QStringList lines;
    // Unlike single, this clicks nothing in the report window; it only copies its lines.
    withModal([&] { child<QPushButton>(form, "cmdComprehensiveReading")->click(); },
              [&](QWidget *modal) { lines = plainLines(*child<QTextEdit>(modal, "RTB")->document()); });
    return lines;
}

ReadingWindow *enter(Calculator &calculator, const QString &first, const QString &middle, const QString &last,
                     const QString &month, const QString &day, const QString &year)
{
    // Takes the fields in the entry window's order, month before day, which is not the Person
    // order, then clicks cmdNext and hands back whatever reading window the calculator then holds.
    EntryWindow *entry = calculator.entryWindow();
    fillEntry(entry, {first, middle, last, month, day, year});
    child<QPushButton>(entry, "cmdNext")->click();
    return calculator.readingWindow();
}

// A language in which every text of the working is marked: «text».
class MarkedWorking : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Any context other than "Working" gets an empty result, which Qt takes as no translation,
        // so those texts keep their source wording and only the working's texts gain marks, e.g.
        // "Destiny: %1" becomes «Destiny: %1».
        if (qstrcmp(context, "Working") != 0)
            return {};
        return QStringLiteral("\u00ab") + QString::fromUtf8(source) + QStringLiteral("\u00bb");
    }
    // A QTranslator with no file loaded reports itself empty; this one loads none, so it reports
    // content.
    bool isEmpty() const override { return false; }
};

} // namespace

// Each slot that opens windows builds its own PlatformScope and Calculator, so no window or
// setting passes from one test to the next.
class TestWorking : public QObject
{
    Q_OBJECT
private slots:
    // For many people, every number's working has lines, names no error, and
    // ends with the values the model holds.
    void workingEndsWithTheValues()
    {
        // The names include a hyphen, an apostrophe, accented letters, two-letter names and names
        // with no A, E, I, O or U, so every working meets these cases.
        const QStringList names = {"ANNA", "JOHN", "MARY-ANN", "BRYN", "ZOË", "O'NEIL", "THOMAS", "YVETTE",
                                   "LYNN", "KIM",  "STRASSE",  "DI",   "IVY", "ÉMILE",  "QUINN",  "XU"};
        const QStringList months = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
        // A fixed seed gives the same 40 people and dates on every run, so a failure can be
        // repeated.
        QRandomGenerator random(20261213);
        for (int n = 0; n < 40; ++n) {
            // The middle name is empty when n is a multiple of three and otherwise taken from the
            // list in turn; days run 1 to 28 so every month accepts them, years 1900 to 2050.
            const Person p = person(names[random.bounded(names.size())], n % 3 ? names[n % names.size()] : "",
                                    names[random.bounded(names.size())], months[random.bounded(12)],
                                    1 + random.bounded(28), 1900 + random.bounded(151));
            // The reading date runs from 2000 to 2059, again with days 1 to 28.
            const QDate today(2000 + random.bounded(60), 1 + random.bounded(12), 1 + random.bounded(28));
            const Reading reading = calculate(p, today);
            for (const NumberInfo &info : numberTable()) {
                const QStringList working = reading.workingOf(info.id);
                QVERIFY2(!reading.error(info.id), qPrintable(p.JoinedName()));
                QVERIFY(working.size() >= 2);
                QStringList values;
                for (const int value : reading.values(info.id))
                    values.append(QString::number(value));
                // The last line is the number's name and its values, e.g. "Planes of Expression:
                // 50, 50, 0, 0", or "none" when the model holds no value.
                QCOMPARE(working.last(), QLatin1String(info.name) + ": " +
                                             (values.isEmpty() ? QStringLiteral("none") : values.join(", ")));
                // The model without its working holds the same numbers.
                QCOMPARE(calculate(p, today, false).values(info.id), reading.values(info.id));
            }
        }
    }

    // Workings compared line by line with the same numbers worked by hand.
    // Every line of the working comes from a text in the user's language:
    // with each text marked, each line holds a mark, for names and dates of
    // every kind, a failed number's line included; the counts go into
    // their texts (%n).
    void everyLineSpeaksTheUsersLanguage()
    {
        MarkedWorking marked;
        // Installed only for this test and removed before any comparison, because a failing
        // QCOMPARE returns at once and would otherwise leave every later test translated.
        QCoreApplication::installTranslator(&marked);
        QStringList unmarked;
        QStringList lines;
        for (const Person &p :
             {Person("JOHN", "", "SMITH", "14", "July", "1985"), Person("JOS\u00c9", "ANN", "O'NEIL", "29", 2, "2000"),
              Person("BRYN", "", "GLYNN", "9", 11, "1993"), Person("AIA", "", "OUE", "1", "January", "2050"),
              Person("-ANN", "", "'LEE", "31", 12, "1999"), Person("ZELDA", "Q", "XU", "3x", "Smarch", "19 85"),
              Person(QString(3700, QLatin1Char('I')), "", "SMITH", "5", 5, "1950")}) {
            // Among the people are a malformed day, month and year, months given as numbers and a
            // 3700-letter first name, so failed numbers and long inputs produce lines too.
            const Reading reading = calculate(p, QDate(2026, 7, 2));
            for (qsizetype i = 0; i < reading.working.size(); ++i) {
                const QString line = reading.working.at(i).toString();
                lines.append(line);
                // One mark is enough, so a line joined from several texts passes if any of them is
                // marked.
                if (!line.contains(QStringLiteral("\u00ab")))
                    unmarked.append(line);
            }
        }
        QCoreApplication::removeTranslator(&marked);
        QCOMPARE(unmarked, QStringList());
        // The mark encloses the count, so the number was put into the text after it was
        // translated, as %n requires.
        QVERIFY(lines.contains(QStringLiteral("\u00ab9 characters in the name\u00bb")));
        // The error line comes from one of the malformed dates and must be translated like every
        // other line.
        QVERIFY(lines.contains(QStringLiteral("\u00abError 13: Type mismatch\u00bb")));
    }

    void handWorked_data()
    {
        // Each person is a list in entry order: first, middle, last, month, day, year.
        QTest::addColumn<QVariant>("who");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("lines");
        // Each name's letters are summed, the names' sums are added, and the total is reduced
        // digit by digit until one digit remains: 94 gives 13, then 4.
        QTest::newRow("Destiny of THOMAS CRUISE MAPOTHER")
            << QVariant::fromValue(QStringList{"THOMAS", "CRUISE", "MAPOTHER", "July", "3", "1962"})
            << int(NumberId::Destiny)
            << QStringList{"Every letter of the names, vowels and consonants alike:",
                           "THOMAS: T 2 + H 8 + O 6 + M 4 + A 1 + S 1 = 22",
                           "CRUISE: C 3 + R 9 + U 3 + I 9 + S 1 + E 5 = 30",
                           "MAPOTHER: M 4 + A 1 + P 7 + O 6 + T 2 + H 8 + E 5 + R 9 = 42",
                           "Total: 22 + 30 + 42 = 94",
                           "94: digits 9 + 4 = 13",
                           "13: 1 + 3 = 4",
                           "Destiny: 4"};
        // November's 11 counts 2 and 1960 reduces to 7; the sum 2 + 2 + 7 = 11 is a master number
        // and stays 11 instead of becoming 2.
        QTest::newRow("Life Path 11 kept, 2 November 1960")
            << QVariant::fromValue(QStringList{"HELEN", "ROSE", "BAKER", "November", "2", "1960"})
            << int(NumberId::LifePath)
            << QStringList{"Day 2, month November, year 1960",
                           "November counts 2",
                           "1960: digits 1 + 9 + 6 + 0 = 16",
                           "16: 1 + 6 = 7",
                           "Day, month and year: 2 + 2 + 7 = 11",
                           "11 is a master number and is kept",
                           "Life Path: 11"};
        // Each plane's share is its letters times 100 over all the name's characters: 3 of 6 gives
        // 50%, rated against that plane's own Average and Strong thresholds.
        QTest::newRow("Planes of ADA LEE")
            << QVariant::fromValue(QStringList{"ADA", "LEE", "", "July", "3", "1962"})
            << int(NumberId::PlanesOfExpression)
            << QStringList{
                   "6 characters in the name",
                   "Mental (A G H J L N P): A A L, 3 x 100 / 6 = 50%, Strong (Average from 26%, Strong from 33%)",
                   "Physical (D E M W): D E E, 3 x 100 / 6 = 50%, Strong (Average from 18%, Strong from 24%)",
                   "Emotional (B I O R S T X Z): none, 0 x 100 / 6 = 0%, Weak (Average from 21%, Strong from "
                   "35%)",
                   "Intuitive (C F K Q U V Y): none, 0 x 100 / 6 = 0%, Weak (Average from 12%, Strong from "
                   "18%)",
                   "No plane stands above the three others",
                   "Planes of Expression: 50, 50, 0, 0"};
        // With no A, E, I, O or U in any name, both Ys count as vowels.
        QTest::newRow("Soul Urge of BRYN GLYNN: Y stands in")
            << QVariant::fromValue(QStringList{"BRYN", "", "GLYNN", "February", "9", "2000"}) << int(NumberId::SoulUrge)
            << QStringList{"No A, E, I, O or U in the name, so Y counts as the vowel: Y 7 + Y 7 = 14",
                           "14: digits 1 + 4 = 5", "Soul Urge: 5"};
        // The accented letter is counted as its base letter, and the working says so before
        // summing.
        QTest::newRow("Destiny of JOSÉ: the mark is noted")
            << QVariant::fromValue(QStringList{"JOSÉ", "", "", "May", "5", "1990"}) << int(NumberId::Destiny)
            << QStringList{"Every letter of the names, vowels and consonants alike:",
                           "Letters with marks count as their base letters: JOSÉ is counted as JOSE",
                           "JOSÉ: J 1 + O 6 + S 1 + E 5 = 13", "13: digits 1 + 3 = 4", "Destiny: 4"};
    }
    void handWorked()
    {
        QFETCH(QVariant, who);
        QFETCH(int, number);
        QFETCH(QStringList, lines);
        const QStringList w = who.toStringList();
        // Positions 3 and 4 are swapped to turn entry order into the Person's day, month order.
        const Reading reading = calculate(Person{w[0], w[1], w[2], w[4], w[3], w[5]}, QDate(2026, 7, 2));
        // The whole list is compared, so any extra, missing or reordered line fails.
        QCOMPARE(reading.workingOf(NumberId(number)), lines);
    }

    // The box adds "How it was calculated" to single and comprehensive
    // reports; off, the reports read exactly as before; the choice is kept.
    void showWorkingBox()
    {
        PlatformScope p;
        Calculator calculator;
        calculator.start();
        ReadingWindow *form = enter(calculator, "JOHN", "", "SMITH", "July", "14", "1985");
        QCheckBox *box = child<QCheckBox>(form, "chkShowWorking");
        // The box starts unchecked, so the reports first come out without working.
        QVERIFY(!box->isChecked());
        const QStringList plain = single(form, "cmdDestiny");
        QVERIFY(!plain.contains("How it was calculated"));
        // Kept to check that unchecking the box gives back exactly this text.
        const QStringList plainDocument = comprehensive(form);

        box->setChecked(true);
        const QStringList worked = single(form, "cmdDestiny");
        const qsizetype at = worked.indexOf("How it was calculated");
        // Greater than zero: the heading never opens the report.
        QVERIFY(at > 0);
        // After the explanation, before the interpretation.
        QVERIFY(worked.value(at - 2).startsWith("This number describes your vibration"));
        // The working follows straight after its heading.
        QCOMPARE(worked.value(at + 1), QStringLiteral("Every letter of the names, vowels and consonants alike:"));
        QVERIFY(worked.contains("Destiny: 8"));
        const QStringList workedDocument = comprehensive(form);
        // One heading for each number in the comprehensive reading.
        QCOMPARE(workedDocument.count("How it was calculated"), kNumberCount);
        // The choice is stored under Reading/ShowWorking when the box is checked.
        QCOMPARE(p->settings()->value("Reading/ShowWorking").toBool(), true);

        box->setChecked(false);
        // Unchecking restores both reports line for line.
        QCOMPARE(single(form, "cmdDestiny"), plain);
        QCOMPARE(comprehensive(form), plainDocument);
    }

    // Every number's button on the real reading form is enabled and opens
    // its report, captioned and headed as the table of numbers says.
    // The reading form's table: every number has a button, each button and
    // label is listed once, the buttons fill the places of the grid, and the
    // labels start from the captions the form has always had.
    void readingFormTableIsConsistent()
    {
        QSet<QString> buttons;
        QSet<int> places, ids;
        for (const NumberButton &info : numberButtons()) {
            buttons.insert(QLatin1String(info.objectName));
            places.insert(info.place);
            ids.insert(indexOf(info.id));
            // numberButton(id) must hand back the very entry in the table, compared by address.
            QCOMPARE(&numberButton(info.id), &info);
        }
        // A name or id listed twice would leave the set smaller than kNumberCount.
        QCOMPARE(buttons.size(), kNumberCount);
        QCOMPARE(ids.size(), kNumberCount);
        // Every place of the grid from the first on is taken.
        QCOMPARE(places.size(), kNumberCount);
        QCOMPARE(*std::min_element(places.begin(), places.end()), 0);
        QCOMPARE(*std::max_element(places.begin(), places.end()), kNumberCount - 1);
        QSet<QString> labels;
        for (int i = 0; i < kLabelCount; ++i) {
            // Each label's place in the table equals its id's index, so the table is ordered by
            // id.
            QCOMPARE(indexOf(resultLabels()[size_t(i)].id), i);
            labels.insert(QLatin1String(resultLabels()[size_t(i)].objectName));
        }
        QCOMPARE(labels.size(), kLabelCount);
        QCOMPARE(QLatin1String(resultLabel(LabelId::Balance).caption), QLatin1String("Balanc Number"));
        QCOMPARE(QLatin1String(resultLabel(LabelId::LifePath).objectName), QLatin1String("lblLifePath"));
    }

    void everyButtonOpensItsReport_data()
    {
        QTest::addColumn<int>("number");
        // One row per button, named after its object name.
        for (const NumberButton &info : numberButtons())
            QTest::newRow(info.objectName) << indexOf(info.id);
    }
    void everyButtonOpensItsReport()
    {
        QFETCH(int, number);
        const NumberButton &info = numberButton(NumberId(number));
        PlatformScope p;
        Calculator calculator;
        calculator.start();
        ReadingWindow *form = enter(calculator, "JOHN", "LEE", "SMITH", "July", "14", "1985");
        QPushButton *button = child<QPushButton>(form, QLatin1String(info.objectName));
        QVERIFY(button->isEnabled());
        // The caption, with its mnemonic where it has one.
        QCOMPARE(button->text().remove('&'), QLatin1String(info.caption));
        const QStringList lines = single(form, QLatin1String(info.objectName));
        QVERIFY(lines.size() > 4);
        QVERIFY(lines.contains("Report Generated By Velor Numerology"));
        // Opening the report must raise no message through the platform.
        QVERIFY(p->messages.isEmpty());
    }

    // Person A's numbers never leak into person B's: each button shows B's
    // own, the same as B's comprehensive reading.
    void numbersFollowThePersonOnTheForm()
    {
        PlatformScope p;
        Calculator calculator;
        calculator.start();
        ReadingWindow *form = enter(calculator, "DI", "", "LEE", "July", "15", "1985");
        // The first person's reports are opened so that any value they leave behind would show up
        // in the second person's.
        for (const char *button : {"cmdLifePath", "cmdDestiny", "cmdSoulUrge", "cmdInnerDreams", "cmdBirthDay"})
            single(form, button);
        child<QPushButton>(form, "cmdBack")->click();
        // QTRY_VERIFY waits until the calculator holds no reading window before the next person is
        // entered.
        QTRY_VERIFY(!calculator.readingWindow());
        form = enter(calculator, "JOHN", "", "SMITH", "December", "29", "1999");
        // The first line of each report holds its number.
        const QString hp = single(form, "cmdHPBridgeNumber").value(0);
        const QString le = single(form, "cmdLEBidgeNumber").value(0);
        const QString debt = single(form, "cmdKarmicDebtNumbers").value(0);
        const QStringList document = comprehensive(form);
        QVERIFY(document.contains(hp));
        QVERIFY(document.contains(le));
        QVERIFY(document.contains(debt));
        // The second person is worked out on its own with the platform's fixed date, and the
        // form's reports and label must agree with it.
        const Reading b = calculate({"JOHN", "", "SMITH", "29", "December", "1999"}, p->fixedToday);
        QCOMPARE(hp, "Your H/P Bridge Number is: " + QString::number(b.hpBridge));
        QCOMPARE(le, "Your L/E Bridge Number is: " + QString::number(b.leBridge));
        QCOMPARE(debt, "Karmic Debt Number: " + QString::number(b.karmicDebt));
        QCOMPARE(child<QLabel>(form, "lblHPBridgeNumber")->text(), QString::number(b.hpBridge));
    }

    // velor-reading's JSON: schema 2, 22 numbers in their order, integer
    // values, a working for each.
    void jsonNumbers()
    {
        QProcess process;
        process.start(QCoreApplication::applicationDirPath() + "/velor-reading",
                      {"--first", "ANNA", "--last", "LEE", "--month", "March", "--day", "5", "--year", "2001",
                       "--today", "2026-12-13", "--format", "json"});
        // Waits up to 60 seconds for the tool to finish.
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QJsonObject json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
        QCOMPARE(json.value("schema").toInt(), 2);
        QVERIFY(json.value("labels").isObject());
        QVERIFY(json.value("document").isString());
        const QJsonArray numbers = json.value("numbers").toArray();
        const QStringList ids = {"life-path",
                                 "destiny",
                                 "soul-urge",
                                 "inner-dreams",
                                 "birthday",
                                 "challenges",
                                 "personal-year",
                                 "personal-month",
                                 "personal-day",
                                 "life-path-periods",
                                 "maturity",
                                 "essence",
                                 "planes-of-expression",
                                 "pinnacles",
                                 "hidden-passion",
                                 "karmic-lessons",
                                 "balance",
                                 "karmic-debt",
                                 "subconscious-self",
                                 "le-bridge",
                                 "hp-bridge",
                                 "rational-thought"};
        QCOMPARE(numbers.size(), ids.size());
        for (int i = 0; i < numbers.size(); ++i) {
            const QJsonObject number = numbers[i].toObject();
            QCOMPARE(number.value("id").toString(), ids[i]);
            QVERIFY(!number.value("name").toString().isEmpty());
            // Every value must be a whole number: 7.0 passes, 7.5 does not.
            for (const QJsonValue value : number.value("values").toArray())
                QVERIFY(value.isDouble() && value.toDouble() == double(value.toInt()));
            const QJsonArray working = number.value("working").toArray();
            QVERIFY(!working.isEmpty());
            // The working's last line starts with the number's name and ": ", as in the model's
            // own working.
            QVERIFY(working.last().toString().startsWith(number.value("name").toString() + ": "));
        }
        // Destiny's 25 reduces to 2 + 5 = 7, and only 7 is a value; 25 appears only in the
        // working.
        QCOMPARE(numbers[1].toObject().value("values").toArray(), QJsonArray{7}); // Destiny of ANNA LEE: 25, 7
        QCOMPARE(numbers[5].toObject().value("values").toArray().size(), 4);      // four Challenges
        QCOMPARE(numbers[12].toObject().value("values").toArray().size(), 4);     // four plane percentages
    }

    // --working adds the sub-sections to the text.
    void commandLineWorking()
    {
        QProcess process;
        process.start(QCoreApplication::applicationDirPath() + "/velor-reading",
                      {"--first", "ANNA", "--last", "LEE", "--month", "March", "--day", "5", "--year", "2001",
                       "--today", "2026-12-13", "--working"});
        QVERIFY(process.waitForFinished(60000));
        // --working writes one heading per number, counted in the raw output.
        QCOMPARE(process.readAllStandardOutput().count("How it was calculated"), kNumberCount);
    }
};

// QTEST_MAIN builds the application and runs each private slot in turn.
QTEST_MAIN(TestWorking)
#include "tst_working.moc"
