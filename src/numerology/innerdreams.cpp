#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

namespace velor
{

namespace
{

bool isVowel(QChar c)
{
    return c == QLatin1Char('A') || c == QLatin1Char('E') || c == QLatin1Char('I') || c == QLatin1Char('O') ||
           c == QLatin1Char('U');
}

} // namespace

void InnerDreams(ReadingSession &session)
{
    const QString name = session.profile().JoinedName();

    // Every consonant by its letter value; Y is always a consonant here.
    Number total = 0;
    for (const QChar c : name) {
        if (!isVowel(c))
            total = add16(total, LetterValue(c));
    }
    const Number number = ReduceNumber(total);

    session.state.InnerDreamsTotal = total;
    session.state.InnerDreamsResult = number;
    session.labels.set(QStringLiteral("lblInnerDreams"), numberText(number));

    StandardReport(session, QStringLiteral("Inner Dream Number"), QStringLiteral("Your InnerDream Number is: "), number,
                   QStringLiteral("As the name suggests this number is associated with your personality or your "
                                  "nature. This signifies your comfort level in relationships and how much of "
                                  "yourself, you are willing to let others know about."),
                   content::text(QStringLiteral("InnerDreams"), number));
}

} // namespace velor
