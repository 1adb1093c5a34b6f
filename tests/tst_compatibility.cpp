/*
 * Unit tests of the compatibility model, run without the command-line tool. They cover the
 * relation between every pair of roots 1–9, the reduction of values to roots, a pair worked by
 * hand down to its working text, the relationship number and its masters, the score extremes and
 * band edges, and agreement with two single readings. Each table-driven slot takes its rows from
 * its matching _data slot through QFETCH. readingOf sets the numbers directly, so most cases need
 * no names or dates; only againstSingleReadings goes through Person and calculate with a fixed
 * day.
 */
#include "numerology/compatibility.h"

#include <QTest>

using namespace velor;

namespace
{

// The relation of every pair of roots, row by row from 1 to 9: N natural,
// C compatible, X challenging.
const char *const kRelations[9] = {
    "NXCXNXNXC", "XNXNXCXNC", "CXNXCNXXN", "XNXNXCCNX", "NXCXNXNCX", "XCNCXNXXN", "NXXCNXNCX", "XNXNCXCNX", "CCNXXNXXN",
};

// Sets only the five numbers that compare pairs up, leaving every other Reading member
// default-constructed, so the cases built with it check relations, scores and the relationship
// number and nothing that needs a person.
Reading readingOf(Number lifePath, Number destiny, Number soulUrge, Number innerDreams, Number birthday)
{
    Reading r;
    r.lifePath = lifePath;
    r.destiny = destiny;
    r.soulUrge = soulUrge;
    r.innerDreams = innerDreams;
    r.birthday = birthday;
    return r;
}

} // namespace

class TestCompatibility : public QObject
{
    Q_OBJECT
private slots:
    // Every pair of roots has its relation, the same both ways round.
    void relationTable()
    {
        // All 81 ordered pairs are visited. The table check covers (a, b) and (b, a) separately,
        // and the extra comparison in the loop also makes relationOf itself symmetric.
        for (int a = 1; a <= 9; ++a) {
            for (int b = 1; b <= 9; ++b) {
                // Row a-1, column b-1: for a = 1 and b = 3 this is the third letter of
                // "NXCXNXNXC", which is 'C'.
                const char expected = kRelations[a - 1][b - 1];
                const Relation relation = relationOf(a, b);
                // Any relation other than Natural or Compatible is turned into 'X', so Challenging
                // is the only other value the table can expect.
                const char got = relation == Relation::Natural ? 'N' : relation == Relation::Compatible ? 'C' : 'X';
                QVERIFY2(got == expected, qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
                QCOMPARE(relationOf(b, a), relation);
            }
        }
    }

    void roots_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("root");
        QTest::newRow("one digit") << 7 << 7;
        // The masters 11 and 22 meet as their roots here, unlike the relationship number, which
        // keeps them.
        QTest::newRow("11 meets as 2") << 11 << 2;
        QTest::newRow("22 meets as 4") << 22 << 4;
        // 29 gives 2 + 9 = 11 and then 1 + 1 = 2, so the reduction does not stop at the master on
        // the way.
        QTest::newRow("birthday 29 through 11") << 29 << 2;
        // Two steps: 1 + 9 = 10, then 1 + 0 = 1.
        QTest::newRow("birthday 19 through 10") << 19 << 1;
        // 0 comes back as 0 and is not folded into 1–9.
        QTest::newRow("zero") << 0 << 0;
    }
    void roots()
    {
        QFETCH(int, value);
        QFETCH(int, root);
        QCOMPARE(rootOf(value), root);
    }

    // A pair worked by hand: masters and a Birthday meeting as their roots,
    // a Soul Urge of 0 left out, the relationship number and the score.
    void workedPair()
    {
        // Life Path, Destiny, Soul Urge, Inner Dreams and Birthday: the first person has 7, 11, 5,
        // 6 and 29, the partner 11, 2, 0, 9 and 4.
        const Compatibility c = compare(readingOf(7, 11, 5, 6, 29), readingOf(11, 2, 0, 9, 4));
        const PairScore &lifePath = c.pair(PairId::LifePath);
        // 11 meets as 2, and row 7, column 2 of kRelations is 'X'.
        QCOMPARE(lifePath.relation, std::optional(Relation::Challenging));
        QCOMPARE(lifePath.score, 50);
        QCOMPARE(lifePath.working,
                 QStringList({"Life Path: 7 and 11", "11 meets as 2",
                              "7 (family 1-5-7) and 2 (family 2-4-8): a challenging pair, score 50"}));
        QCOMPARE(c.pair(PairId::Destiny).working,
                 QStringList({"Destiny: 11 and 2", "11 meets as 2",
                              "2 and 2 are of one family, 2-4-8: a natural match, score 100"}));
        // The partner's Soul Urge of 0 leaves the pair without a relation, yet it still carries
        // its two lines of working.
        QCOMPARE(c.pair(PairId::SoulUrge).relation, std::nullopt);
        QCOMPARE(
            c.pair(PairId::SoulUrge).working,
            QStringList({"Soul Urge: 5 and 0", "A Soul Urge of 0 has no relation: left out of the overall score"}));
        // 6 and 9: row 6, column 9 of kRelations is 'N'.
        QCOMPARE(c.pair(PairId::InnerDreams).relation, std::optional(Relation::Natural));
        QCOMPARE(c.pair(PairId::Birthday).working,
                 QStringList({"Birthday: 29 and 4", "29 meets as 2",
                              "2 and 4 are of one family, 2-4-8: a natural match, score 100"}));
        // The Life Paths are added as given, 11 unreduced: 7 + 11 = 18, then 1 + 8 = 9.
        QCOMPARE(c.relationshipNumber, Number(9));
        QCOMPARE(c.relationshipWorking.first(), QStringLiteral("The two Life Paths added: 7 + 11 = 18"));
        QCOMPARE(c.relationshipWorking.last(), QStringLiteral("The relationship number is 9"));
        // (50 x 40 + 100 x 20 + 100 x 10 + 100 x 10) / 80
        QCOMPARE(c.score, 75);
        // Soul Urge's weight is dropped from the divisor, which is why it is 80. 75 then sits
        // below the Harmony edge of 85 tested in scores.
        QCOMPARE(c.band(), ScoreBand::GoodFit);
        QCOMPARE(c.scoreWorking,
                 QStringList({"Each pair's score by its weight: Life Path 50 \u00d7 40 + Destiny 100 \u00d7 20 + Inner "
                              "Dreams 100 \u00d7 10 + Birthday 100 \u00d7 10",
                              "6000 / 80 = 75 (rounded)"}));
    }

    void relationshipNumber_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("number");
        // 11 + 11 = 22, a master, so it stays unreduced.
        QTest::newRow("two 11s make 22, kept") << 11 << 11 << 22;
        QTest::newRow("4 and 7 make 11, kept") << 4 << 7 << 11;
        // 22 + 22 = 44 is not kept, and 4 + 4 = 8.
        QTest::newRow("two 22s make 44, reduced") << 22 << 22 << 8;
        // 9 + 9 = 18, which reduces to 9.
        QTest::newRow("9 and 9") << 9 << 9 << 9;
        QTest::newRow("1 and 2") << 1 << 2 << 3;
    }
    void relationshipNumber()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, number);
        // The other four numbers are all 1, so only the Life Path pair changes from row to row.
        const Compatibility c = compare(readingOf(Number(a), 1, 1, 1, 1), readingOf(Number(b), 1, 1, 1, 1));
        QCOMPARE(int(c.relationshipNumber), number);
    }

    // The extremes of the score, and its bands.
    void scores()
    {
        // Every pair is natural: 1 and 5, 2 and 8, 3 and 6, 4 and 2, and 5 with 14, which meets as
        // 5. That gives the top score of 100.
        QCOMPARE(compare(readingOf(1, 2, 3, 4, 5), readingOf(5, 8, 6, 2, 14)).score, 100);
        // Row 1, column 2 is 'X', so all five pairs are challenging at 50 each, and the weighted
        // score is 50.
        const Compatibility low = compare(readingOf(1, 1, 1, 1, 1), readingOf(2, 2, 2, 2, 2));
        QCOMPARE(low.score, 50);
        QCOMPARE(low.band(), ScoreBand::Growth);
        // 85 is the lowest Harmony score and 84 the highest GoodFit one, while 69 falls in Growth.
        QCOMPARE(bandOf(85), ScoreBand::Harmony);
        QCOMPARE(bandOf(84), ScoreBand::GoodFit);
        QCOMPARE(bandOf(69), ScoreBand::Growth);
        // Every pair has a 0 on one side, so none has a relation, and the overall score comes out
        // as 0.
        const Compatibility none = compare(readingOf(0, 0, 0, 0, 0), readingOf(1, 1, 1, 1, 1));
        QCOMPARE(none.score, 0);
    }

    // Each pair's values are the two single readings' values.
    void againstSingleReadings_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        // The month is given as a name. The day 29 reaches its root through 11.
        QTest::newRow("plain names") << QStringList{"JOHN", "", "SMITH", "14", "July", "1985"}
                                     << QStringList{"MARY", "ANN", "LEE", "29", "February", "1996"};
        // Accented capitals, and days of 11 and 22 that are masters.
        QTest::newRow("marks and a master") << QStringList{"JOS\u00c9", "", "M\u00dcLLER", "11", "November", "1911"}
                                            << QStringList{"ZO\u00cb", "", "NGUYEN", "22", "April", "2004"};
    }
    void againstSingleReadings()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        // One fixed day for both paths, so the comparison and the single readings compute the same
        // personal years.
        const QDate today(2026, 12, 13);
        const Person a(first[0], first[1], first[2], first[3], first[4], first[5]);
        const Person b(second[0], second[1], second[2], second[3], second[4], second[5]);
        const Compatibility c = compare(a, b, today);
        const Reading ra = calculate(a, today);
        const Reading rb = calculate(b, today);
        for (const PairInfo &info : pairTable()) {
            // value(0) takes the first value that the single reading lists for that number, or a
            // default value if the list is empty.
            QCOMPARE(c.pair(info.id).a, Number(ra.values(info.number).value(0)));
            QCOMPARE(c.pair(info.id).b, Number(rb.values(info.number).value(0)));
        }
        // The personal year depends on today's date, so this also checks that compare passed the
        // same day on to each reading.
        QCOMPARE(c.a.personalYear, ra.personalYear);
        QCOMPARE(c.b.personalYear, rb.personalYear);
    }
};

// Creates no GUI application object, since only the model is exercised.
QTEST_GUILESS_MAIN(TestCompatibility)
#include "tst_compatibility.moc"
