#include "result_labels.h"

#include "content/texts.h"

namespace velor
{

QString planeRatingText(PlaneRating rating)
{
    switch (rating) {
    case PlaneRating::Strong:
        return QStringLiteral("Strong");
    case PlaneRating::Average:
        return QStringLiteral("Average");
    case PlaneRating::Weak:
        break;
    }
    return QStringLiteral("Weak");
}

bool hasLabelText(const Reading &reading, LabelId id)
{
    switch (id) {
    case LabelId::PersonalMonth:
    case LabelId::PersonalDay:
    case LabelId::LifePathPeriods:
    case LabelId::PinnaclePhases:
    case LabelId::Essence:
    case LabelId::MarriageVibration:
        return false;
    case LabelId::Maturity:
        return reading.maturityKnown;
    default:
        return true;
    }
}

QString labelText(const Reading &r, LabelId id)
{
    if (!hasLabelText(r, id))
        return {};
    const auto joined = [](const auto &values) {
        QString text;
        for (const auto value : values) {
            if (!text.isEmpty())
                text += QLatin1Char(' ');
            text += numberText(value);
        }
        return text;
    };
    switch (id) {
    case LabelId::LifePath:
        return numberText(r.lifePath);
    case LabelId::Destiny:
        return numberText(r.destiny);
    case LabelId::SoulUrge:
        return numberText(r.soulUrge);
    case LabelId::InnerDreams:
        return numberText(r.innerDreams);
    case LabelId::Birthday:
        // The day as typed, trimmed.
        return r.birthdayText;
    case LabelId::Challenge:
        return joined(r.challenges);
    case LabelId::PersonalYear:
        return QStringLiteral("Your Personal Year is: ") + numberText(r.personalYear);
    case LabelId::Maturity:
        return numberText(r.maturity);
    case LabelId::PersonalAspects: {
        QString text;
        for (int p = 0; p < Planes::Count; ++p) {
            if (p > 0)
                text += QLatin1Char(' ');
            text +=
                numberText(r.planes.percent[p]) + QLatin1Char(' ') + planeRatingText(RatePlane(p, r.planes.percent[p]));
        }
        return text;
    }
    case LabelId::HiddenPassion:
        return numberText(r.hiddenPassion);
    case LabelId::KarmicLessons: {
        // Each missing value after a space: " 3 7".
        QString text;
        for (const int value : r.missingLessons)
            text += QLatin1Char(' ') + numberText(value);
        return text;
    }
    case LabelId::KarmicDebt:
        return numberText(r.karmicDebt);
    case LabelId::Balance:
        return numberText(r.balance);
    case LabelId::SubconsciousSelf:
        return numberText(r.subconsciousSelf);
    case LabelId::RationalThought:
        // The label carries the interpretation after the number.
        return numberText(r.rationalThought) + QLatin1Char(' ') +
               content::text(QStringLiteral("RationalThought"), r.rationalThought);
    case LabelId::LEBridge:
        return numberText(r.leBridge);
    case LabelId::HPBridge:
        return numberText(r.hpBridge);
    default:
        return {};
    }
}

} // namespace velor
