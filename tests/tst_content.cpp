#include "content/texts.h"
#include "numerology/reading.h"
#include "report/renderer.h"
#include "report/report_outputs.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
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
    static const QRegularExpression between(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return plain.split(between, Qt::SkipEmptyParts);
}

// One shipped text and where it comes from.
struct Shipped {
    QString where;
    QString text;
};

// Every interpretation text and fixed paragraph of the tables, one paragraph
// each.
QList<Shipped> tableTexts()
{
    QList<Shipped> result;
    const QStringList tables = velor::content::tables();
    for (const QString &table : tables) {
        const QStringList keys = velor::content::keys(table);
        for (const QString &key : keys) {
            const QStringList paragraphs = velor::content::paragraphs(table, key);
            for (int p = 0; p < paragraphs.size(); ++p)
                result.append({textId(table, key, p), paragraphs[p]});
        }
    }
    return result;
}

// The text a reader sees of a page of HTML: no tags, the entities the
// manual uses decoded, white space as single spaces.
QString pageText(const QString &html)
{
    QString text = html;
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text.simplified();
}

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every page of the bundled manual (in English) as a reader sees it, and the
// Help map.
QList<Shipped> manualTexts()
{
    QList<Shipped> result;
    const QStringList pages = QDir(QStringLiteral(":/manual/en")).entryList({QStringLiteral("*.html")});
    for (const QString &page : pages)
        result.append({page, pageText(readFile(QStringLiteral(":/manual/en/") + page))});
    result.append({QStringLiteral("help-map.tsv"), readFile(QStringLiteral(":/manual/help-map.tsv"))});
    return result;
}

// Every term of the dictionary that ships: its name, definition and related
// terms, by name.
struct Term {
    QString name;
    QString link;
    QString definition;
    QStringList related;
};

QList<Term> dictionaryTerms()
{
    QList<Term> result;
    const QStringList lines = readFile(QStringLiteral(VELOR_TERMS_FILE)).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        Term term{fields.value(0), fields.value(1), fields.value(2), {}};
        for (const QString &other : fields.value(3).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            term.related.append(other.trimmed());
        result.append(term);
    }
    return result;
}

QList<Shipped> dictionaryTexts()
{
    QList<Shipped> result;
    for (const Term &term : dictionaryTerms())
        result.append({term.name, term.name + QLatin1Char(' ') + term.definition});
    return result;
}

// The words of the placeholders the program once carried in place of its
// names (the same list as tst_readable's for the windows).
const QRegularExpression &placeholder()
{
    static const QRegularExpression pattern(QStringLiteral("\\b(doduruzo|ridozovivo|rareredevi|ziv|zenthar)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Words that assume the sex of the person they speak of.
const QRegularExpression &sexedWord()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\b(he|she|him|his|her|hers|himself|herself|man|woman|men|women|boy|girl|husband|wife|"
                       "gentleman|lady|businessman|businessmen|businesswoman|salesman|manhood|womanhood)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The sentences of a text that speak to the reader ("you"), leaving out
// what they quote of a report: the ones that must not assume a sex. In the
// manual and the dictionary, "her" and "his" of a named example or of a
// historical person stay.
QStringList readerSentences(const QString &text)
{
    static const QRegularExpression reader(QStringLiteral("\\b(you|your|yours|yourself)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression quotation(QStringLiteral("“[^”]*”"));
    QString unquoted = text;
    unquoted.remove(quotation);
    QStringList result;
    const QStringList sentences = unquoted.split(QRegularExpression(QStringLiteral("(?<=[.!?;:])\\s+")));
    for (const QString &sentence : sentences) {
        if (sentence.contains(reader))
            result.append(sentence);
    }
    return result;
}

// A generated person and the day of the reading.
struct Person {
    velor::Person profile;
    QDate today;
};

// People chosen for what their readings hold: values that repeat in the
// Challenges and Pinnacles, planes that tie two, three and four ways, the
// bridges of 9, names without vowels, consonants or counted initials, a name
// with all nine values, master numbers.
QList<Person> chosenPeople()
{
    const QDate today(2026, 7, 2);
    const auto person = [&](const char *first, const char *middle, const char *last, const char *month, const char *day,
                            const char *year) {
        return Person{{QString::fromUtf8(first), QString::fromUtf8(middle), QString::fromUtf8(last),
                       QString::fromLatin1(day), QString::fromLatin1(month), QString::fromLatin1(year)},
                      today};
    };
    return {
        person("DAVID", "", "KING", "March", "5", "2001"),  // Challenges 2 2 0 0, Pinnacles 8 8 7 6
        person("JOHN", "", "SMITH", "July", "14", "1985"),  // Mental and Emotional tie, Karmic Debt 14
        person("AEB", "", "DAB", "January", "1", "1900"),   // planes tie three ways
        person("ADBC", "", "ADBC", "January", "1", "1900"), // and four ways; Challenges 0 0 0 0
        person("A", "", "A", "March", "5", "2001"),         // Life Path 11, Destiny 2: L/E Bridge 9
        person("AIA", "", "K", "July", "14", "1985"),       // Soul Urge 11, Inner Dreams 2: H/P Bridge 9
        person("BRT", "", "SMTH", "July", "14", "1985"),    // no vowel and no Y: Soul Urge 0
        person("AIA", "", "OUE", "July", "14", "1985"),     // no consonant: Inner Dreams 0
        person("-ANN", "", "'LEE", "July", "14", "1985"),   // no counted initial: Balance 0
        person("ABCDEFGHI", "JKLMNOPQR", "STUVWXYZ", "December", "31", "1999"), // no Karmic Lesson
        person("BRYN", "", "LYNCH", "March", "5", "2001"),                      // Y as the vowel
        person("GRACE", "ANN", "TURNER", "September", "9", "1966"),             // Life Path 22
        person("JOSÉ", "", "GARCÍA", "May", "5", "1980"),                       // letters with marks
    };
}

// Readers of every kind: names from common lists and names of random
// letters, every date from 1900 to 2050, a reading day in the life.
QList<Person> generatedPeople(int count)
{
    static const char *const firsts[] = {"JOHN",  "MARY",  "DAVID",  "ANNA",  "LUCY",  "PETER", "GRACE",  "OLIVER",
                                         "EMMA",  "NOAH",  "SOFIA",  "LIAM",  "AVA",   "ETHAN", "MIA",    "JAMES",
                                         "ZOE",   "HENRY", "ISLA",   "JACK",  "CHLOE", "LEO",   "RUBY",   "MAX",
                                         "ELLA",  "OWEN",  "IVY",    "ADAM",  "NORA",  "HUGO",  "YVONNE", "KWAME",
                                         "PRIYA", "WEI",   "FATIMA", "MATEO", "AMARA", "BJÖRN", "RENÉE",  "O'DELL"};
    static const char *const middles[] = {"", "", "", "ANN", "JAMES", "MARIE", "LEE", "ROSE", "PAUL", "JO", "LYNN"};
    static const char *const lasts[] = {"SMITH",  "KING",   "LOPEZ",  "NOVAK",  "BAKER",  "STONE", "WATSON",
                                        "KIM",    "GARCIA", "MILLER", "BROWN",  "WILSON", "MOORE", "CLARK",
                                        "LEWIS",  "WALKER", "YOUNG",  "WRIGHT", "SCOTT",  "GREEN", "NGUYEN",
                                        "OKAFOR", "PATEL",  "MÜLLER", "DUBOIS", "SATO",   "COHEN", "HALL-JONES"};
    static const char *const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    QRandomGenerator random(26);
    const auto pick = [&](const auto &list) { return QString::fromUtf8(list[random.bounded(int(std::size(list)))]); };
    // A name of random letters, now and then, so that rarer letters appear.
    const auto randomName = [&] {
        QString name;
        const int length = random.bounded(2, 10);
        for (int i = 0; i < length; ++i)
            name += QChar(u'A' + random.bounded(26));
        return name;
    };
    QList<Person> people;
    for (int i = 0; i < count; ++i) {
        const int year = random.bounded(1900, 2051);
        const int month = random.bounded(1, 13);
        const int day = random.bounded(1, QDate(year, month, 1).daysInMonth() + 1);
        const QDate today(random.bounded(qMax(year, 1950), 2081), random.bounded(1, 13), random.bounded(1, 29));
        const bool letters = random.bounded(8) == 0;
        people.append({{letters ? randomName() : pick(firsts), pick(middles), letters ? randomName() : pick(lasts),
                        QString::number(day), QString::fromLatin1(months[month - 1]), QString::number(year)},
                       today});
    }
    return people;
}

// A comprehensive reading as text, as velor-reading writes it.
QString comprehensiveText(const Person &person)
{
    const velor::Reading reading = velor::calculate(person.profile, person.today, false);
    velor::RenderOptions options;
    options.makerSite = QStringLiteral("Velor Numerology");
    return velor::reportText(velor::renderComprehensive(reading, options));
}

QString describe(const Person &p)
{
    return QStringLiteral("%1 %2 %3, %4 %5 %6, on %7")
        .arg(p.profile.firstName(), p.profile.middleName(), p.profile.lastName(), p.profile.monthName(),
             p.profile.day(), p.profile.year(), p.today.toString(Qt::ISODate));
}

// A line that states a number: the heading of a block or of a section in it.
const QRegularExpression &headingLine()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(Your (LifePath Number|Destiny Number|Soul Urge Number|InnerDream Number|BirthDay Number|Challenge Numbers|"
        "Personal Year|Personal Day|Personal Month Number|Current LifePath Period Number|Maturity Number|"
        "Essence Number|Hidden Passion Number|Karmic Lesson Number|Balance Number|Subconscious Self Number|"
        "L/E Bridge Number|H/P Bridge Number|Rational Thought Number) (is|are):|Your Planes of Expression is |"
        "Karmic Debt Number: |(First|Second|Third|Fourth) (Challenge Number is|Pinnacle from age) |"
        "Life Path Period [123] from age |Pinnacle Phases$|Planes? of [Ee]xpression: )"));
    return pattern;
}

// What is wrong with a reading: a paragraph printed twice, a heading with
// nothing after it, or a heading that stops short.
QStringList readingFaults(const QString &text)
{
    QStringList faults;
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto isCredit = [](const QString &line) { return line.startsWith(QLatin1String("Report Generated By ")); };
    QHash<QString, int> seen;
    for (const QString &line : lines) {
        if (line.size() >= 40 && !isCredit(line) && seen[line]++ == 1)
            faults.append(QStringLiteral("printed twice: ") + line.left(70));
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (!line.contains(headingLine()))
            continue;
        // The heading states its value, or where the planes lean.
        const QString trimmed = line.trimmed();
        const bool statesNothing = trimmed.endsWith(QLatin1String("towards")) ||
                                   trimmed.endsWith(QLatin1String("between")) ||
                                   (trimmed.endsWith(QLatin1Char(':')) && trimmed.startsWith(QLatin1String("Your ")) &&
                                    !trimmed.startsWith(QLatin1String("Your Karmic Lesson Number")));
        if (statesNothing)
            faults.append(QStringLiteral("heading stops short: ") + line);
        // Something to read before the next heading or the credit line; a
        // block's explanation, on the line right under its heading, does
        // not count.
        qsizetype j = i + 1;
        if (line.startsWith(QLatin1String("Your ")) || line.startsWith(QLatin1String("Karmic Debt Number")))
            if (j < lines.size() && !lines[j].isEmpty())
                ++j;
        bool content = false;
        for (; j < lines.size() && !isCredit(lines[j]) && !lines[j].contains(headingLine()); ++j)
            content = content || !lines[j].trimmed().isEmpty();
        if (!content)
            faults.append(QStringLiteral("nothing under: ") + line);
    }
    return faults;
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

Q_DECLARE_METATYPE(Person)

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
    // except where both places lie in opening words the original gives: in
    // English and in each translation (whose openings, translated, are given
    // a third more words than the English ones).
    void noSharedRunOfEightWords_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("es")})
            QTest::newRow(qPrintable(language)) << language;
    }
    void noSharedRunOfEightWords()
    {
        QFETCH(QString, language);
        const QLocale saved;
        QLocale::setDefault(QLocale(language));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(saved); });
        const double openingScale = language == QLatin1String("en") ? 1.0 : 4.0 / 3.0;
        QHash<QString, int> openingWords;
        for (const Opening &o : ::openings())
            openingWords.insert(textId(o.table, o.key, o.paragraph), int(words(o.text).size() * openingScale + 0.5));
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

    // Each translation has every text English has, translated: the same
    // files, the same keys, as many paragraphs, and the same placeholders.
    void translated_data()
    {
        QTest::addColumn<QString>("table");
        for (const QString &table : velor::content::tables())
            QTest::newRow(qPrintable("es: " + table)) << table;
    }
    void translated()
    {
        QFETCH(QString, table);
        const auto read = [&](const QString &language) {
            QFile file(QStringLiteral(":/texts/%1/%2.json").arg(language, table));
            return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
        };
        const QJsonObject english = read("en");
        const QJsonObject spanish = read("es");
        QVERIFY2(!spanish.isEmpty(), "no Spanish file");
        QCOMPARE(spanish.keys(), english.keys());
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        for (const QString &key : english.keys()) {
            const QJsonValue en = english.value(key);
            const QJsonValue es = spanish.value(key);
            const QStringList enParagraphs =
                en.isArray() ? QVariant(en.toArray().toVariantList()).toStringList() : QStringList{en.toString()};
            const QStringList esParagraphs =
                es.isArray() ? QVariant(es.toArray().toVariantList()).toStringList() : QStringList{es.toString()};
            QCOMPARE(esParagraphs.size(), enParagraphs.size());
            for (int i = 0; i < enParagraphs.size(); ++i) {
                const QString where = key + '/' + QString::number(i);
                QVERIFY2(!esParagraphs[i].trimmed().isEmpty() || enParagraphs[i].trimmed().isEmpty(),
                         qPrintable(where));
                QVERIFY2(esParagraphs[i] != enParagraphs[i] || enParagraphs[i].trimmed().isEmpty(),
                         qPrintable(where + " is the English text"));
                QStringList enMarks, esMarks;
                for (auto it = placeholder.globalMatch(enParagraphs[i]); it.hasNext();)
                    enMarks.append(it.next().captured());
                for (auto it = placeholder.globalMatch(esParagraphs[i]); it.hasNext();)
                    esMarks.append(it.next().captured());
                enMarks.sort();
                esMarks.sort();
                QVERIFY2(esMarks == enMarks, qPrintable(where + ": the placeholders differ"));
            }
        }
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

    // No shipped text carries a placeholder word: the interpretation texts,
    // the manual and its Help map, and the dictionary.
    void noPlaceholders_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("text");
        QList<Shipped> all = tableTexts() + manualTexts() + dictionaryTexts();
        QVERIFY(all.size() > 700);
        for (const Shipped &s : std::as_const(all))
            QTest::addRow("%s", qPrintable(s.where)) << s.where << s.text;
    }
    void noPlaceholders()
    {
        QFETCH(QString, where);
        QFETCH(QString, text);
        // The path the program asks a maker's site for, which the About page
        // gives to site owners, is a real address, not a placeholder.
        text.remove(QStringLiteral("/velor-free-doduruzo-ridozovivo/"));
        const QRegularExpressionMatch match = placeholder().match(text);
        QVERIFY2(!match.hasMatch(), qPrintable(where + ": " + text.mid(qMax(0, int(match.capturedStart()) - 30), 80)));
    }
    void placeholderWords()
    {
        QVERIFY(placeholder().match(QStringLiteral("select Rareredevi Ziv Dictionary")).hasMatch());
        QVERIFY(placeholder().match(QStringLiteral("ZIV")).hasMatch());
        QVERIFY(!placeholder().match(QStringLiteral("Zivan and derivative")).hasMatch());
    }

    // One voice for everyone: no interpretation text assumes the reader's
    // sex, and no sentence of the manual or the dictionary that speaks to the
    // reader or of a person in general does.
    void sexNeutral_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("sentences");
        for (const Shipped &s : tableTexts())
            QTest::addRow("%s", qPrintable(s.where)) << s.where << QStringList{s.text};
        for (const Shipped &s : manualTexts() + dictionaryTexts())
            QTest::addRow("%s", qPrintable(s.where)) << s.where << readerSentences(s.text);
    }
    void sexNeutral()
    {
        QFETCH(QString, where);
        QFETCH(QStringList, sentences);
        for (const QString &sentence : sentences) {
            const QRegularExpressionMatch match = sexedWord().match(sentence);
            QVERIFY2(!match.hasMatch(), qPrintable(where + ": \"" + match.captured() + "\" in " + sentence));
        }
    }
    void sexedWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sexed");
        QTest::newRow("self-made man") << "You are a self-made man" << true;
        QTest::newRow("his or her") << "each person and his or her goals" << true;
        QTest::newRow("Herself") << "Herself, she knew" << true;
        QTest::newRow("businessmen") << "like businessmen" << true;
        QTest::newRow("other") << "the other side" << false;
        QTest::newRow("where, here, there") << "where, here and there" << false;
        QTest::newRow("human, mankind") << "human nature and mankind" << false;
        QTest::newRow("this, history") << "this history" << false;
        QTest::newRow("women's") << "a women's choir" << true;
        QTest::newRow("menu") << "the Help menu" << false;
    }
    void sexedWords()
    {
        QFETCH(QString, text);
        QFETCH(bool, sexed);
        QCOMPARE(sexedWord().match(text).hasMatch(), sexed);
    }

    // Readings of 200 generated people and of people chosen for what their
    // readings hold: no paragraph printed twice, no heading left with
    // nothing under it or stopping short, one voice, no placeholder.
    void readings_data()
    {
        QTest::addColumn<Person>("person");
        const QList<Person> people = chosenPeople() + generatedPeople(200);
        QCOMPARE(people.size(), 213);
        for (const Person &p : people)
            QTest::addRow("%s", qPrintable(describe(p))) << p;
    }
    void readings()
    {
        QFETCH(Person, person);
        const QString text = comprehensiveText(person);
        QVERIFY(text.size() > 20000);
        const QStringList faults = readingFaults(text);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // Every fixed paragraph is in the comprehensive reading; the one
        // explanation only the single window shows is checked below.
        QVERIFY2(!text.contains(sexedWord()), qPrintable(sexedWord().match(text).captured()));
        QVERIFY(!text.contains(placeholder()));
    }

    // Every block in the single-reading window, for the chosen people: the
    // same checks, over the explanations that window adds.
    void singleBlocks()
    {
        for (const Person &person : chosenPeople()) {
            const velor::Reading reading = velor::calculate(person.profile, person.today, false);
            for (const velor::NumberInfo &info : velor::numberTable()) {
                velor::RenderOptions options;
                options.makerSite = QStringLiteral("Velor Numerology");
                const QString block = velor::reportText(velor::renderNumber(reading, info.id, options));
                QVERIFY(!block.contains(sexedWord()));
                QVERIFY(!block.contains(placeholder()));
                const QStringList faults = readingFaults(block);
                QVERIFY2(faults.isEmpty(), qPrintable(describe(person) + ": " + faults.join(QLatin1Char('\n'))));
            }
        }
    }

    // The check itself finds the faults it looks for.
    void readingFaultsFound()
    {
        QCOMPARE(readingFaults(QStringLiteral("Your L/E Bridge Number is: 9\nThe explanation.\n\n\n\n"
                                              "Report Generated By Velor Numerology"))
                     .size(),
                 1);
        QCOMPARE(readingFaults(QStringLiteral("Your Planes of Expression is towards \n\nYour Personal Aspects: \n"
                                              "Mental Ability 44 - Strong"))
                     .size(),
                 1);
        const QString paragraph = QStringLiteral("A paragraph long enough to be read as one, twice over.");
        QCOMPARE(readingFaults(paragraph + "\n\n" + paragraph).size(), 1);
        QCOMPARE(readingFaults(QStringLiteral("Second Challenge Number is 2\n\n\n\nThird Challenge Number is 0\n\n"
                                              "Text.\n\nReport Generated By Velor Numerology")),
                 QStringList{"nothing under: Second Challenge Number is 2"});
    }

    // The dictionary agrees with the Conventions page, and every term is
    // pointed at by a related term.
    void dictionary()
    {
        const QList<Term> terms = dictionaryTerms();
        QVERIFY(terms.size() >= 400);
        QHash<QString, int> pointedAt;
        QSet<QString> links;
        for (const Term &term : terms) {
            for (const QString &other : term.related)
                ++pointedAt[other];
        }
        QStringList alone;
        for (const Term &term : terms) {
            if (pointedAt.value(term.name) == 0)
                alone.append(term.name);
        }
        QVERIFY2(alone.isEmpty(), qPrintable(alone.join(QLatin1String(", "))));

        // Letters with marks count as their base letters (Conventions): a
        // sentence that speaks of them says so.
        static const QRegularExpression marked(
            QStringLiteral("\\b(letters? with (an? )?(marks?|accents?)|accented letters?)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        int sentences = 0;
        for (const Term &term : terms) {
            for (const QString &sentence : term.definition.split(QRegularExpression(QStringLiteral("(?<=\\.)\\s+")))) {
                if (!sentence.contains(marked))
                    continue;
                ++sentences;
                QVERIFY2(sentence.contains(QLatin1String("base letter")) ||
                             sentence.contains(QLatin1String("plain letter")),
                         qPrintable(term.name + ": " + sentence));
            }
        }
        QVERIFY(sentences >= 2);
        const auto definition = [&](const QString &name) {
            const auto it = std::find_if(terms.begin(), terms.end(), [&](const Term &t) { return t.name == name; });
            return it == terms.end() ? QString() : it->definition;
        };
        QVERIFY(definition("Letter Value").contains("a letter with a mark counts as its base letter (É as E"));
        QVERIFY(definition("Vowel").contains("A letter with an accent counts as its base letter"));
        // Core Numbers names the Karmic Debt sources as the working lists them.
        QVERIFY(definition("Core Numbers")
                    .contains("the digit sum of the day of birth as the Life Path reads it, the letter totals of the "
                              "Destiny, the Soul Urge and Inner Dreams before reduction, and the Birthday"));

        // Number Symbolism does not send the reader to the article on
        // numerology, which its definition sets apart; Decad links like the
        // other Pythagorean names of the numbers.
        const auto link = [&](const QString &name) {
            const auto it = std::find_if(terms.begin(), terms.end(), [&](const Term &t) { return t.name == name; });
            return it == terms.end() ? QString() : it->link;
        };
        QVERIFY(link("Number Symbolism") != link("Numerology"));
        for (const char *sibling : {"Dyad", "Triad", "Tetrad", "Hebdomad", "Ennead"})
            QVERIFY(link(sibling).startsWith("https://en.wiktionary.org/wiki/"));
        QCOMPARE(link("Decad"), QStringLiteral("https://en.wiktionary.org/wiki/decad"));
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
