#include "content/texts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Every interpretation text and fixed paragraph exists and begins with its
// exact opening words; the short sentences given in full are there verbatim.
class TestContent : public QObject
{
    Q_OBJECT
private slots:
    void openings_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<bool>("complete"); // the opening is the whole text

        QFile file(QStringLiteral(VELOR_TEST_DATA "/text-openings.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject texts = QJsonDocument::fromJson(file.readAll()).object().value("texts").toObject();

        // Where each group of openings lives, and how its list maps to files.
        struct Group {
            const char *name;
            QStringList tables; // one per column, or one for a list of paragraphs
        };
        const QList<Group> groups = {
            {"Destiny (positive paragraph(s), then negative)", {"Destiny"}},
            {"SoulUrge", {"SoulUrge"}},
            {"InnerDreams", {"InnerDreams"}},
            {"HiddenPassion", {"HiddenPassion"}},
            {"KarmicLessons (by missing value)", {"KarmicLessons"}},
            {"KarmicDebt", {"KarmicDebt"}},
            {"SubconsciousSelf", {"SubconsciousSelf"}},
            {"Balance", {"Balance"}},
            {"RationalThought", {"RationalThought"}},
            {"HPBridge", {"HPBridge"}},
            {"Essence", {"Essence"}},
            {"LifePath", {"LifePath"}},
            {"Birthday", {"Birthday"}},
            {"PersonalYear / PersonalMonth / PersonalDay (three columns)",
             {"PersonalYear", "PersonalMonth", "PersonalDay"}},
            {"Challenge", {"Challenge"}},
            {"Pinnacle", {"Pinnacle"}},
            {"LifePathPeriods (by L)", {"LifePathPeriods"}},
            {"Maturity (paragraph opening, then short sentences quoted in full)", {"Maturity"}},
            {"LEBridge", {"LEBridge"}},
            {"PlanesOfExpression (fixed texts, in report order)", {"PlanesOfExpression"}},
            {"LifePathPeriods fixed period paragraphs", {"LifePathPeriodParagraphs"}},
        };
        for (const Group &group : groups) {
            const QJsonObject rows = texts.value(QLatin1String(group.name)).toObject();
            QVERIFY2(!rows.isEmpty(), group.name);
            for (auto it = rows.begin(); it != rows.end(); ++it) {
                QString key = it.key();
                if (key == QLatin1String("any other") || key == QLatin1String("0, 1, 2"))
                    key = QStringLiteral("other");
                const QJsonArray openings = it.value().toArray();
                for (int i = 0; i < openings.size(); ++i) {
                    const bool columns = group.tables.size() > 1;
                    const QString table = columns ? group.tables[i] : group.tables[0];
                    const int paragraph = columns ? 0 : i;
                    QString opening = openings[i].toString();
                    // Two texts begin with a space the list does not show.
                    if ((table == "Birthday" && key == "13") || (table == "LifePathPeriods" && key == "1"))
                        opening.prepend(QLatin1Char(' '));
                    const bool complete = key == "other" || (table == "Maturity" && i > 0);
                    QTest::addRow("%s %s #%d", qPrintable(table), qPrintable(key), paragraph)
                        << table << key << paragraph << opening << complete;
                }
            }
        }
    }
    void openings()
    {
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(int, paragraph);
        QFETCH(QString, opening);
        QFETCH(bool, complete);
        const QStringList paragraphs = velor::content::paragraphs(table, key);
        QVERIFY2(paragraph < paragraphs.size(), "text missing");
        const QString text = paragraphs[paragraph];
        if (complete) {
            QCOMPARE(text, opening);
        } else {
            QVERIFY2(text.startsWith(opening), qPrintable(text.left(80)));
            QVERIFY2(text.size() >= 200, "text too short to be an interpretation");
        }
        QVERIFY(!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')));
    }

    void missingKeysGiveEmptyTexts()
    {
        QCOMPARE(velor::content::text(QStringLiteral("LifePath"), 10), QString());
        QCOMPARE(velor::content::text(QStringLiteral("NoSuchTable"), 1), QString());
        QCOMPARE(velor::content::paragraphs(QStringLiteral("Destiny"), QStringLiteral("4")).size(), 3);
    }
};

QTEST_APPLESS_MAIN(TestContent)
#include "tst_content.moc"
