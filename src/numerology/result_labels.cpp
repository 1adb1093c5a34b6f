#include "result_labels.h"

#include <stdexcept>

namespace velor
{

const QList<ResultLabels::Label> &ResultLabels::all()
{
    static const QList<Label> labels = {
        {QStringLiteral("lblLifePath"), QStringLiteral("LifePath Number")},
        {QStringLiteral("lblDestiny"), QStringLiteral("Destiny Number")},
        {QStringLiteral("lblSoulUrge"), QStringLiteral("Soul Urge Number")},
        {QStringLiteral("lblInnerDreams"), QStringLiteral("Inner Dreams")},
        {QStringLiteral("lblBirthDay"), QStringLiteral("BirthDay Number")},
        {QStringLiteral("lblChallenge"), QStringLiteral("Challenge Number")},
        {QStringLiteral("lblPersonal"), QStringLiteral("Personal Year")},
        {QStringLiteral("lblPersonalMonth"), QStringLiteral("Personal Month")},
        {QStringLiteral("lblPersonalDay"), QStringLiteral("Personal Day")},
        {QStringLiteral("lblLifePathPeriods"), QStringLiteral("LifePath Periods")},
        {QStringLiteral("lblPinnaclePhases"), QStringLiteral("Pinnacle Phase")},
        {QStringLiteral("lblMaturity"), QStringLiteral("Maturity Number")},
        {QStringLiteral("lblEssence"), QStringLiteral("Essence")},
        {QStringLiteral("lblPersonalAspects"), QStringLiteral("Personal Aspects")},
        {QStringLiteral("lblHiddenPassionNumber"), QStringLiteral("Hidden Passion Number")},
        {QStringLiteral("lblKarmicLessonsNumber"), QStringLiteral("Karmic Lessons Number")},
        {QStringLiteral("lblKarmicDebtNumbers"), QStringLiteral("Karmic Debt Numbers")},
        {QStringLiteral("lblBalanceNumber"), QStringLiteral("Balanc Number")},
        {QStringLiteral("lblSubconsciousSelfNumber"), QStringLiteral("Subconscious Self Number")},
        {QStringLiteral("lblRationalThoughtNumber"), QStringLiteral("Rational Thought Number")},
        {QStringLiteral("lblLEBridgeNumber"), QStringLiteral("L/E")},
        {QStringLiteral("lblHPBridgeNumber"), QStringLiteral("H/P")},
        {QStringLiteral("lblMarriageVibrationNumber"), QStringLiteral("Marriage Vibration Number")},
    };
    return labels;
}

ResultLabels::ResultLabels()
{
    reset();
}

int ResultLabels::indexOf(const QString &name)
{
    const auto &labels = all();
    for (int i = 0; i < labels.size(); ++i) {
        if (labels[i].name == name)
            return i;
    }
    throw std::logic_error("unknown result label: " + name.toStdString());
}

QString ResultLabels::caption(const QString &name)
{
    return all()[indexOf(name)].caption;
}

QString ResultLabels::text(const QString &name) const
{
    return m_texts[indexOf(name)];
}

void ResultLabels::set(const QString &name, const QString &text)
{
    m_texts[indexOf(name)] = text;
}

void ResultLabels::reset()
{
    m_texts.clear();
    for (const auto &label : all())
        m_texts.append(label.caption);
}

} // namespace velor
