#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

namespace velor
{

namespace
{

// "First Challenge Number is 4" and its text; a value above 8 (only from a
// month text that is no month) has neither.
struct ChallengeSection {
    QString subHeading;
    QString text;
};

ChallengeSection section(const char *ordinal, Number value)
{
    if (value < 0 || value > 8)
        return {};
    return {QString::fromLatin1(ordinal) + QStringLiteral(" Challenge Number is ") + numberText(value),
            content::text(QStringLiteral("Challenge"), value)};
}

} // namespace

void Challenge(ReadingSession &session)
{
    const PersonProfile person = session.profile();

    // Day, month and year as they stand: the day reduced once, the year twice.
    const Number d = FirstPlusLast(DigitSum(person.day));
    const Number m = MonthNameValue(person.month);
    const Number y = FirstPlusLast(FirstPlusLast(DigitSum(person.year)));

    const Number first = abs16(sub16(m, d));
    const Number second = abs16(sub16(y, d));
    const Number third = abs16(sub16(first, second));
    const Number fourth = abs16(sub16(y, m));

    const QString label = numberText(first) + QLatin1Char(' ') + numberText(second) + QLatin1Char(' ') +
                          numberText(third) + QLatin1Char(' ') + numberText(fourth);
    session.labels.set(QStringLiteral("lblChallenge"), label);

    const ChallengeSection sections[] = {section("First", first), section("Second", second), section("Third", third),
                                         section("Fourth", fourth)};

    ReportTarget &target = session.target();
    BeginReportBlock(session, QStringLiteral("Challenge Number"));
    // Two line breaks after the heading in both windows.
    target.insertText(QStringLiteral("Your Challenge Numbers are: ") + label + CRLF + CRLF);
    target.setBold(false);
    AppendReportParagraph(session, QStringLiteral("This number indicates what you must understand and learn in the "
                                                  "various cycles of your life. This represents the challenges you "
                                                  "will be facing in the coming future."));
    for (const ChallengeSection &s : sections) {
        target.setBold(true);
        target.setColour(ReportColour::DarkRed);
        AppendReportParagraph(session, s.subHeading);
        target.setBold(false);
        AppendReportParagraph(session, s.text);
    }
    EndReportBlock(session);
    ShowSingleReport(session);
}

} // namespace velor
