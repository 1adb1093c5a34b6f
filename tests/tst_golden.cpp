// The readings of fifteen people, as velor-reading writes them and as the
// reading form's comprehensive reading shows them, against the expected
// outputs kept in tests/data/golden (made with make-goldens.sh there); and
// a reading in each language the program speaks besides English.
#include "shell/calculator.h"
#include "shell/entry_window.h"
#include "shell/reading_window.h"
#include "support/fake_platform.h"
#include "support/helpers.h"
#include "support/program_run.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace velor;
using namespace velor::test;

namespace
{

// The trailing slash lets each file name be appended directly, as in golden("overflow.status") or
// goldenFolder + "profiles.tsv".
const QString goldenFolder = QStringLiteral(VELOR_TEST_DATA "/golden/");

// The profiles whose readings are kept in other languages too (as
// make-goldens.sh's TRANSLATED), as NAME.LANGUAGE.text, .html and .json.
const QHash<QString, QStringList> Translated = {{QStringLiteral("munoz"), {QStringLiteral("es")}}};

// One row of profiles.tsv: name is the stem of that person's golden files and the rest go to
// velor-reading as arguments; today fixes the date the reading is made for, so the goldens do not
// change from day to day.
struct Profile {
    QString name, first, middle, last, month, day, year, today;
};

// A line that does not split into exactly eight tab-separated fields aborts the whole run through
// qFatal rather than failing one row.
QList<Profile> profiles()
{
    QFile file(goldenFolder + "profiles.tsv");
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read profiles.tsv");
    QList<Profile> result;
    // A file ending in a newline gives a last empty piece from split, which the isEmpty test skips
    // like a blank line.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList f = QString::fromUtf8(line).split('\t');
        if (f.size() != 8)
            qFatal("bad line in profiles.tsv");
        result.append({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
    }
    return result;
}

QByteArray golden(const QString &file)
{
    QFile f(goldenFolder + file);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing golden file %s", qPrintable(file));
    return f.readAll();
}

using Run = test::ProgramRun;

Run reading(const QStringList &arguments)
{
    return test::runProgram(test::toolPath(QStringLiteral("velor-reading")), arguments);
}

} // namespace

// Needed so that addColumn<Profile> and QFETCH can keep a Profile in a test's data table.
Q_DECLARE_METATYPE(Profile)

class TestGolden : public QObject
{
    Q_OBJECT
private slots:
    // Each profile gives three rows, one per format, plus three for each of its languages in
    // Translated; munoz thus gives six.
    void commandLine_data()
    {
        QTest::addColumn<Profile>("profile");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("language"); // empty: English
        for (const Profile &p : profiles()) {
            for (const char *format : {"text", "html", "json"})
                QTest::addRow("%s %s", qPrintable(p.name), format) << p << QString::fromLatin1(format) << QString();
            // value() of a name missing from Translated is an empty list, so most profiles get no
            // translated rows.
            for (const QString &language : Translated.value(p.name)) {
                for (const char *format : {"text", "html", "json"})
                    QTest::addRow("%s %s in %s", qPrintable(p.name), format, qPrintable(language))
                        << p << QString::fromLatin1(format) << language;
            }
        }
    }
    void commandLine()
    {
        QFETCH(Profile, profile);
        QFETCH(QString, format);
        QFETCH(QString, language);
        QStringList arguments{"--first", profile.first, "--middle", profile.middle, "--last", profile.last,
                              "--month", profile.month, "--day",    profile.day,    "--year", profile.year,
                              "--today", profile.today, "--format", format};
        if (!language.isEmpty())
            arguments << "--language" << language;
        const Run r = reading(arguments);
        QCOMPARE(r.status, 0);
        // English rows read NAME.FORMAT and translated rows NAME.LANGUAGE.FORMAT, for example
        // munoz.es.html.
        QCOMPARE(r.out, golden(profile.name + '.' + (language.isEmpty() ? QString() : language + '.') + format));
    }

    void overflowIsReported()
    {
        const Run r = reading({"--first", QString(3700, 'I'), "--last", "SMITH", "--month", "May", "--day", "5",
                               "--year", "1950", "--today", "2026-01-01"});
        // The status is compared with a newline after it, the form in which overflow.status keeps
        // it.
        QCOMPARE(QByteArray::number(r.status) + '\n', golden("overflow.status"));
        QCOMPARE(r.err, golden("overflow.stderr"));
        QVERIFY(r.out.isEmpty());
    }

    // The reading form's comprehensive document holds the same text.
    void readingForm_data()
    {
        QTest::addColumn<Profile>("profile");
        for (const Profile &p : profiles())
            QTest::newRow(qPrintable(p.name)) << p;
    }
    void readingForm()
    {
        QFETCH(Profile, profile);
        PlatformScope p;
        // The same date that --today gives the command line, so date-dependent numbers match the
        // golden text.
        p->fixedToday = QDate::fromString(profile.today, Qt::ISODate);
        Calculator calculator;
        calculator.start();
        EntryWindow *entry = calculator.entryWindow();
        fillEntry(entry, {profile.first, profile.middle, profile.last, profile.month, profile.day, profile.year});
        child<QPushButton>(entry, "cmdNext")->click();
        QVERIFY(calculator.readingWindow());
        QString text;
        // The first function opens the modal reading, and the second reads its text while it is
        // still open.
        withModal([&] { child<QPushButton>(calculator.readingWindow(), "cmdComprehensiveReading")->click(); },
                  [&](QWidget *modal) { text = child<QTextEdit>(modal, "RTB")->document()->toPlainText(); });
        QCOMPARE(text.toUtf8(), golden(profile.name + ".text"));
    }
};

QTEST_MAIN(TestGolden)
#include "tst_golden.moc"
