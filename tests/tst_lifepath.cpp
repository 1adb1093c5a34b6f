#include "content/texts.h"
#include "support/helpers.h"
#include "support/session_fixture.h"

#include <QTest>

using namespace velor;
using namespace velor::test;

class TestLifePath : public QObject
{
    Q_OBJECT
private slots:
    void number_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("lifePath");
        QTest::addColumn<int>("daySum");
        QTest::newRow("29 December 1999") << "29"
                                          << "December"
                                          << "1999" << 6 << 11;
        QTest::newRow("14 July 1985") << "14"
                                      << "July"
                                      << "1985" << 8 << 5;
        QTest::newRow("9 February 2000") << "9"
                                         << "February"
                                         << "2000" << 4 << 9;
        QTest::newRow("31 October 2050") << "31"
                                         << "October"
                                         << "2050" << 3 << 4;
        QTest::newRow("5 March 2001 total 11") << "5"
                                               << "March"
                                               << "2001" << 11 << 5;
        QTest::newRow("9 September 1966 total 22") << "9"
                                                   << "September"
                                                   << "1966" << 22 << 9;
        QTest::newRow("lower-case december counts 0") << "29"
                                                      << "december"
                                                      << "1999" << 3 << 11;
        QTest::newRow("year 2999 gives 11") << "9"
                                            << "September"
                                            << "2999" << 2 << 9;
        QTest::newRow("19 counts 1") << "19"
                                     << "January"
                                     << "1900" << 3 << 10;
    }
    void number()
    {
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(int, lifePath);
        QFETCH(int, daySum);
        SessionFixture f;
        f.setPerson("JOHN", "", "SMITH", month, day, year);
        LifePath(f.session);
        QCOMPARE(f.session.state.LifePathResult, lifePath);
        QCOMPARE(f.session.state.LifePathDaySum, daySum);
        QCOMPARE(f.session.labels.text("lblLifePath"), QString::number(lifePath));
        QCOMPARE(f.single.shown, 1);
    }

    void everyListDateGivesAListedNumber()
    {
        SessionFixture f;
        f.session.CalculateOnly = true;
        const char *months[] = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
        for (int year = 1900; year <= 2050; ++year) {
            for (const char *month : months) {
                for (int day = 1; day <= 31; ++day) {
                    f.setPerson("A", "", "B", month, QString::number(day), QString::number(year));
                    LifePath(f.session);
                    const int n = f.session.state.LifePathResult;
                    QVERIFY2((n >= 1 && n <= 9) || n == 11 || n == 22, qPrintable(QString::number(n)));
                }
            }
        }
    }

    void calculateOnlyWritesNoBlock()
    {
        SessionFixture f;
        f.session.CalculateOnly = true;
        LifePath(f.session);
        QCOMPARE(f.session.labels.text("lblLifePath"), QStringLiteral("8"));
        QCOMPARE(f.session.state.LifePathResult, 8);
        QVERIFY(f.singleDocument.isEmpty());
        QCOMPARE(f.single.shown, 0);
    }

    // The block in both targets: bold teal, two line breaks after the
    // heading in either, the credit line and three empty lines.
    void block_data()
    {
        QTest::addColumn<bool>("comprehensive");
        QTest::newRow("single reading") << false;
        QTest::newRow("comprehensive document") << true;
    }
    void block()
    {
        QFETCH(bool, comprehensive);
        SessionFixture f;
        f.session.ComprehensiveMode = comprehensive;
        LifePath(f.session);
        const QTextDocument &doc = comprehensive ? f.comprehensiveDocument : f.singleDocument;
        const QString interpretation = content::text(QStringLiteral("LifePath"), 8);
        QVERIFY(interpretation.startsWith(QStringLiteral("You are very materialistic and are focused on")));
        const QStringList expected = {
            "B:teal|Your LifePath Number is: 8",
            "|",
            "B:teal|This is one of the most important numbers. Sometimes it is also called the Life Direction Number. "
            "This represents who you are at birth. It gives a broad outline of the various good and bad "
            "opportunities, struggles that you may have to face throughout your life.",
            "|",
            "B:teal|" + interpretation,
            "|",
            "B:teal|Report Generated By https://www.velor.example",
            "|",
            "|",
            "|",
        };
        // The document ends with the last break, so it has one more (empty) line.
        QCOMPARE(formattedLines(doc), expected + QStringList{"|"});
        QCOMPARE(f.single.shown, comprehensive ? 0 : 1);
        QCOMPARE(f.single.caption(), comprehensive ? QString() : QStringLiteral("LifePath Number"));
    }
};

QTEST_MAIN(TestLifePath)
#include "tst_lifepath.moc"
