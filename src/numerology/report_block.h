#pragma once

#include "reading_session.h"

namespace velor
{

// The steps every calculation writes its report block with.
void BeginReportBlock(ReadingSession &session, const QString &caption);
void AppendReportHeading(ReadingSession &session, const QString &heading, const QString &number);
void AppendReportHeading(ReadingSession &session, const QString &heading, qint64 number);
void AppendReportParagraph(ReadingSession &session, const QString &text);
void EndReportBlock(ReadingSession &session);
void ShowSingleReport(ReadingSession &session);

// The standard block: heading and number, explanation, interpretation,
// credit line, then the single-reading window when that is the target.
void StandardReport(ReadingSession &session, const QString &caption, const QString &heading, qint64 number,
                    const QString &explanation, const QString &interpretation);

inline const QString CRLF = QStringLiteral("\r\n");

// The explanation Soul Urge and the H/P Bridge share: both speak of the gap
// between how you project yourself and how people see you.
inline QString GapExplanation()
{
    return QStringLiteral("This number tries to close the gap between how you think you are projecting yourself and "
                          "the way people see you. This will help improve your relationships and let others see the "
                          "real you.");
}

} // namespace velor
