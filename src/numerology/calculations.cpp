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
    struct ModeGuard {
        ReadingSession &s;
        ~ModeGuard() { s.ComprehensiveMode = false; }
    } guard{session};

    session.ComprehensiveMode = true;
    const PersonProfile person = session.profile();
    ReportTarget &document = *session.comprehensiveDocument;
    document.insertText(QStringLiteral("Name: ") + person.firstName + QLatin1Char(' ') + person.middleName +
                        QLatin1Char(' ') + person.lastName + CRLF);
    document.insertText(QStringLiteral("Date of Birth: ") + person.month + QLatin1Char(' ') + person.day +
                        QStringLiteral(", ") + person.year + CRLF + CRLF);
    document.insertText(CRLF + CRLF + CRLF);
    RunAllCalculations(session);
    document.moveCaretToEnd();
    document.insertText(CRLF + CRLF);
}

} // namespace velor
