#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

namespace velor
{

namespace
{

// The paragraph, then its short sentences, one line each; 6, 11 and 22 have
// the paragraph alone.
QString interpretation(Number number)
{
    const QStringList parts = content::paragraphs(QStringLiteral("Maturity"), numberText(number));
    qsizetype count = 3;
    if (number == 3)
        count = 4;
    else if (number == 6 || number == 11 || number == 22)
        count = 1;
    return parts.mid(0, count).join(CRLF);
}

} // namespace

void Maturity(ReadingSession &session)
{
    // Life Path and Destiny run silently so that both labels belong to the
    // current person; the flag is cleared again whatever happens.
    {
        struct CalculateOnlyGuard {
            ReadingSession &s;
            ~CalculateOnlyGuard() { s.CalculateOnly = false; }
        } guard{session};
        session.CalculateOnly = true;
        LifePath(session);
        Destiny(session);
    }

    if (session.state.LifePathResult == 0 || session.state.DestinyResult == 0) {
        const QString message = QStringLiteral("Your Maturity Number is dependent on your LifePath Number and Destiny "
                                               "Number. ") +
                                QStringLiteral("Please calculate these two figures first");
        if (session.notice) {
            session.notice(message);
        } else {
            // Into the single-reading window at its caret, in whatever style
            // is in force there, also during a comprehensive reading.
            session.singleReading->insertText(message);
            session.singleReading->showModal();
        }
        return;
    }

    // The two numbers joined as text: a Life Path 11 counts 1 + 1.
    const QString joined = TrimSpaces(session.labels.text(QStringLiteral("lblLifePath"))) +
                           TrimSpaces(session.labels.text(QStringLiteral("lblDestiny")));
    const Number number = ReduceDigitsOnce(joined);
    session.labels.set(QStringLiteral("lblMaturity"), numberText(number));

    StandardReport(session, QStringLiteral("Maturity Number"), QStringLiteral("Your Maturity Number is: "), number,
                   QStringLiteral("The Maturity Number describes your underlying wishes, desires, and goals for your "
                                  "later years. It gives you a definite direction in life and what an individual may "
                                  "contribute back to the universe with your unique expressions, creations, and "
                                  "knowledge cultivated from this life."),
                   interpretation(number));
}

} // namespace velor
