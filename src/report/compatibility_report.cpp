#include "compatibility_report.h"

#include "compatibility_chart.h"
#include "content/texts.h"

#include <QCoreApplication>
#include <algorithm>

namespace velor
{

namespace
{

using namespace report_style;

// The key of a relation in the texts ("Destiny.natural").
QLatin1StringView relationKey(Relation relation)
{
    switch (relation) {
    case Relation::Natural:
        return QLatin1StringView("natural");
    case Relation::Compatible:
        return QLatin1StringView("compatible");
    case Relation::Challenging:
        break;
    }
    return QLatin1StringView("challenging");
}

// The table's key of each number other than the Life Path.
const char *const kRelationTables[kPairCount] = {nullptr, "Destiny", "SoulUrge", "InnerDreams", "Birthday"};

// A pair's line of the table: the two values, the relation and the score.
QString tableLine(const PairChartRelation &r)
{
    if (!r.relation)
        //: A line of the table of numbers side by side; %1 the number ("Soul Urge"), %2 and %3 the two values
        return QCoreApplication::translate("Compatibility",
                                           "%1: %2 and %3, no relation (left out of the overall score)")
            .arg(r.name)
            .arg(r.a)
            .arg(r.b);
    //: A line of the table of numbers side by side; %1 the number ("Life Path"), %2 and %3 the two values, %4
    //: the relation ("natural match"), %5 the score, %6 the number's weight in the overall score
    return QCoreApplication::translate("Compatibility", "%1: %2 and %3, %4, score %5 (weight %6%)")
        .arg(r.name)
        .arg(r.a)
        .arg(r.b)
        .arg(relationName(*r.relation))
        .arg(r.score)
        .arg(r.weight);
}

QString bandText(ScoreBand band)
{
    switch (band) {
    case ScoreBand::Harmony:
        return QCoreApplication::translate(
            "Compatibility",
            "Most of your numbers meet easily, and the strongest of them, the Life Path, carries much of "
            "that ease. Enjoy it, and keep making room for the ways in which each of you differs.");
    case ScoreBand::GoodFit:
        return QCoreApplication::translate(
            "Compatibility",
            "Your numbers meet well on the whole, with a pair or two that ask for care. The texts above say "
            "where, and what helps.");
    case ScoreBand::Growth:
        break;
    }
    return QCoreApplication::translate(
        "Compatibility",
        "Several of your numbers meet as challenging pairs. That is no verdict on the two of you: it names "
        "where both of you will need patience, and where you can grow the most together.");
}

} // namespace

ReportDocument compatibilityDocument(const Compatibility &c, const RenderOptions &options)
{
    const CompatibilityChart chart = compatibilityChartOf(c);
    const PairChartPerson &a = chart.people[0];
    const PairChartPerson &b = chart.people[1];
    ReportDocument document;
    //: The compatibility reading's window title; %1 and %2 the two people's names
    document.caption = QCoreApplication::translate("Compatibility", "Compatibility of %1 and %2").arg(a.name, b.name);
    //: Whose reading the compatibility reading is; %1 and %2 the two people's names
    document.person = QCoreApplication::translate("Compatibility", "%1 and %2").arg(a.name, b.name);
    ReportBuilder builder(document);
    builder.chart(c);

    //: The compatibility reading's first line
    builder.title({QCoreApplication::translate("Compatibility", "Compatibility Reading"),
                   //: %1 the first person's name, %2 the date of birth
                   QCoreApplication::translate("Compatibility", "First person: %1, born %2").arg(a.name, a.birthDate),
                   //: %1 the second person's name, %2 the date of birth
                   QCoreApplication::translate("Compatibility", "Second person: %1, born %2").arg(b.name, b.birthDate)},
                  3);

    builder.subHeading(QCoreApplication::translate("Compatibility", "Your numbers side by side"), section);
    QStringList table;
    for (const PairChartRelation &r : chart.pairs)
        table << tableLine(r);
    builder.paragraph(table, plain);

    for (const PairInfo &info : pairTable()) {
        const PairScore &pair = c.pair(info.id);
        const PairChartRelation &r = chart.pairs[int(info.id)];
        //: A pair's heading; %1 the number ("Life Path"), %2 and %3 the two values
        const QString values = QCoreApplication::translate("Compatibility", "%1 and %2").arg(pair.a).arg(pair.b);
        builder.heading(QCoreApplication::translate("Compatibility", "%1: %2").arg(r.name, values), values, 2);
        if (!pair.relation) {
            builder.paragraph(QCoreApplication::translate(
                                  "Compatibility",
                                  "One of these numbers is 0 or could not be computed, so the pair has no relation "
                                  "and is left out of the overall score."),
                              teal);
        } else {
            //: %1 the relation ("natural match"), %2 the score
            builder.paragraph(QCoreApplication::translate("Compatibility", "Relation: %1. Score: %2 of 100.")
                                  .arg(relationName(*pair.relation))
                                  .arg(pair.score),
                              teal);
        }
        if (options.working)
            builder.working(pair.working);
        if (pair.relation) {
            QStringList text;
            if (info.id == PairId::LifePath) {
                const int low = std::min(r.rootA, r.rootB), high = std::max(r.rootA, r.rootB);
                text = content::paragraphs(QStringLiteral("CompatibilityLifePath"),
                                           QStringLiteral("%1-%2").arg(low).arg(high));
            } else {
                text = content::paragraphs(QStringLiteral("CompatibilityRelation"),
                                           QLatin1String(kRelationTables[int(info.id)]) + QLatin1Char('.') +
                                               relationKey(*pair.relation));
            }
            if (!text.isEmpty())
                builder.paragraph(text, plain);
        }
    }

    //: %1 the relationship number
    builder.heading(
        QCoreApplication::translate("Compatibility", "Your Relationship Number is: %1").arg(c.relationshipNumber),
        QString::number(c.relationshipNumber), 2);
    builder.paragraph(QCoreApplication::translate(
                          "Compatibility",
                          "The relationship number is the two Life Paths added and reduced, 11 and 22 kept. It "
                          "describes the pair itself: what the two of you make together."),
                      teal);
    if (options.working)
        builder.working(c.relationshipWorking);
    const QStringList relationship =
        content::paragraphs(QStringLiteral("RelationshipNumber"), QString::number(c.relationshipNumber));
    if (!relationship.isEmpty())
        builder.paragraph(relationship, plain);

    //: %1 the year
    builder.subHeading(QCoreApplication::translate("Compatibility", "Personal Years of %1").arg(chart.today.year()),
                       section);
    builder.paragraph(
        {QCoreApplication::translate("Compatibility", "%1: Personal Year %2").arg(a.name).arg(a.personalYear),
         QCoreApplication::translate("Compatibility", "%1: Personal Year %2").arg(b.name).arg(b.personalYear)},
        plain);
    if (options.working) {
        //: Names whose working follows; %1 a person's name
        builder.working(QStringList{QCoreApplication::translate("Compatibility", "%1:").arg(a.name)} +
                        c.a.workingOf(NumberId::PersonalYear) +
                        QStringList{QCoreApplication::translate("Compatibility", "%1:").arg(b.name)} +
                        c.b.workingOf(NumberId::PersonalYear));
    }

    //: %1 the overall score, %2 its band ("a good fit")
    builder.heading(QCoreApplication::translate("Compatibility", "Overall score: %1 of 100, %2")
                        .arg(c.score)
                        .arg(bandName(c.band())),
                    QString::number(c.score), 2);
    builder.paragraph(QCoreApplication::translate(
                          "Compatibility",
                          "The overall score weighs the five pairs: Life Path 40%, Destiny and Soul Urge 20% each, "
                          "Inner Dreams and Birthday 10% each. A natural match scores 100, a compatible pair 75, a "
                          "challenging pair 50. From 85 the two of you are in harmony, from 70 a good fit; below 70 "
                          "there is room to grow."),
                      teal);
    if (options.working)
        builder.working(c.scoreWorking);
    builder.paragraph(bandText(c.band()), plain);
    builder.credit(options.makerSite, strong);
    return document;
}

} // namespace velor
