/*
 * Builds the short text each result label of the reading form shows, from a Reading's numbers.
 * hasLabelText decides whether a label gets text at all. appendLabelText writes that text into a
 * caller's string, and labelText wraps it in a new string. planeRatingText gives the word for a
 * plane's rating.
 */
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
        // Weak breaks out of the switch, so Weak and any value outside the three listed both end
        // at "Weak".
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
        // These six labels never get text. Maturity depends on the reading knowing it, and every
        // other label always has text.
        return false;
    case LabelId::Maturity:
        return reading.maturityKnown;
    default:
        return true;
    }
}

void appendLabelText(QString &text, const Reading &r, LabelId id)
{
    // A label without text leaves text unchanged.
    if (!hasLabelText(r, id))
        return;
    // Writes the values separated by spaces; leadingSpace also puts a space before the first.
    // Challenges {2, 0, 2, 2} give "2 0 2 2".
    const auto joined = [&text](const auto &values, bool leadingSpace) {
        for (qsizetype i = 0; i < qsizetype(values.size()); ++i) {
            if (i > 0 || leadingSpace)
                text += QLatin1Char(' ');
            text += DecimalText(values[i]).view();
        }
    };
    switch (id) {
    case LabelId::LifePath:
        text += DecimalText(r.lifePath).view();
        return;
    case LabelId::Destiny:
        text += DecimalText(r.destiny).view();
        return;
    case LabelId::SoulUrge:
        text += DecimalText(r.soulUrge).view();
        return;
    case LabelId::InnerDreams:
        text += DecimalText(r.innerDreams).view();
        return;
    case LabelId::Birthday:
        // The day as typed, trimmed.
        text += r.birthdayText;
        return;
    case LabelId::Challenge:
        joined(r.challenges, false);
        return;
    case LabelId::PersonalYear:
        text += QLatin1String("Your Personal Year is: ");
        text += DecimalText(r.personalYear).view();
        return;
    case LabelId::Maturity:
        text += DecimalText(r.maturity).view();
        return;
    case LabelId::PersonalAspects:
        // Each plane gives its percent and its rating from RatePlane, and planes are separated by
        // a space: "44 Strong 11 Weak …" over Planes::Count planes.
        for (int p = 0; p < Planes::Count; ++p) {
            if (p > 0)
                text += QLatin1Char(' ');
            text += DecimalText(r.planes.percent[p]).view();
            text += QLatin1Char(' ');
            text += planeRatingText(RatePlane(p, r.planes.percent[p]));
        }
        return;
    case LabelId::HiddenPassion:
        text += DecimalText(r.hiddenPassion).view();
        return;
    case LabelId::KarmicLessons:
        // Each missing value after a space: " 3 7".
        joined(r.missingLessons, true);
        return;
    case LabelId::KarmicDebt:
        text += DecimalText(r.karmicDebt).view();
        return;
    case LabelId::Balance:
        text += DecimalText(r.balance).view();
        return;
    case LabelId::SubconsciousSelf:
        text += DecimalText(r.subconsciousSelf).view();
        return;
    case LabelId::RationalThought:
        // The label carries the interpretation after the number.
        text += DecimalText(r.rationalThought).view();
        text += QLatin1Char(' ');
        // The interpretation is looked up in the content under "RationalThought" by the number.
        text += content::text(QStringLiteral("RationalThought"), r.rationalThought);
        return;
    case LabelId::LEBridge:
        text += DecimalText(r.leBridge).view();
        return;
    case LabelId::HPBridge:
        text += DecimalText(r.hpBridge).view();
        return;
    // Reached only by ids that hasLabelText already rejected, so nothing is appended.
    default:
        return;
    }
}

QString labelText(const Reading &reading, LabelId id)
{
    // labelText starts from an empty string, so an id without text yields an empty result.
    QString text;
    appendLabelText(text, reading, id);
    return text;
}

} // namespace velor
