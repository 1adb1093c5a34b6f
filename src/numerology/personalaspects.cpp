#include "calculations.h"
#include "content/texts.h"
#include "report_block.h"

#include <array>

namespace velor
{

namespace
{

enum Plane { Mental, Physical, Emotional, Intuitive, PlaneCount };

struct PlaneInfo {
    const char *name;
    const char *letters;
    int averageFrom; // first percentage rated "Average"
    int strongFrom;  // first percentage rated "Strong"
    const char *ability;
};

// In the order of the label and the aspects text.
constexpr std::array<PlaneInfo, PlaneCount> planes = {{
    {"Mental", "AGHJLNP", 26, 33, "Mental Ability "},
    {"Physical", "DEMW", 18, 24, "Physical Ability "},
    {"Emotional", "BIORSTXZ", 21, 35, "Emotional Ability "},
    {"Intuitive", "CFKQUVY", 12, 18, "Intuitive Ability "},
}};

int planeOf(QChar c)
{
    if (!isTableLetter(c))
        return -1;
    for (int p = 0; p < PlaneCount; ++p) {
        for (const char *l = planes[p].letters; *l; ++l) {
            if (c == QLatin1Char(*l))
                return p;
        }
    }
    return -1;
}

QString rating(int plane, Number percent)
{
    if (percent >= planes[plane].strongFrom)
        return QStringLiteral("Strong");
    if (percent >= planes[plane].averageFrom)
        return QStringLiteral("Average");
    return QStringLiteral("Weak");
}

} // namespace

void PersonalAspects(ReadingSession &session)
{
    const QString name = session.profile().JoinedName();

    // Every character counts in the length; only letters belong to a plane.
    std::array<Number, PlaneCount> counts{};
    Number length = 0;
    for (const QChar c : name) {
        length = add16(length, 1);
        const int p = planeOf(c);
        if (p >= 0)
            counts[p] = add16(counts[p], 1);
    }
    // An empty name gives 0 percent on every plane.
    std::array<Number, PlaneCount> percent{};
    for (int p = 0; p < PlaneCount; ++p)
        percent[p] = length == 0 ? Number(0) : Number(mul16(counts[p], 100) / length);

    // The dominant plane is the one strictly above all three others; a shared
    // highest percentage leaves it empty.
    QString dominant;
    for (int p = 0; p < PlaneCount && dominant.isEmpty(); ++p) {
        bool above = true;
        for (int q = 0; q < PlaneCount; ++q) {
            if (q != p && percent[p] <= percent[q])
                above = false;
        }
        if (above)
            dominant = QLatin1String(planes[p].name);
    }

    QStringList label;
    QStringList aspects;
    for (int p = 0; p < PlaneCount; ++p) {
        label << numberText(percent[p]) << rating(p, percent[p]);
        QString line =
            QLatin1String(planes[p].ability) + numberText(percent[p]) + QStringLiteral(" - ") + rating(p, percent[p]);
        if (p < PlaneCount - 1)
            line += QLatin1Char(' ');
        aspects << line;
    }
    session.labels.set(QStringLiteral("lblPersonalAspects"), label.join(QLatin1Char(' ')));

    BeginReportBlock(session, QStringLiteral("Personal Aspects"));
    ReportTarget &target = session.target();
    target.insertText(QStringLiteral("Your Planes of Expression is towards ") + dominant + CRLF + CRLF +
                      QStringLiteral("Your Personal Aspects: ") + CRLF + aspects.join(CRLF) + CRLF + CRLF);
    if (session.targetIsSingleReading()) {
        target.insertText(QStringLiteral("These numbers shows a person's temperament and expression. You are described "
                                         "in four planes namely: Mental, Physical, Emotional and Intuitive. This shows "
                                         "which of the four planes are stronger in a person.") +
                          CRLF + CRLF);
    }
    // The plane sections are dark red to the end of the block.
    target.setColour(ReportColour::DarkRed);
    const struct {
        const char *heading;
        const char *key;
    } sections[] = {
        {"Plane of expression: Physical (body):", "Physical"},
        {"Planes of expression: Mental (mind): ", "Mental"},
        {"Plane of Expression: Emotional (heart): ", "Emotional"},
        {"Plane of Expression: Intuitive (spirit):", "Intuitive"},
    };
    for (const auto &section : sections) {
        target.insertText(QLatin1String(section.heading) + CRLF +
                          content::text(QStringLiteral("PlanesOfExpression"), QLatin1String(section.key)) + CRLF +
                          CRLF);
    }
    target.setBold(false);
    EndReportBlock(session);
    ShowSingleReport(session);
}

} // namespace velor
