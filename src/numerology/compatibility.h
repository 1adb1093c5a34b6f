#pragma once

#include "reading.h"

#include <QDate>
#include <QStringList>
#include <array>
#include <optional>

// How two people's numbers meet: the five core numbers side by side, the
// relation of each pair, the relationship number and an overall score, each
// with its working.
namespace velor
{

// How two roots (1 to 9) meet. The numbers fall into three families, 1-5-7,
// 2-4-8 and 3-6-9: two numbers of one family are a natural match. Nine
// pairs across the families are compatible (1-3, 1-9, 2-6, 2-9, 3-5, 4-6,
// 4-7, 5-8, 7-8); the others are challenging: they ask more of both people.
enum class Relation { Natural, Compatible, Challenging };
Relation relationOf(int rootA, int rootB);
// A relation's id, the same in every language: "natural", "compatible" or
// "challenging" (in JSON, and in the keys of the relation texts).
QLatin1StringView relationKey(Relation relation);

// The root a number meets as: its digits added until one digit is left, so
// that 11 meets as 2, 22 as 4 and a Birthday of 29 as 2. Zero stays 0.
int rootOf(int value);

// The numbers compared, in the order of the report; the first weighs most.
enum class PairId { LifePath, Destiny, SoulUrge, InnerDreams, Birthday };
constexpr int kPairCount = 5;

struct PairInfo {
    PairId id;
    NumberId number; // the reading's number compared
    const char *key; // "life-path": the id in JSON
    int weight;      // its share of the overall score, in percent
};
const std::array<PairInfo, kPairCount> &pairTable();
const PairInfo &pairInfo(PairId id);

// The score of a relation: 100 for a natural match, 75 for a compatible
// pair, 50 for a challenging one.
int relationScore(Relation relation);

struct PairScore {
    PairId id = PairId::LifePath;
    Number a = 0;
    Number b = 0;
    // Empty when either value is 0 (a name without vowels has a Soul Urge
    // of 0): such a pair has no relation and leaves the overall score.
    std::optional<Relation> relation;
    int score = 0;
    QStringList working;
};

// The overall score's band: 85 and above, 70 to 84, below 70.
enum class ScoreBand { Harmony, GoodFit, Growth };
ScoreBand bandOf(int score);
// A band's id in JSON: "harmony", "good-fit" or "growth".
QLatin1StringView bandKey(ScoreBand band);

struct Compatibility {
    Reading a;
    Reading b;
    std::array<PairScore, kPairCount> pairs;
    // The two Life Paths added and reduced, 11 and 22 kept.
    Number relationshipNumber = 0;
    QStringList relationshipWorking;
    // The overall score, 0 to 100: the pairs' scores weighed.
    int score = 0;
    QStringList scoreWorking;

    const PairScore &pair(PairId id) const { return pairs[size_t(id)]; }
    ScoreBand band() const { return bandOf(score); }
};

// The two readings compared. A number whose arithmetic failed in either
// reading gives no relation, as a 0 does.
Compatibility compare(Reading a, Reading b);
Compatibility compare(const Person &a, const Person &b, const QDate &today);

} // namespace velor
