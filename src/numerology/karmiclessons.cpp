#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

#include <array>

namespace velor
{

void KarmicLessons(ReadingSession &session)
{
    const QString name = session.profile().JoinedName();

    std::array<bool, 10> present{};
    for (const QChar c : name) {
        if (isTableLetter(c))
            present[LetterValue(c)] = true;
    }

    // Each missing value is listed after a space, so a list of 3 and 7
    // reads " 3 7"; the lesson text gives each its digit and paragraph.
    QString list;
    QString lessons;
    for (int value = 1; value <= 9; ++value) {
        if (present[value])
            continue;
        list += QLatin1Char(' ') + numberText(value);
        lessons += CRLF + numberText(value) + CRLF + content::text(QStringLiteral("KarmicLessons"), value);
    }

    session.labels.set(QStringLiteral("lblKarmicLessonsNumber"), list);

    // The same layout in both windows: two line breaks after the heading,
    // one after the explanation (the lesson text opens with its own).
    BeginReportBlock(session, QStringLiteral("Karmic Lesson Number"));
    ReportTarget &target = session.target();
    target.insertText(QStringLiteral("Your Karmic Lesson Number is: ") + list + CRLF + CRLF);
    target.insertText(QStringLiteral("Karmic Lessons are areas that you are presently weak in, and that you must look "
                                     "into and work on in this life. There can be more than one Karmic Lesson for a "
                                     "person.") +
                      CRLF);
    AppendReportParagraph(session, lessons);
    EndReportBlock(session);
    ShowSingleReport(session);
}

} // namespace velor
