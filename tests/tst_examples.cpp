// The manual's worked examples against the program, digit for digit: every
// example of tests/data/manual-examples.json (page, person, day of the
// reading, values, digits) is said by its page and given by velor-reading
// --format json, and every sum a page's Example section writes out is one of
// the digits checked. An example with a partner is checked against the
// compatibility reading of the two.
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

QString page(const QString &name)
{
    return readFile(QStringLiteral(":/manual/en/") + name);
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

QJsonArray examples()
{
    return QJsonDocument::fromJson(readFile(QStringLiteral(VELOR_TEST_DATA "/manual-examples.json")).toUtf8())
        .object()
        .value(QLatin1String("examples"))
        .toArray();
}

QStringList strings(const QJsonValue &value)
{
    QStringList result;
    for (const QJsonValue &item : value.toArray())
        result.append(item.toString());
    return result;
}

} // namespace

class TestExamples : public QObject
{
    Q_OBJECT
private slots:
    void example_data()
    {
        QTest::addColumn<QJsonObject>("example");
        const QJsonArray all = examples();
        QVERIFY(all.size() >= 40);
        for (const QJsonValue &value : all) {
            const QJsonObject e = value.toObject();
            const QString partner = e.value("partner").toObject().value("last").toString();
            QTest::addRow("%s %s %s %s %s%s, %s", qPrintable(e.value("page").toString()),
                          qPrintable(e.value("number").toString()), qPrintable(e.value("first").toString()),
                          qPrintable(e.value("last").toString()), qPrintable(e.value("year").toString()),
                          qPrintable(partner.isEmpty() ? QString() : QStringLiteral(" and ") + partner),
                          qPrintable(e.value("today").toString()))
                << e;
        }
    }
    // The page states the digits and the program computes them, and the
    // values the page gives.
    void example()
    {
        QFETCH(QJsonObject, example);
        const QString text = pageText(page(example.value("page").toString()));
        QVERIFY2(!text.isEmpty(), "no such page");

        QStringList arguments = {
            "--first",  example.value("first").toString(), "--middle", example.value("middle").toString(),
            "--last",   example.value("last").toString(),  "--month",  example.value("month").toString(),
            "--day",    example.value("day").toString(),   "--year",   example.value("year").toString(),
            "--today",  example.value("today").toString(), "--format", "json",
            "--working"};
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
        for (const QString &digits : strings(example.value("digits"))) {
            QVERIFY2(text.contains(digits), qPrintable("the page does not say: " + digits));
            QVERIFY2(working.contains(digits), qPrintable("the working does not say: " + digits + "\n" + working));
        }
    }

    // Every sum an Example section writes out is checked against the program
    // in one of that page's rows, and every page with an Example has rows.
    void everySumChecked_data()
    {
        QTest::addColumn<QString>("page");
        const QStringList pages = QDir(QStringLiteral(":/manual/en")).entryList({QStringLiteral("*.html")});
        int withExample = 0;
        for (const QString &name : pages) {
            if (!exampleSection(page(name)).isEmpty()) {
                QTest::newRow(qPrintable(name)) << name;
                ++withExample;
            }
        }
        QVERIFY(withExample >= 22);
    }
    void everySumChecked()
    {
        QFETCH(QString, page);
        QStringList digits;
        for (const QJsonValue &value : examples()) {
            if (value.toObject().value("page").toString() == page)
                digits += strings(value.toObject().value("digits"));
        }
        bool listed = false;
        for (const QJsonValue &value : examples())
            listed = listed || value.toObject().value("page").toString() == page;
        QVERIFY2(listed, "the page's example has no row");

        const QString section = pageText(exampleSection(::page(page)));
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
