#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

#include <array>

namespace velor
{

void HiddenPassion(ReadingSession &session)
{
    const QString name = session.profile().JoinedName();

    // Only letters of the table take part. The most frequent letter wins;
    // among equally frequent letters the one that appears first. A name
    // without a table letter gives 0.
    std::array<Number, 26> counts{};
    for (const QChar c : name) {
        if (isTableLetter(c)) {
            Number &count = counts[c.unicode() - 'A'];
            count = add16(count, 1);
        }
    }
    Number best = 0;
    Number number = 0;
    for (const QChar c : name) {
        if (isTableLetter(c) && counts[c.unicode() - 'A'] > best) {
            best = counts[c.unicode() - 'A'];
            number = LetterValue(c);
        }
    }

    session.labels.set(QStringLiteral("lblHiddenPassionNumber"), numberText(number));

    StandardReport(session, QStringLiteral("Hidden Passion Number"), QStringLiteral("Your Hidden Passion Number is:"),
                   number,
                   QStringLiteral("The Hidden Passion Number unleashes the special talents and strengths that seem to "
                                  "stand out from our personalities. This number has the power to make your life and "
                                  "enable you to express your sleeping talents."),
                   content::text(QStringLiteral("HiddenPassion"), number));
}

} // namespace velor
