#include "calculations.h"

#include "report_block.h"

namespace velor
{

const QList<Calculation> &Calculations()
{
    static const QList<Calculation> list = {
        {"cmdLifePath", &LifePath},
        {"cmdDestiny", &Destiny},
        {"cmdSoulUrge", &SoulUrge},
        {"cmdInnerDreams", &InnerDreams},
        {"cmdBirthDay", &Birthday},
        {"cmdChallenge", &Challenge},
        {"cmdPersonal", &PersonalYear},
        {"cmdPersonalDay", &PersonalDay},
        {"cmdPersonalMonth", &PersonalMonth},
        {"cmdLifePathPeriods", &LifePathPeriods},
        {"cmdMaturityNumber", &Maturity},
        {"cmdEssence", &Essence},
        {"cmdPersonalAspects", &PersonalAspects},
        {"cmdPinnaclePhases", &PinnaclePhases},
        {"cmdHiddenPassionNumber", &HiddenPassion},
        {"cmdKarmicLessonsNumber", &KarmicLessons},
        {"cmdBalanceNumber", &Balance},
        {"cmdKarmicDebtNumbers", &KarmicDebt},
        {"cmdSubconsciousSelfNumber", &SubconsciousSelf},
        {"cmdLEBidgeNumber", &LEBridge},
        {"cmdHPBridgeNumber", &HPBridge},
        {"cmdRationalThoughtNumber", &RationalThought},
    };
    return list;
}

void RunAllCalculations(ReadingSession &session)
{
    for (const Calculation &calculation : Calculations()) {
        if (calculation.run)
            calculation.run(session);
    }
}

void ComprehensiveReading(ReadingSession &session)
{
    ReportTarget &document = *session.comprehensiveDocument;
    session.ComprehensiveMode = true;
    try {
        const PersonProfile person = session.profile();
        document.insertText(QStringLiteral("Name: ") + person.firstName + QLatin1Char(' ') + person.middleName +
                            QLatin1Char(' ') + person.lastName + CRLF);
        document.insertText(QStringLiteral("Date of Birth: ") + person.month + QLatin1Char(' ') + person.day +
                            QStringLiteral(", ") + person.year + CRLF + CRLF);
        document.insertText(CRLF + CRLF + CRLF);
        RunAllCalculations(session);
        document.moveCaretToEnd();
        document.insertText(CRLF + CRLF);
    } catch (...) {
        // A run that fails leaves nothing of itself in the document, whoever
        // handles the error and whatever that handler looks at first.
        session.ComprehensiveMode = false;
        document.clear();
        throw;
    }
    session.ComprehensiveMode = false;
}

} // namespace velor
