#include "content/texts.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

namespace
{

QJsonObject readFixture(const char *name)
{
    QFile file(QStringLiteral(VELOR_TEST_DATA "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString textId(const QString &table, const QString &key, int paragraph)
{
    return QStringLiteral("%1 %2 #%3").arg(table, key).arg(paragraph);
}

// The opening words every text must begin with, as the original list gives
// them and as the texts carry them once their slips are mended.
struct Opening {
    QString table;
    QString key;
    int paragraph = 0;
    QString original;
    QString text;
    bool complete = false; // the opening is the whole text
};

QList<Opening> openings()
{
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
    QHash<QString, QString> corrected;
    const QJsonArray corrections = readFixture("corrected-openings.json").value("corrections").toArray();
    for (const QJsonValue &value : corrections) {
        const QJsonObject c = value.toObject();
        corrected.insert(textId(c.value("table").toString(), c.value("key").toString(), c.value("paragraph").toInt()),
                         c.value("after").toString());
    }

    QList<Opening> result;
    const QJsonObject texts = readFixture("text-openings.json").value("texts").toObject();
    for (const Group &group : groups) {
        const QJsonObject rows = texts.value(QLatin1String(group.name)).toObject();
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            QString key = it.key();
            if (key == QLatin1String("any other") || key == QLatin1String("0, 1, 2"))
                key = QStringLiteral("other");
            const QJsonArray list = it.value().toArray();
            for (int i = 0; i < list.size(); ++i) {
                const bool columns = group.tables.size() > 1;
                Opening opening;
                opening.table = columns ? group.tables[i] : group.tables[0];
                opening.key = key;
                opening.paragraph = columns ? 0 : i;
                opening.original = list[i].toString();
                opening.text = corrected.value(textId(opening.table, key, opening.paragraph), opening.original);
                // Two texts begin with a space the list does not show.
                if ((opening.table == "Birthday" && key == "13") || (opening.table == "LifePathPeriods" && key == "1"))
                    opening.text.prepend(QLatin1Char(' '));
                opening.complete = key == "other" || (opening.table == "Maturity" && i > 0);
                result.append(opening);
            }
        }
    }
    return result;
}

// Words as a reader hears them: case and punctuation ignored, an apostrophe
// kept inside its word ("don't" is one word), hyphens and slashes between words.
QStringList words(const QString &text)
{
    QString plain = text.toLower();
    plain.remove(QLatin1Char('\''));
    plain.remove(QChar(0x2019));
    return plain.split(QRegularExpression(QStringLiteral("[^a-z0-9]+")), Qt::SkipEmptyParts);
}

const QRegularExpression &britishForm()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\b(organis\\w*|colour\\w*|behaviour\\w*|centre[sd]?|fulfilment|realis(e|ed|es|ing|ation)|"
                       "favour\\w*|honour\\w*|analys(e|ed|ing)|recognis\\w*)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

} // namespace

// Every interpretation text and fixed paragraph exists and begins with its
// exact opening words; the short sentences given in full are there verbatim.
// The texts read as one careful voice: no run of eight words written twice,
// one (American) spelling.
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
        QTest::addColumn<bool>("complete");
        const QList<Opening> all = ::openings();
        QVERIFY(all.size() > 250);
        for (const Opening &o : all) {
            QTest::addRow("%s", qPrintable(textId(o.table, o.key, o.paragraph)))
                << o.table << o.key << o.paragraph << o.text << o.complete;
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

    // Each mended opening replaces the opening it was mended from, and the
    // text no longer carries the slip.
    void correctedOpenings_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("paragraph");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QJsonArray corrections = readFixture("corrected-openings.json").value("corrections").toArray();
        QVERIFY(!corrections.isEmpty());
        for (const QJsonValue &value : corrections) {
            const QJsonObject c = value.toObject();
            const QString table = c.value("table").toString();
            const QString key = c.value("key").toString();
            const int paragraph = c.value("paragraph").toInt();
            QTest::addRow("%s", qPrintable(textId(table, key, paragraph)))
                << table << key << paragraph << c.value("before").toString() << c.value("after").toString();
        }
    }
    void correctedOpenings()
    {
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(int, paragraph);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const QList<Opening> all = ::openings();
        const auto original = std::find_if(all.begin(), all.end(), [&](const Opening &o) {
            return o.table == table && o.key == key && o.paragraph == paragraph;
        });
        QVERIFY2(original != all.end(), "no such opening");
        QCOMPARE(original->original, before);
        QVERIFY(after != before);
        const QString text = velor::content::paragraphs(table, key).value(paragraph).trimmed();
        QVERIFY2(text.startsWith(after), qPrintable(text.left(80)));
        QVERIFY2(!text.startsWith(before), qPrintable(text.left(80)));
    }

    // No two texts (nor two places of one text) share a run of eight words,
    // except where both places lie in opening words the original gives.
    void noSharedRunOfEightWords()
    {
        QHash<QString, int> openingWords;
        for (const Opening &o : ::openings())
            openingWords.insert(textId(o.table, o.key, o.paragraph), int(words(o.text).size()));
        struct Place {
            QString text;
            bool inOpening;
        };
        QHash<QString, QList<Place>> runs;
        int texts = 0;
        const QStringList tables = velor::content::tables();
        for (const QString &table : tables) {
            const QStringList keys = velor::content::keys(table);
            for (const QString &key : keys) {
                const QStringList paragraphs = velor::content::paragraphs(table, key);
                for (int p = 0; p < paragraphs.size(); ++p) {
                    const QString id = textId(table, key, p);
                    const QStringList w = words(paragraphs[p]);
                    const int opening = openingWords.value(id);
                    for (int i = 0; i + 8 <= w.size(); ++i)
                        runs[w.mid(i, 8).join(QLatin1Char(' '))].append({id, i + 8 <= opening});
                    ++texts;
                }
            }
        }
        QVERIFY(texts > 250);
        QStringList shared;
        for (auto it = runs.cbegin(); it != runs.cend(); ++it) {
            const QList<Place> &places = it.value();
            const bool written = std::any_of(places.begin(), places.end(), [](const Place &p) { return !p.inOpening; });
            if (places.size() > 1 && written) {
                QStringList where;
                for (const Place &p : places)
                    where.append(p.text);
                shared.append(QStringLiteral("\"%1\" in %2").arg(it.key(), where.join(QLatin1String(", "))));
            }
        }
        shared.sort();
        QVERIFY2(shared.isEmpty(), qPrintable(shared.mid(0, 10).join(QLatin1Char('\n'))));
    }

    // The British forms of words the texts use, with their inflections.
    void britishForms_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("british");
        for (const char *word : {"organise", "Organised", "organisation", "colour", "colourful", "behaviour", "centre",
                                 "centred", "fulfilment", "realise", "realising", "favour", "favourite", "honour",
                                 "honourable", "analyse", "analysed", "recognise", "recognises"})
            QTest::addRow("%s", word) << QString::fromLatin1(word) << true;
        for (const char *word : {"organized", "color", "behavior", "center", "fulfillment", "realism", "realize",
                                 "favor", "honor", "analysis", "analyst", "recognize"})
            QTest::addRow("%s", word) << QString::fromLatin1(word) << false;
    }
    void britishForms()
    {
        QFETCH(QString, word);
        QFETCH(bool, british);
        QCOMPARE(britishForm().match(word).hasMatch(), british);
    }
    void americanSpelling()
    {
        QStringList found;
        const QStringList tables = velor::content::tables();
        for (const QString &table : tables) {
            const QStringList keys = velor::content::keys(table);
            for (const QString &key : keys) {
                auto it = britishForm().globalMatch(velor::content::text(table, key));
                while (it.hasNext())
                    found.append(QStringLiteral("%1 %2: %3").arg(table, key, it.next().captured()));
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String(", "))));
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
