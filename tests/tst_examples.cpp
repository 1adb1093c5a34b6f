// The manual's worked examples against the program, digit for digit: every
// example of tests/data/manual-examples.json (page, person, day of the
// reading, values, digits) is said by its page and given by velor-reading
// --format json, and every sum a page's Example section writes out is one of
// the digits checked. An example with a partner is checked against the
// compatibility reading of the two. The manual of every language is
// checked: its pages state the same examples, and the program gives them in
// that language.
#include "support/program_run.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace velor::test;

namespace
{

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Text as a reader sees it, with the manual's typography brought to the
// characters the working uses: the minus sign and the en dash as "-", the
// multiplication and division signs as "x" and "/", every run of white space
// as one space.
QString normalized(QString text)
{
    text.replace(QChar(0x2212), QLatin1Char('-'));
    text.replace(QChar(0x2013), QLatin1Char('-'));
    text.replace(QChar(0x00D7), QLatin1Char('x'));
    text.replace(QChar(0x00F7), QLatin1Char('/'));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return text.simplified();
}

// The text of a piece of a manual page: each tag a space (so that the cells
// of a table stay apart), entities decoded.
QString pageText(const QString &html)
{
    QString text = html;
    text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return normalized(text);
}

// The languages the manual is written in.
const QStringList Languages = {QStringLiteral("en"), QStringLiteral("es")};

QString page(const QString &language, const QString &name)
{
    return readFile(QStringLiteral(":/manual/%1/").arg(language) + name);
}

// The Example section of a page, to the next section: "" for a page
// without one.
QString exampleSection(const QString &html)
{
    const qsizetype start = html.indexOf(QLatin1String("<h2 id=\"example\">"));
    if (start < 0)
        return {};
    qsizetype end = html.indexOf(QLatin1String("<h2 "), start + 1);
    if (end < 0)
        end = html.indexOf(QLatin1String("<p class=\"nav-bottom\">"), start);
    return html.mid(start, end < 0 ? -1 : end - start);
}

// A sum written out: "1 + 9 + 6 + 2 = 18", "M 4 + E 5 + L 3 = 12",
// "2026 - 1962 = 64", "7 x 100 / 15 = 46%".
const QRegularExpression &writtenSum()
{
    static const QRegularExpression pattern(QStringLiteral("(\\b[A-Z] )?\\d+( [-+x/] ([A-Z] )?\\d+)+ = \\d+%?"));
    return pattern;
}

// The rows of the numbers' examples ("examples"), or of the forecasts'
// ("forecasts").
QJsonArray examples(const char *kind = "examples")
{
    return QJsonDocument::fromJson(readFile(QStringLiteral(VELOR_TEST_DATA "/manual-examples.json")).toUtf8())
        .object()
        .value(QLatin1String(kind))
        .toArray();
}

// The rows of every kind.
QJsonArray allExamples()
{
    QJsonArray all = examples();
    for (const QJsonValue &row : examples("forecasts"))
        all.append(row);
    return all;
}

QStringList strings(const QJsonValue &value)
{
    QStringList result;
    for (const QJsonValue &item : value.toArray())
        result.append(item.toString());
    return result;
}

// A row's digits as the pages and the working of a language state them: in
// English as written, otherwise through the language's phrases (the first
// pattern that matches the whole of them).
QStringList digitsIn(const QString &language, const QJsonObject &example)
{
    QStringList digits = strings(example.value("digits"));
    if (language == QLatin1String("en"))
        return digits;
    const QJsonArray phrases =
        QJsonDocument::fromJson(readFile(QStringLiteral(VELOR_TEST_DATA "/manual-examples.json")).toUtf8())
            .object()
            .value(QLatin1String("phrases"))
            .toObject()
            .value(language)
            .toArray();
    for (QString &d : digits) {
        for (const QJsonValue &phrase : phrases) {
            const QRegularExpression pattern(phrase.toArray().at(0).toString());
            if (const QRegularExpressionMatch match = pattern.match(d); match.hasMatch()) {
                QString replaced = phrase.toArray().at(1).toString();
                for (int i = match.lastCapturedIndex(); i >= 1; --i)
                    replaced.replace(QLatin1Char('\\') + QString::number(i), match.captured(i));
                d = replaced;
                break;
            }
        }
    }
    return digits;
}

} // namespace

class TestExamples : public QObject
{
    Q_OBJECT
private slots:
    void example_data()
    {
        QTest::addColumn<QJsonObject>("example");
        QTest::addColumn<QString>("language");
        const QJsonArray all = examples();
        QVERIFY(all.size() >= 40);
        for (const QString &language : Languages) {
            for (const QJsonValue &value : all) {
                const QJsonObject e = value.toObject();
                const QString partner = e.value("partner").toObject().value("last").toString();
                QTest::addRow("%s: %s %s %s %s %s%s, %s", qPrintable(language), qPrintable(e.value("page").toString()),
                              qPrintable(e.value("number").toString()), qPrintable(e.value("first").toString()),
                              qPrintable(e.value("last").toString()), qPrintable(e.value("year").toString()),
                              qPrintable(partner.isEmpty() ? QString() : QStringLiteral(" and ") + partner),
                              qPrintable(e.value("today").toString()))
                    << e << language;
            }
        }
    }
    // The page states the digits and the program computes them, and the
    // values the page gives.
    void example()
    {
        QFETCH(QJsonObject, example);
        QFETCH(QString, language);
        const QString text = pageText(page(language, example.value("page").toString()));
        QVERIFY2(!text.isEmpty(), "no such page");

        QStringList arguments = {"--first",   example.value("first").toString(),
                                 "--middle",  example.value("middle").toString(),
                                 "--last",    example.value("last").toString(),
                                 "--month",   example.value("month").toString(),
                                 "--day",     example.value("day").toString(),
                                 "--year",    example.value("year").toString(),
                                 "--today",   example.value("today").toString(),
                                 "--format",  "json",
                                 "--working", "--language",
                                 language};
        // A compatibility example: the partner's options too.
        const QJsonObject partner = example.value("partner").toObject();
        for (const char *field : {"first", "middle", "last", "month", "day", "year"}) {
            if (!partner.isEmpty())
                arguments << QStringLiteral("--partner-") + QLatin1String(field)
                          << partner.value(QLatin1String(field)).toString();
        }
        const ProgramRun run = runProgram(toolPath(QStringLiteral("velor-reading")), arguments);
        QCOMPARE(run.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        const QString id = example.value("number").toString();
        QJsonObject number;
        if (partner.isEmpty()) {
            for (const QJsonValue &n : json.value("numbers").toArray()) {
                if (n.toObject().value("id") == id)
                    number = n.toObject();
            }
        } else if (id == QLatin1String("relationship-number") || id == QLatin1String("score")) {
            // The pair's own numbers, as a number of a reading holds them.
            const QString member =
                id == QLatin1String("score") ? QStringLiteral("score") : QStringLiteral("relationship_number");
            const QString working =
                id == QLatin1String("score") ? QStringLiteral("score_working") : QStringLiteral("relationship_working");
            number = {{"values", QJsonArray{json.value(member)}}, {"working", json.value(working)}};
        } else {
            for (const QJsonValue &pair : json.value("pairs").toArray()) {
                if (pair.toObject().value("id") == id)
                    number = pair.toObject();
            }
        }
        QVERIFY2(!number.isEmpty(), "no such number");
        QCOMPARE(number.value("values").toArray(), example.value("values").toArray());

        const QString working = normalized(strings(number.value("working")).join(QLatin1Char('\n')));
        for (const QString &digits : digitsIn(language, example)) {
            QVERIFY2(text.contains(digits), qPrintable("the page does not say: " + digits));
            QVERIFY2(working.contains(digits), qPrintable("the working does not say: " + digits + "\n" + working));
        }
    }

    // A forecast's row as a page gives it is the row velor-reading
    // --forecast gives, and the page's digits are in the working of its
    // values.
    void forecastRow_data()
    {
        QTest::addColumn<QJsonObject>("example");
        QTest::addColumn<QString>("language");
        const QJsonArray all = examples("forecasts");
        QVERIFY(!all.isEmpty());
        for (const QString &language : Languages) {
            for (const QJsonValue &value : all) {
                const QJsonObject e = value.toObject();
                QTest::addRow("%s: %s %s %s %d", qPrintable(language), qPrintable(e.value("page").toString()),
                              qPrintable(e.value("first").toString()), qPrintable(e.value("last").toString()),
                              e.value("forecast").toInt())
                    << e << language;
            }
        }
    }
    void forecastRow()
    {
        QFETCH(QJsonObject, example);
        QFETCH(QString, language);
        const QString text = pageText(page(language, example.value("page").toString()));
        QVERIFY2(!text.isEmpty(), "no such page");
        const QStringList arguments = {"--first",    example.value("first").toString(),
                                       "--middle",   example.value("middle").toString(),
                                       "--last",     example.value("last").toString(),
                                       "--month",    example.value("month").toString(),
                                       "--day",      example.value("day").toString(),
                                       "--year",     example.value("year").toString(),
                                       "--format",   "json",
                                       "--forecast", QString::number(example.value("forecast").toInt()),
                                       "--language", language};
        const ProgramRun run = runProgram(toolPath(QStringLiteral("velor-reading")), arguments);
        QCOMPARE(run.status, 0);
        const QJsonObject year = QJsonDocument::fromJson(run.out).object().value("years").toArray().first().toObject();
        QCOMPARE(year.value("year").toInt(), example.value("forecast").toInt());

        // The row in the page's terms: a transit as "A 1", what is in force
        // by its value.
        const QJsonObject transits = year.value("transits").toObject();
        const auto transit = [&](const char *plane) {
            const QJsonObject t = transits.value(QLatin1String(plane)).toObject();
            return QStringLiteral("%1 %2").arg(t.value("letter").toString()).arg(t.value("value").toInt());
        };
        const auto inForce = [&](const char *name) {
            return year.value(QLatin1String(name)).toObject().value("value");
        };
        const QJsonObject row{{"age", year.value("age")},
                              {"personal_year", year.value("personal_year")},
                              {"universal_year", year.value("universal_year")},
                              {"physical", transit("physical")},
                              {"mental", transit("mental")},
                              {"spiritual", transit("spiritual")},
                              {"essence", year.value("essence")},
                              {"pinnacle", inForce("pinnacle")},
                              {"challenge", inForce("challenge")},
                              {"period", inForce("period")}};
        QCOMPARE(row, example.value("row").toObject());
        // The page's table states the row.
        const QJsonObject expected = example.value("row").toObject();
        const QString tableRow = QStringList{QString::number(example.value("forecast").toInt()),
                                             QString::number(expected.value("age").toInt()),
                                             QString::number(expected.value("personal_year").toInt()),
                                             QString::number(expected.value("universal_year").toInt()),
                                             expected.value("physical").toString(),
                                             expected.value("mental").toString(),
                                             expected.value("spiritual").toString(),
                                             QString::number(expected.value("essence").toInt())}
                                     .join(QLatin1Char(' '));
        QVERIFY2(text.contains(tableRow), qPrintable("the page does not give the row " + tableRow));

        QStringList lines;
        const QJsonObject workings = year.value("working").toObject();
        for (auto it = workings.begin(); it != workings.end(); ++it)
            lines += strings(it.value());
        const QString working = normalized(lines.join(QLatin1Char('\n')));
        for (const QString &digits : digitsIn(language, example)) {
            QVERIFY2(text.contains(digits), qPrintable("the page does not say: " + digits));
            QVERIFY2(working.contains(digits), qPrintable("the working does not say: " + digits + "\n" + working));
        }
    }

    // Every sum an Example section writes out is checked against the program
    // in one of that page's rows, and every page with an Example has rows.
    void everySumChecked_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("language");
        const QStringList pages = QDir(QStringLiteral(":/manual/en")).entryList({QStringLiteral("*.html")});
        for (const QString &language : Languages) {
            int withExample = 0;
            for (const QString &name : pages) {
                if (!exampleSection(page(language, name)).isEmpty()) {
                    QTest::newRow(qPrintable(language + ": " + name)) << name << language;
                    ++withExample;
                }
            }
            QVERIFY2(withExample >= 22, qPrintable(language));
        }
    }
    void everySumChecked()
    {
        QFETCH(QString, page);
        QFETCH(QString, language);
        QStringList digits;
        for (const QJsonValue &value : allExamples()) {
            if (value.toObject().value("page").toString() == page)
                digits += digitsIn(language, value.toObject());
        }
        bool listed = false;
        for (const QJsonValue &value : allExamples())
            listed = listed || value.toObject().value("page").toString() == page;
        QVERIFY2(listed, "the page's example has no row");

        const QString section = pageText(exampleSection(::page(language, page)));
        QStringList unchecked;
        auto it = writtenSum().globalMatch(section);
        while (it.hasNext()) {
            const QString sum = it.next().captured();
            const bool checked =
                std::any_of(digits.begin(), digits.end(), [&](const QString &d) { return d.contains(sum); });
            if (!checked)
                unchecked.append(sum);
        }
        QVERIFY2(unchecked.isEmpty(), qPrintable(unchecked.join(QLatin1String(" | "))));
    }

    // The pattern finds the sums the manual writes.
    void writtenSums()
    {
        const QString text = pageText(QStringLiteral("<td>M 4 + A 1 + R 9 = 14</td> and 2026 − 1962 = 64; "
                                                     "7 × 100 ÷ 15 = 46%, then 3 + 7 + 2 + 7 + 10 = 29."));
        QStringList found;
        auto it = writtenSum().globalMatch(text);
        while (it.hasNext())
            found.append(it.next().captured());
        QCOMPARE(found, QStringList({"M 4 + A 1 + R 9 = 14", "2026 - 1962 = 64", "7 x 100 / 15 = 46%",
                                     "3 + 7 + 2 + 7 + 10 = 29"}));
    }
};

QTEST_MAIN(TestExamples)
#include "tst_examples.moc"
