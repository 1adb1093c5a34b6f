#include "numerology/errors.h"
#include "numerology/number_table.h"
#include "numerology/primitives.h"
#include "numerology/profile.h"

#include <QSet>
#include <QTest>

using namespace velor;

class TestPrimitives : public QObject
{
    Q_OBJECT
private slots:
    void letterValue_data()
    {
        QTest::addColumn<QChar>("c");
        QTest::addColumn<int>("value");
        QTest::newRow("A") << QChar('A') << 1;
        QTest::newRow("J") << QChar('J') << 1;
        QTest::newRow("S") << QChar('S') << 1;
        QTest::newRow("I") << QChar('I') << 9;
        QTest::newRow("R") << QChar('R') << 9;
        QTest::newRow("Y") << QChar('Y') << 7;
        QTest::newRow("Z") << QChar('Z') << 8;
        QTest::newRow("lower-case a") << QChar('a') << 0;
        QTest::newRow("digit 1") << QChar('1') << 0;
        QTest::newRow("space") << QChar(' ') << 0;
        QTest::newRow("hyphen") << QChar('-') << 0;
        QTest::newRow("E acute") << QChar(0xC9) << 0;
    }
    void letterValue()
    {
        QFETCH(QChar, c);
        QFETCH(int, value);
        QCOMPARE(LetterValue(c), value);
    }

    void nameValue()
    {
        QCOMPARE(NameValue(QStringLiteral("Anna")), 1);
        QCOMPARE(NameValue(QStringLiteral("ANNA")), 12);
        QCOMPARE(NameValue(QString()), 0);
        QCOMPARE(NameValue(QStringLiteral("JO-ANN")), 1 + 6 + 1 + 5 + 5);
    }

    void reductions_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("reduceNumber");
        QTest::addColumn<int>("reduceDigits");
        QTest::addColumn<int>("reduceDigitsOnce");
        QTest::newRow("0") << 0 << 0 << 0 << 0;
        QTest::newRow("7") << 7 << 7 << 7 << 7;
        QTest::newRow("11") << 11 << 11 << 2 << 2;
        // The text "19" has the digit sum 10, which one step takes to 1 (as
        // Maturity reads Life Path 1 with Destiny 9); a digit sum of 19 gives 10.
        QTest::newRow("19") << 19 << 1 << 1 << 1;
        QTest::newRow("199") << 199 << 1 << 1 << 10;
        QTest::newRow("22") << 22 << 22 << 4 << 4;
        QTest::newRow("29") << 29 << 11 << 11 << 11;
        QTest::newRow("38") << 38 << 11 << 11 << 11;
        QTest::newRow("1999") << 1999 << 1 << 1 << 10;
        QTest::newRow("2999") << 2999 << 2 << 2 << 11;
        QTest::newRow("33 never survives") << 33 << 6 << 6 << 6;
    }
    void reductions()
    {
        QFETCH(int, input);
        QFETCH(int, reduceNumber);
        QFETCH(int, reduceDigits);
        QFETCH(int, reduceDigitsOnce);
        QCOMPARE(ReduceNumber(Number(input)), reduceNumber);
        QCOMPARE(ReduceDigits(QString::number(input)), reduceDigits);
        QCOMPARE(ReduceDigitsOnce(QString::number(input)), reduceDigitsOnce);
    }

    void monthNumber_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("number");
        const char *names[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
        const int values[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3};
        for (int i = 0; i < 12; ++i) {
            QTest::newRow(names[i]) << QString::fromLatin1(names[i]) << values[i];
            QTest::addRow("number text %d", i + 1) << QString::number(i + 1) << values[i];
        }
        QTest::newRow("lower-case october") << QStringLiteral("october") << 0;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("13") << QStringLiteral("13") << 0;
    }
    void monthNumber()
    {
        QFETCH(QString, month);
        QFETCH(int, number);
        QCOMPARE(MonthNumber(month), number);
    }

    void monthNameValueIgnoresNumberTexts()
    {
        QCOMPARE(MonthNameValue(QStringLiteral("October")), 1);
        QCOMPARE(MonthNameValue(QStringLiteral("12")), 0);
    }

    void checkedArithmetic()
    {
        QCOMPARE(add16(32000, 767), 32767);
        QCOMPARE(sub16(-32000, 768), -32768);
        try {
            add16(32767, 1);
            QFAIL("no overflow raised");
        } catch (const NumerologyError &e) {
            QCOMPARE(e.number(), 6);
            QCOMPARE(e.description(), QStringLiteral("Overflow"));
        }
        // 3,641 letters of value 9 pass 32767.
        QVERIFY_THROWS_EXCEPTION(NumerologyError, NameValue(QString(3641, QLatin1Char('I'))));
        QCOMPARE(NameValue(QString(3640, QLatin1Char('I'))), 32760);
    }

    void textConversion()
    {
        QCOMPARE(toNumber(QStringLiteral(" 7 ")), 7);
        QCOMPARE(toNumber(QStringLiteral("07")), 7);
        try {
            toNumber(QStringLiteral("seven"));
            QFAIL("no error raised");
        } catch (const NumerologyError &e) {
            QCOMPARE(e.number(), 13);
            QCOMPARE(e.description(), QStringLiteral("Type mismatch"));
        }
        QVERIFY_THROWS_EXCEPTION(NumerologyError, toNumber(QStringLiteral("40000")));
        QVERIFY_THROWS_EXCEPTION(NumerologyError, DigitSum(QStringLiteral("1a")));
    }

    void joinedName()
    {
        const PersonProfile person{QStringLiteral("JOHN "), QString(), QStringLiteral(" SMITH"), {}, {}, {}};
        QCOMPARE(person.JoinedName(), QStringLiteral("JOHNSMITH"));
        // Only spaces are removed: a pasted tab or no-break space is part of
        // the name (and counts in the length the planes are measured by).
        const PersonProfile pasted{QStringLiteral("JOHN\t"), QString(), QStringLiteral("\u00a0SMITH "), {}, {}, {}};
        QCOMPARE(pasted.JoinedName(), QStringLiteral("JOHN\t\u00a0SMITH"));
        QCOMPARE(TrimSpaces(QStringLiteral("   ")), QString());
    }

    // The table of numbers: ids and keys each listed once.
    void numberTableIsConsistent()
    {
        QSet<QString> keys;
        QSet<int> ids;
        for (const NumberInfo &info : numberTable()) {
            keys.insert(QLatin1String(info.key));
            ids.insert(indexOf(info.id));
            QCOMPARE(&numberInfo(info.id), &info);
        }
        QCOMPARE(keys.size(), kNumberCount);
        QCOMPARE(ids.size(), kNumberCount);
    }
};

QTEST_APPLESS_MAIN(TestPrimitives)
#include "tst_primitives.moc"
