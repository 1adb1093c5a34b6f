#include "numerology/errors.h"
#include "numerology/number_table.h"
#include "numerology/person.h"
#include "numerology/primitives.h"

#include <QLocale>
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

    // The month as people write it: its English name in any case, its
    // number; what it counts in the reductions.
    void monthFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("value");
        const char *names[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
        const int values[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3};
        for (int i = 0; i < 12; ++i) {
            QTest::newRow(names[i]) << QString::fromLatin1(names[i]) << i + 1 << values[i];
            QTest::addRow("number text %d", i + 1) << QString::number(i + 1) << i + 1 << values[i];
        }
        QTest::newRow("lower case") << "october" << 10 << 1;
        QTest::newRow("upper case") << "DECEMBER" << 12 << 3;
        QTest::newRow("mixed case") << "sEpTeMbEr" << 9 << 9;
        QTest::newRow("a leading zero") << "07" << 7 << 7;
        QTest::newRow("spaces at the ends") << " July " << 7 << 7;
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("13") << "13" << 0 << 0;
        QTest::newRow("0") << "0" << 0 << 0;
        QTest::newRow("three digits") << "007" << 0 << 0;
        QTest::newRow("a sign") << "-7" << 0 << 0;
        QTest::newRow("no month") << "Smarch" << 0 << 0;
        QTest::newRow("a short name is not a name") << "Jul" << 0 << 0;
        QTest::newRow("a name and more") << "July 4" << 0 << 0;
    }
    void monthFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, month);
        QFETCH(int, value);
        QCOMPARE(velor::monthFromText(text), month);
        QCOMPARE(int(MonthValue(month)), value);
    }

    // In another language, the month is shown in it and read in it (as a
    // date and as a list name it) as well as in English.
    void monthInTheUsersLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");     // month 7 in a date
        QTest::addColumn<QStringList>("names"); // what reads as month 7
        QTest::newRow("German") << QLocale(QLocale::German) << "Juli" << QStringList{"Juli", "JULI", "July", "7"};
        QTest::newRow("Russian: in a date and standing alone")
            << QLocale(QLocale::Russian) << QStringLiteral("\u0438\u044e\u043b\u044f")
            << QStringList{QStringLiteral("\u0438\u044e\u043b\u044f"), QStringLiteral("\u0418\u042e\u041b\u042c"),
                           "july"};
    }
    void monthInTheUsersLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        QFETCH(QStringList, names);
        const QLocale before;
        QLocale::setDefault(locale);
        const Person person("ANNA", "", "LEE", "3", 7, "1962");
        const QString birthDate = person.BirthDate();
        QList<int> read;
        for (const QString &name : names)
            read.append(velor::monthFromText(name));
        const int english = velor::monthFromText("July");
        QLocale::setDefault(before);
        QCOMPARE(birthDate, shown + " 3, 1962");
        QCOMPARE(read, QList<int>(names.size(), 7));
        QCOMPARE(english, 7);
        QCOMPARE(velor::monthFromText(shown), 0); // English again
        QCOMPARE(person.BirthDate(), QStringLiteral("July 3, 1962"));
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

    // Each name is trimmed of its spaces once, when the person is made;
    // the names as typed stay for the lines that show them so.
    void personTrimsOnce()
    {
        const Person person(" JOHN ", "", "SMITH  ", " 14", "july", "1985 ");
        QCOMPARE(person.typedName(Person::First), QStringLiteral(" JOHN "));
        QCOMPARE(person.firstName(), QStringLiteral("JOHN"));
        QCOMPARE(person.lastName(), QStringLiteral("SMITH"));
        QCOMPARE(person.JoinedName(), QStringLiteral("JOHNSMITH"));
        QCOMPARE(person.DisplayName(), QStringLiteral("JOHN SMITH"));
        QCOMPARE(person.TypedName(), QStringLiteral(" JOHN   SMITH  "));
        QCOMPARE(person.day(), QStringLiteral("14"));
        QCOMPARE(person.month(), 7);
        QCOMPARE(person.year(), QStringLiteral("1985"));
        QCOMPARE(person.BirthDate(), QStringLiteral("July 14, 1985"));
        // Made by number or by name, the month is the same.
        QCOMPARE(Person("JOHN", "", "SMITH", "14", 7, "1985"), Person("JOHN", "", "SMITH", "14", "07", "1985"));
        QCOMPARE(Person("JOHN", "", "SMITH", "14", 7, "1985"), Person("JOHN", "", "SMITH", "14", "JULY", "1985"));
        // Only spaces are removed: a pasted tab or no-break space is part of
        // the name (and counts in the length the planes are measured by).
        const Person pasted("JOHN\t", "", "\u00a0SMITH ", "1", 1, "1900");
        QCOMPARE(pasted.JoinedName(), QStringLiteral("JOHN\t\u00a0SMITH"));
        QCOMPARE(TrimSpaces(QStringLiteral("   ")), QString());
        // A date text that is no number is kept as it was given, for the
        // numbers made from it to report; a month that is none shows as given.
        const Person garbled("A", "", "B", "3x", "Smarch", "19 85");
        QCOMPARE(garbled.day(), QStringLiteral("3x"));
        QCOMPARE(garbled.month(), 0);
        QCOMPARE(garbled.monthName(), QStringLiteral("Smarch"));
        QCOMPARE(garbled.BirthDate(), QStringLiteral("Smarch 3x, 19 85"));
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
