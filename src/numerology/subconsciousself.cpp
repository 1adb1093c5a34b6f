#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

#include <array>

namespace velor
{

void SubconsciousSelf(ReadingSession &session)
{
    const QString name = session.profile().JoinedName();

    // How many of the nine letter values the name carries.
    std::array<bool, 10> present{};
    for (const QChar c : name) {
        if (isTableLetter(c))
            present[LetterValue(c)] = true;
    }
    Number number = 0;
    for (int value = 1; value <= 9; ++value) {
        if (present[value])
            ++number;
    }

    session.labels.set(QStringLiteral("lblSubconsciousSelfNumber"), numberText(number));

    const QString table = QStringLiteral("SubconsciousSelf");
    const QString interpretation =
        number >= 3 ? content::text(table, number) : content::text(table, QStringLiteral("other"));

    StandardReport(session, QStringLiteral("Subconscious Self Number"),
                   QStringLiteral("Your Subconscious Self Number is: "), number,
                   QStringLiteral("This number shows how you deal and respond in sudden situations. The Subconscious "
                                  "Self reflects the confidence you have in your personal power and competence, as "
                                  "well as the part of your nature that needs to be strengthened."),
                   interpretation);
}

} // namespace velor
