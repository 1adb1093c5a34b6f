// The pair chart as facts and as words; compatibility_chart_drawing.cpp
// draws it.
#include "compatibility_chart.h"

#include "chart_words.h"

#include <QCoreApplication>
#include <algorithm>

namespace velor
{

namespace
{

QString chartText(const char *source)
{
    return QCoreApplication::translate("Chart", source);
}

// A span as the text alternative lists it in its row, by its place.
const char *const listedSpans[] = {
    QT_TRANSLATE_NOOP("Chart", "first %1, %2"),
    QT_TRANSLATE_NOOP("Chart", "second %1, %2"),
    QT_TRANSLATE_NOOP("Chart", "third %1, %2"),
    QT_TRANSLATE_NOOP("Chart", "fourth %1, %2"),
};

QString yearsWords(const ChartSpan &span)
{
    if (span.to < 0)
        //: A span of the pair chart's timeline that runs on; %1 its first year
        return QCoreApplication::translate("Chart", "from %1 on").arg(span.from);
    //: A span of the pair chart's timeline; %1 its first year, %2 its last
    return QCoreApplication::translate("Chart", "%1 to %2").arg(span.from).arg(span.to);
}

// A value of a pair as the text alternative gives it.
QString valueWords(int value)
{
    if (value == 11 || value == 22)
        //: %1 a master number (11 or 22)
        return QCoreApplication::translate("Chart", "%1 (a master number)").arg(value);
    return QString::number(value);
}

} // namespace

QString relationName(Relation relation)
{
    switch (relation) {
    case Relation::Natural:
        return QCoreApplication::translate("Chart", "natural match");
    case Relation::Compatible:
        return QCoreApplication::translate("Chart", "compatible");
    case Relation::Challenging:
        break;
    }
    return QCoreApplication::translate("Chart", "challenging");
}

QString bandName(ScoreBand band)
{
    switch (band) {
    case ScoreBand::Harmony:
        return QCoreApplication::translate("Chart", "in harmony");
    case ScoreBand::GoodFit:
        return QCoreApplication::translate("Chart", "a good fit");
    case ScoreBand::Growth:
        break;
    }
    return QCoreApplication::translate("Chart", "room to grow");
}

CompatibilityChart compatibilityChartOf(const Compatibility &compatibility)
{
    CompatibilityChart c;
    c.today = compatibility.a.today;
    int lastYear = 0;
    const Reading *readings[] = {&compatibility.a, &compatibility.b};
    for (int i = 0; i < 2; ++i) {
        const ReadingChart single = chartOf(*readings[i]);
        PairChartPerson &person = c.people[size_t(i)];
        person.name = single.name;
        person.birthDate = single.birthDate;
        bool ok = false;
        person.birthYear = readings[i]->person.year().toInt(&ok);
        if (!ok)
            person.birthYear = 0;
        person.age = single.age;
        person.personalYear = single.personalYear;
        // The five numbers compared; Maturity is not among them.
        person.tiles = single.tiles.mid(0, kPairCount);
        person.timeline = single.timeline;
        for (ChartRow &row : person.timeline) {
            for (ChartSpan &span : row.spans) {
                span.from += person.birthYear;
                if (span.to >= 0)
                    span.to += person.birthYear;
            }
        }
        lastYear = std::max(lastYear, person.birthYear + single.lastAge);
    }
    const int firstBirth = std::min(c.people[0].birthYear, c.people[1].birthYear);
    c.firstYear = firstBirth / 10 * 10;
    c.lastYear = std::max(c.firstYear + 10, (lastYear + 9) / 10 * 10);

    for (const PairInfo &info : pairTable()) {
        const PairScore &pair = compatibility.pair(info.id);
        PairChartRelation r;
        r.name = c.people[0].tiles.value(int(info.id)).name;
        r.a = pair.a;
        r.b = pair.b;
        r.rootA = rootOf(pair.a);
        r.rootB = rootOf(pair.b);
        r.relation = pair.relation;
        r.score = pair.score;
        r.weight = info.weight;
        c.pairs.append(r);
    }
    c.relationshipNumber = compatibility.relationshipNumber;
    c.score = compatibility.score;
    c.band = compatibility.band();
    return c;
}

QStringList compatibilityChartDescription(const CompatibilityChart &c)
{
    const QString separator = QCoreApplication::translate("Chart", "; ");
    const PairChartPerson &a = c.people[0];
    const PairChartPerson &b = c.people[1];
    QStringList lines;
    //: %1 and %3 the two people's names, %2 and %4 their dates of birth, %5 the chart's day
    lines << QCoreApplication::translate("Chart", "Compatibility chart of %1, born %2, and %3, born %4, on %5.")
                 .arg(a.name, a.birthDate, b.name, b.birthDate, chart_words::longDate(c.today));

    QStringList pairs;
    for (const PairChartRelation &r : c.pairs) {
        QString item;
        if (!r.relation) {
            //: %1 a number ("Soul Urge"), %2 and %3 its values for the two people, %4 its weight in percent
            item = QCoreApplication::translate("Chart", "%1 %2 and %3: no relation, weight %4%")
                       .arg(r.name, valueWords(r.a), valueWords(r.b))
                       .arg(r.weight);
        } else {
            //: %1 a number ("Life Path"), %2 and %3 its values for the two people, %4 their relation ("natural
            //: match"), %5 the pair's score, %6 its weight in percent
            item = QCoreApplication::translate("Chart", "%1 %2 and %3: %4, score %5, weight %6%")
                       .arg(r.name, valueWords(r.a), valueWords(r.b), relationName(*r.relation))
                       .arg(r.score)
                       .arg(r.weight);
            QStringList meets;
            if (r.a > 9)
                meets << QCoreApplication::translate("Chart", "%1 meets as %2").arg(r.a).arg(r.rootA);
            if (r.b > 9 && r.b != r.a)
                meets << QCoreApplication::translate("Chart", "%1 meets as %2").arg(r.b).arg(r.rootB);
            if (!meets.isEmpty())
                item += QCoreApplication::translate("Chart", " (%1)").arg(meets.join(QStringLiteral(", ")));
        }
        pairs << item;
    }
    //: %1 and %2 the two people's names, %3 the five pairs of numbers, separated by semicolons
    lines << QCoreApplication::translate("Chart", "Core numbers, %1 and %2 side by side: %3.")
                 .arg(a.name, b.name, pairs.join(separator));

    for (const PairChartPerson &person : c.people) {
        for (const ChartRow &row : person.timeline) {
            if (row.spans.isEmpty()) {
                //: %1 a person's name, %2 a row of the timeline ("Pinnacles")
                lines << QCoreApplication::translate("Chart", "%1, %2: no years known.").arg(person.name, row.name);
                continue;
            }
            QStringList spans;
            for (qsizetype i = 0; i < row.spans.size(); ++i)
                spans << chartText(listedSpans[i]).arg(row.spans[i].value).arg(yearsWords(row.spans[i]));
            //: %1 a person's name, %2 a row of the timeline ("Pinnacles"), %3 its spans with their years, separated
            //: by semicolons
            lines << QCoreApplication::translate("Chart", "%1, %2: %3.")
                         .arg(person.name, row.name, spans.join(separator));
        }
    }

    for (const PairChartPerson &person : c.people) {
        QStringList now;
        for (const ChartRow &row : person.timeline) {
            for (qsizetype i = 0; i < row.spans.size(); ++i) {
                if (row.spans[i].current)
                    now << row.now.value(i).arg(row.spans[i].value);
            }
        }
        if (person.age < 0 || now.isEmpty())
            //: %1 the chart's year, %2 a person's name, %3 the Personal Year
            lines << QCoreApplication::translate("Chart", "In %1, %2: Personal Year %3.")
                         .arg(c.today.year())
                         .arg(person.name)
                         .arg(person.personalYear);
        else
            //: %1 the chart's year, %2 a person's name, %3 the person's age, %4 the spans the person is in (the
            //: first Pinnacle, 5), separated by semicolons, %5 the Personal Year
            lines << QCoreApplication::translate("Chart", "In %1, %2, at age %3: %4. Personal Year %5.")
                         .arg(c.today.year())
                         .arg(person.name)
                         .arg(person.age)
                         .arg(now.join(separator))
                         .arg(person.personalYear);
    }

    //: %1 the relationship number, %2 the overall score, %3 its band ("a good fit")
    lines << QCoreApplication::translate("Chart", "Relationship number %1. Overall score %2 of 100: %3.")
                 .arg(valueWords(c.relationshipNumber))
                 .arg(c.score)
                 .arg(bandName(c.band));
    return lines;
}

} // namespace velor
