#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

namespace velor
{

namespace
{

Number vowelValue(QChar c)
{
    switch (c.unicode()) {
    case 'A':
        return 1;
    case 'E':
        return 5;
    case 'I':
        return 9;
    case 'O':
        return 6;
    case 'U':
        return 3;
    default:
        return 0;
    }
}

} // namespace

void SoulUrge(ReadingSession &session)
{
    const QString name = session.profile().JoinedName();

    Number total = 0;
    for (const QChar c : name)
        total = add16(total, vowelValue(c));
    // Y stands in for the vowels only in a name that has none of them.
    if (total == 0) {
        for (const QChar c : name) {
            if (c == QLatin1Char('Y'))
                total = add16(total, 7);
        }
    }
    const Number number = ReduceNumber(total);

    session.state.SoulUrgeTotal = total;
    session.state.SoulUrgeResult = number;
    session.labels.set(QStringLiteral("lblSoulUrge"), numberText(number));

    StandardReport(session, QStringLiteral("Soul Urge Number"), QStringLiteral("Your Soul Urge Number is:"), number,
                   GapExplanation(), content::text(QStringLiteral("SoulUrge"), number));
}

} // namespace velor
