#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

namespace velor
{

namespace
{

// The age span of a pinnacle follows its own value k: first 0 to 36 - k,
// second 37 - k to 45 - k, third 46 - k to 54 - k, fourth from 55 - k on.
// 11 takes the spans of 2 and 22 those of 4. The third pinnacle's text for 4
// carries two trailing spaces, the one for 22 a single space.
QString ageText(int pinnacle, Number value)
{
    int k = value;
    if (value == 11)
        k = 2;
    else if (value == 22)
        k = 4;
    if (k < 1 || k > 9)
        return {};
    switch (pinnacle) {
    case 1:
        return QStringLiteral("First Pinnacle from age 0-%1 years is ").arg(36 - k);
    case 2:
        return QStringLiteral("Second Pinnacle from age %1-%2 is ").arg(37 - k).arg(45 - k);
    case 3: {
        QString text = QStringLiteral("Third Pinnacle from age %1-%2 is ").arg(46 - k).arg(54 - k);
        if (value == 4)
            text += QLatin1Char(' ');
        return text;
    }
    default:
        return QStringLiteral("Fourth Pinnacle from age %1 & beyond is ").arg(55 - k);
    }
}

QString paragraph(int pinnacle, Number value)
{
    QString text = content::text(QStringLiteral("Pinnacle"), value);
    if (pinnacle == 3) {
        // The third pinnacle's own copies: 1 ends with an extra line break,
        // 3 has no space after its first sentence.
        if (value == 1)
            text += CRLF;
        else if (value == 3) {
            const qsizetype end = text.indexOf(QStringLiteral(". "));
            if (end >= 0)
                text.remove(end + 1, 1);
        }
    }
    return text;
}

} // namespace

void PinnaclePhases(ReadingSession &session)
{
    const PersonProfile person = session.profile();
    const Number d = toNumber(TrimSpaces(person.day));
    const Number m = MonthNumber(TrimSpaces(person.month));
    const Number y = toNumber(TrimSpaces(person.year));

    const Number p1 = ReduceNumber(add16(m, d));
    const Number p2 = ReduceNumber(add16(d, y));
    const Number p3 = ReduceNumber(add16(p1, p2));
    const Number p4 = ReduceNumber(add16(m, y));
    const Number pinnacles[] = {p1, p2, p3, p4};

    ReportTarget &target = session.target();
    BeginReportBlock(session, QStringLiteral("Pinnacle Phases"));
    AppendReportParagraph(session, QStringLiteral("Pinnacle Phases"));
    target.setBold(false);
    AppendReportParagraph(
        session, QStringLiteral("Pinnacles represent moments in your life in which you understand the goals you have "
                                "to achieve and the features you need to integrate into your character to achieve "
                                "them. You can prepare yourself for the future by knowing your pinnacle numbers. The "
                                "different cycles are for different periods of your life."));
    for (int i = 0; i < 4; ++i) {
        const Number value = pinnacles[i];
        target.setBold(true);
        target.setColour(ReportColour::DarkRed);
        AppendReportParagraph(session, ageText(i + 1, value) + numberText(value));
        target.setBold(false);
        AppendReportParagraph(session, paragraph(i + 1, value));
    }
    EndReportBlock(session);
    ShowSingleReport(session);
}

} // namespace velor
