#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

namespace velor
{

namespace
{

bool isDebtNumber(Number value)
{
    return value == 13 || value == 14 || value == 16 || value == 19;
}

} // namespace

void KarmicDebt(ReadingSession &session)
{
    // Nothing is computed here: the debt is read from the totals that Life
    // Path, Destiny, Soul Urge, Inner Dreams and Birthday left last, in that
    // order, and the last source holding a debt number wins.
    const ReadingState &state = session.state;
    const Number sources[] = {state.LifePathDaySum, state.DestinyTotal, state.SoulUrgeTotal, state.InnerDreamsTotal,
                              state.BirthdayNumber};
    Number debt = 0;
    for (const Number value : sources) {
        if (isDebtNumber(value))
            debt = value;
    }

    session.labels.set(QStringLiteral("lblKarmicDebtNumbers"), numberText(debt));

    const QString table = QStringLiteral("KarmicDebt");
    const QString interpretation =
        isDebtNumber(debt) ? content::text(table, debt) : content::text(table, QStringLiteral("other"));

    StandardReport(session, QStringLiteral("Karmic Debt Numbers") + numberText(debt),
                   QStringLiteral("Karmic Debt Number: "), debt,
                   QStringLiteral("This number signifies some mistake or misuse of opportunities in your previous "
                                  "lifetime that reflects in the present lifetime. You can rectify the error in this "
                                  "lifetime by taking an additional burden known as Karmic Debt."),
                   interpretation);
}

} // namespace velor
