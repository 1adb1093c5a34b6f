#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

namespace velor
{

void LEBridge(ReadingSession &session)
{
    // Reads the numbers Life Path and Destiny last stored, whichever person
    // they belonged to; it does not run them.
    const Number difference = abs16(sub16(session.state.DestinyResult, session.state.LifePathResult));
    const Number number = ReduceDigits(numberText(difference));
    session.labels.set(QStringLiteral("lblLEBridgeNumber"), numberText(number));

    StandardReport(session, QStringLiteral("L/E Bridge Number"), QStringLiteral("Your L/E Bridge Number is: "), number,
                   QStringLiteral("This number answers the 'whom' in you.  The L/E Bridge Number helps you understand "
                                  "yourself and close the gap with the path you are taking in your life. It helps you "
                                  "change the factors that are stopping you from leading a happy and prosperous life."),
                   content::text(QStringLiteral("LEBridge"), number));
}

} // namespace velor
