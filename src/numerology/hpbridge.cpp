#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

namespace velor
{

void HPBridge(ReadingSession &session)
{
    // Reads what Soul Urge and Inner Dreams left last; it does not run them.
    const Number difference = abs16(sub16(session.state.SoulUrgeResult, session.state.InnerDreamsResult));
    // The digit sum first: a difference of 11 gives 2, of 22 gives 4.
    const Number number = ReduceDigits(numberText(difference));

    session.labels.set(QStringLiteral("lblHPBridgeNumber"), numberText(number));

    StandardReport(session, QStringLiteral("H/P Bridge Number"), QStringLiteral("Your H/P Bridge Number is: "), number,
                   GapExplanation(), content::text(QStringLiteral("HPBridge"), number));
}

} // namespace velor
