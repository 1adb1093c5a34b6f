#include "compatibility.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>

namespace velor
{

namespace
{

// The family a root belongs to: 0 for 1-5-7, 1 for 2-4-8, 2 for 3-6-9.
int familyOf(int root)
{
    static constexpr int families[10] = {-1, 0, 1, 2, 1, 0, 2, 0, 1, 2};
    return root >= 1 && root <= 9 ? families[root] : -1;
}

QString familyText(int root)
{
    static const char *const names[] = {"1-5-7", "2-4-8", "3-6-9"};
    const int family = familyOf(root);
    return family < 0 ? QString() : QString::fromLatin1(names[family]);
}

const char *const kPairNames[kPairCount] = {
    QT_TRANSLATE_NOOP("Compatibility", "Life Path"), QT_TRANSLATE_NOOP("Compatibility", "Destiny"),
    QT_TRANSLATE_NOOP("Compatibility", "Soul Urge"), QT_TRANSLATE_NOOP("Compatibility", "Inner Dreams"),
    QT_TRANSLATE_NOOP("Compatibility", "Birthday")};

QString pairName(PairId id)
{
    return QCoreApplication::translate("Compatibility", kPairNames[int(id)]);
}

Number valueOf(const Reading &reading, NumberId id)
{
    switch (id) {
    case NumberId::LifePath:
        return reading.lifePath;
    case NumberId::Destiny:
        return reading.destiny;
    case NumberId::SoulUrge:
        return reading.soulUrge;
    case NumberId::InnerDreams:
        return reading.innerDreams;
    case NumberId::Birthday:
        return reading.birthday;
    default:
        return 0;
    }
}

PairScore scorePair(const PairInfo &info, const Reading &a, const Reading &b)
{
    PairScore pair;
    pair.id = info.id;
    pair.a = valueOf(a, info.number);
    pair.b = valueOf(b, info.number);
    const QString name = pairName(info.id);
    pair.working.append(
        QCoreApplication::translate("Compatibility", "%1: %2 and %3").arg(name).arg(pair.a).arg(pair.b));
    if (a.error(info.number) || b.error(info.number)) {
        pair.working.append(QCoreApplication::translate(
            "Compatibility", "A number that could not be computed has no relation: left out of the overall score"));
        return pair;
    }
    if (pair.a <= 0 || pair.b <= 0) {
        pair.working.append(
            QCoreApplication::translate("Compatibility", "A %1 of 0 has no relation: left out of the overall score")
                .arg(name));
        return pair;
    }
    const int rootA = rootOf(pair.a);
    const int rootB = rootOf(pair.b);
    if (pair.a > 9)
        pair.working.append(QCoreApplication::translate("Compatibility", "%1 meets as %2").arg(pair.a).arg(rootA));
    if (pair.b > 9 && pair.b != pair.a)
        pair.working.append(QCoreApplication::translate("Compatibility", "%1 meets as %2").arg(pair.b).arg(rootB));
    pair.relation = relationOf(rootA, rootB);
    pair.score = relationScore(*pair.relation);
    switch (*pair.relation) {
    case Relation::Natural:
        pair.working.append(
            QCoreApplication::translate("Compatibility", "%1 and %2 are of one family, %3: a natural match, score %4")
                .arg(rootA)
                .arg(rootB)
                .arg(familyText(rootA))
                .arg(pair.score));
        break;
    case Relation::Compatible:
        pair.working.append(
            QCoreApplication::translate("Compatibility",
                                        "%1 (family %2) and %3 (family %4): compatible across the families, score %5")
                .arg(rootA)
                .arg(familyText(rootA))
                .arg(rootB)
                .arg(familyText(rootB))
                .arg(pair.score));
        break;
    case Relation::Challenging:
        pair.working.append(QCoreApplication::translate(
                                "Compatibility", "%1 (family %2) and %3 (family %4): a challenging pair, score %5")
                                .arg(rootA)
                                .arg(familyText(rootA))
                                .arg(rootB)
                                .arg(familyText(rootB))
                                .arg(pair.score));
        break;
    }
    return pair;
}

} // namespace

Relation relationOf(int rootA, int rootB)
{
    if (familyOf(rootA) == familyOf(rootB))
        return Relation::Natural;
    const int low = std::min(rootA, rootB);
    const int high = std::max(rootA, rootB);
    static constexpr std::pair<int, int> compatible[] = {{1, 3}, {1, 9}, {2, 6}, {2, 9}, {3, 5},
                                                         {4, 6}, {4, 7}, {5, 8}, {7, 8}};
    for (const auto &[x, y] : compatible) {
        if (x == low && y == high)
            return Relation::Compatible;
    }
    return Relation::Challenging;
}

int rootOf(int value)
{
    value = std::abs(value);
    while (value > 9) {
        int sum = 0;
        for (; value > 0; value /= 10)
            sum += value % 10;
        value = sum;
    }
    return value;
}

const std::array<PairInfo, kPairCount> &pairTable()
{
    static const std::array<PairInfo, kPairCount> table = {{
        {PairId::LifePath, NumberId::LifePath, "life-path", 40},
        {PairId::Destiny, NumberId::Destiny, "destiny", 20},
        {PairId::SoulUrge, NumberId::SoulUrge, "soul-urge", 20},
        {PairId::InnerDreams, NumberId::InnerDreams, "inner-dreams", 10},
        {PairId::Birthday, NumberId::Birthday, "birthday", 10},
    }};
    return table;
}

const PairInfo &pairInfo(PairId id)
{
    return pairTable()[size_t(id)];
}

int relationScore(Relation relation)
{
    switch (relation) {
    case Relation::Natural:
        return 100;
    case Relation::Compatible:
        return 75;
    case Relation::Challenging:
        break;
    }
    return 50;
}

ScoreBand bandOf(int score)
{
    if (score >= 85)
        return ScoreBand::Harmony;
    if (score >= 70)
        return ScoreBand::GoodFit;
    return ScoreBand::Growth;
}

Compatibility compare(Reading a, Reading b)
{
    Compatibility result;
    result.a = std::move(a);
    result.b = std::move(b);
    for (const PairInfo &info : pairTable())
        result.pairs[size_t(info.id)] = scorePair(info, result.a, result.b);

    // The relationship number: the two Life Paths added, then reduced as
    // the reading reduces, 11 and 22 kept.
    const Number lifePathA = result.a.lifePath;
    const Number lifePathB = result.b.lifePath;
    if (!result.a.error(NumberId::LifePath) && !result.b.error(NumberId::LifePath)) {
        StepLines steps;
        const Number sum = add16(lifePathA, lifePathB);
        result.relationshipWorking.append(
            QCoreApplication::translate("Compatibility", "The two Life Paths added: %1 + %2 = %3")
                .arg(lifePathA)
                .arg(lifePathB)
                .arg(sum));
        result.relationshipNumber = ReduceNumber(sum, &steps);
        result.relationshipWorking += steps.span(0, steps.size()).toList();
        result.relationshipWorking.append(QCoreApplication::translate("Compatibility", "The relationship number is %1")
                                              .arg(result.relationshipNumber));
    }

    // The overall score: each pair's score by its weight, over the weights
    // of the pairs that have a relation.
    int weighted = 0;
    int weights = 0;
    QStringList terms;
    for (const PairInfo &info : pairTable()) {
        const PairScore &pair = result.pairs[size_t(info.id)];
        if (!pair.relation)
            continue;
        weighted += pair.score * info.weight;
        weights += info.weight;
        terms.append(QCoreApplication::translate("Compatibility", "%1 %2 \u00d7 %3")
                         .arg(pairName(info.id))
                         .arg(pair.score)
                         .arg(info.weight));
    }
    if (weights > 0) {
        result.score = (weighted + weights / 2) / weights;
        result.scoreWorking.append(QCoreApplication::translate("Compatibility", "Each pair's score by its weight: %1")
                                       .arg(terms.join(QStringLiteral(" + "))));
        result.scoreWorking.append(QCoreApplication::translate("Compatibility", "%1 / %2 = %3 (rounded)")
                                       .arg(weighted)
                                       .arg(weights)
                                       .arg(result.score));
    } else {
        result.scoreWorking.append(
            QCoreApplication::translate("Compatibility", "No pair has a relation: the overall score is 0"));
    }
    return result;
}

Compatibility compare(const Person &a, const Person &b, const QDate &today)
{
    return compare(calculate(a, today), calculate(b, today));
}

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

QLatin1StringView bandKey(ScoreBand band)
{
    switch (band) {
    case ScoreBand::Harmony:
        return QLatin1StringView("harmony");
    case ScoreBand::GoodFit:
        return QLatin1StringView("good-fit");
    case ScoreBand::Growth:
        break;
    }
    return QLatin1StringView("growth");
}

} // namespace velor
