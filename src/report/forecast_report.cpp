/*
 * Turns forecast and calendar results into ReportDocuments through ReportBuilder, looking up texts
 * by table and key in the content store. forecastDocument checks every year for an error and
 * throws the first one before building anything. It then writes a title, the before-birth note
 * when it applies, one section per year and a credit. Each year section runs through Personal
 * Year, Universal Year, Essence with its three transits, then Pinnacle, Challenge and Life Path
 * Period. Working is added to a section only when options.working is set. calendarDocument does
 * the same for one month's days.
 */
#include "forecast_report.h"

#include "content/texts.h"

#include <QCoreApplication>
#include <QLocale>

namespace velor
{

namespace
{

using namespace report_style;

// The words of the forecast's documents (context "Forecast").
struct Words {
    // This gives Words a static tr under the context "Forecast", separate from Report::tr, which
    // birthLine uses.
    Q_DECLARE_TR_FUNCTIONS(Forecast)
};

QStringList textOf(const char *table, const QString &key)
{
    return content::paragraphs(QLatin1String(table), key);
}

// Whose forecast it is: the name and the date of birth, as a reading opens.
QString birthLine(const Person &person)
{
    return Report::tr("Date of Birth: %1 %2, %3").arg(person.monthName(), person.day(), person.year());
}

// A value's heading, its text, and its working when asked for.
void valueSection(ReportBuilder &b, const QString &heading, Number value, const QStringList &text,
                  const QStringList &working, const RenderOptions &options)
{
    b.heading(heading, numberText(value), 1, strong);
    // When there is no text, one break takes the place of the paragraph, so the next heading is
    // still set apart.
    if (!text.isEmpty())
        b.paragraph(text, plain, 2);
    else
        b.addBreaks(1);
    if (options.working && !working.isEmpty())
        b.working(working);
}

void transit(ReportBuilder &b, const QString &pattern, const Transit &t)
{
    // A null letter or a zero value is written as "no letter" and 0 with no paragraph. For example
    // "Physical Transit: %1 (%2)" becomes "Physical Transit: no letter (0)"; otherwise the letter
    // is the key into the Transit table.
    if (t.letter.isNull() || t.value == 0) {
        b.subHeading(pattern.arg(Words::tr("no letter"), QStringLiteral("0")), section, 2);
        return;
    }
    b.subHeading(pattern.arg(QString(t.letter), numberText(t.value)), section, 1);
    b.paragraph(textOf("Transit", QString(t.letter)), sectionText, 2);
}

void appendYear(ReportBuilder &b, const ForecastYear &row, const RenderOptions &options)
{
    // For example, year 2030 at age 45 gives the heading "2030, age 45".
    b.heading(Words::tr("%1, age %2").arg(row.year).arg(row.age), QString::number(row.year), 2, section);
    valueSection(b, Words::tr("Personal Year: %1").arg(numberText(row.personalYear)), row.personalYear,
                 textOf("PersonalYear", numberText(row.personalYear)), row.personalYearWorking, options);
    valueSection(b, Words::tr("Universal Year: %1").arg(numberText(row.universalYear)), row.universalYear,
                 textOf("UniversalYear", numberText(row.universalYear)), row.universalYearWorking, options);
    // The Essence's working holds the transits it adds up: it follows them.
    b.heading(Words::tr("Essence: %1").arg(numberText(row.essence)), numberText(row.essence), 1, strong);
    if (const QStringList text = textOf("Essence", numberText(row.essence)); !text.isEmpty())
        b.paragraph(text, plain, 2);
    else
        b.addBreaks(1);
    transit(b, Words::tr("Physical Transit: %1 (%2)"), row.physical);
    transit(b, Words::tr("Mental Transit: %1 (%2)"), row.mental);
    transit(b, Words::tr("Spiritual Transit: %1 (%2)"), row.spiritual);
    if (options.working && !row.essenceWorking.isEmpty())
        b.working(row.essenceWorking);

    // A pinnacle above 0 stands for both a Pinnacle and a Challenge in force; at 0, both headings
    // say none, carry the value 0, and still show their working when asked for.
    if (row.pinnacle > 0) {
        valueSection(b, Words::tr("Pinnacle %1 in force: %2").arg(row.pinnacle).arg(numberText(row.pinnacleValue)),
                     row.pinnacleValue, textOf("Pinnacle", numberText(row.pinnacleValue)), row.pinnacleWorking,
                     options);
        valueSection(b, Words::tr("Challenge %1 in force: %2").arg(row.challenge).arg(numberText(row.challengeValue)),
                     row.challengeValue, textOf("Challenge", numberText(row.challengeValue)), row.challengeWorking,
                     options);
    } else {
        valueSection(b, Words::tr("No Pinnacle in force"), 0, {}, row.pinnacleWorking, options);
        valueSection(b, Words::tr("No Challenge in force"), 0, {}, row.challengeWorking, options);
    }
    // period - 1 indexes these keys, so a period above 0 has to be 1 to 3; each key names one
    // paragraph set of LifePathPeriodParagraphs.
    static const char *const periodKeys[] = {"first", "second", "third"};
    if (row.period > 0)
        valueSection(b, Words::tr("Life Path Period %1 in force: %2").arg(row.period).arg(numberText(row.periodValue)),
                     row.periodValue, textOf("LifePathPeriodParagraphs", QLatin1String(periodKeys[row.period - 1])),
                     row.periodWorking, options);
    else
        valueSection(b, Words::tr("No Life Path Period in force"), 0, {}, row.periodWorking, options);
    b.addBreaks(1);
}

} // namespace

QString personalDayKeyword(Number value)
{
    return content::text(QStringLiteral("PersonalDayKeyword"), value);
}

QString beforeBirthNote(const Forecast &forecast)
{
    // Only the first row is checked, and an empty forecast gives no note; a negative age in the
    // first row marks a forecast that begins before birth.
    if (forecast.years.empty() || forecast.years.front().age >= 0)
        return {};
    return Words::tr("The years before the birth year, %1, are given as the reading's rules give them: no letter "
                     "is in transit, the Essence is 0, and no Pinnacle, Challenge or Life Path Period is in force. "
                     "Their Personal and Universal Years do not count from birth and are given as for any year.")
        .arg(forecast.person.year());
}

ReportDocument forecastDocument(const Forecast &forecast, const RenderOptions &options)
{
    // Every row is checked before any block is built, so a failing year throws and no partial
    // document is returned.
    for (const ForecastYear &row : forecast.years) {
        if (row.error)
            throw *row.error;
    }
    ReportDocument document;
    const Person &person = forecast.person;
    document.person = person.DisplayName();
    document.caption = Words::tr("Forecast of %1").arg(document.person);
    // About 24 blocks per year plus 4 for the title, note and credit; this only reserves capacity.
    document.blocks.reserve(qsizetype(forecast.years.size()) * 24 + 4);
    ReportBuilder b(document);
    QStringList title{Words::tr("Forecast of %1").arg(document.person), birthLine(person)};
    if (!forecast.years.empty()) {
        const int from = forecast.years.front().year;
        const int to = forecast.years.back().year;
        // A single year such as 2024 gives "The year 2024"; 2024 to 2033 gives "The years 2024 to
        // 2033".
        title << (from == to ? Words::tr("The year %1").arg(from) : Words::tr("The years %1 to %2").arg(from).arg(to));
    }
    b.title(title, 3);
    if (const QString note = beforeBirthNote(forecast); !note.isEmpty())
        b.paragraph(note, teal, 3);
    for (const ForecastYear &row : forecast.years)
        appendYear(b, row, options);
    b.credit(options.makerSite, strong);
    return document;
}

ReportDocument calendarDocument(const Person &person, int year, int month, const RenderOptions &options)
{
    ReportDocument document;
    document.person = person.DisplayName();
    // A month outside 1 to 12 leaves the title's third line empty.
    const QString monthTitle = month >= 1 && month <= 12
                                   ? Words::tr("%1 %2", "month and year").arg(standaloneMonthName(month)).arg(year)
                                   : QString();
    document.caption = Words::tr("Calendar of %1").arg(document.person);
    ReportBuilder b(document);
    b.title({Words::tr("Calendar of %1").arg(document.person), birthLine(person), monthTitle}, 3);
    // Day errors are checked after the title is built but before any day is written, so the first
    // error throws and discards the document.
    const QList<CalendarDay> days = calendar(person, year, month, options.working);
    for (const CalendarDay &day : days) {
        if (day.error)
            throw *day.error;
    }
    for (const CalendarDay &day : days) {
        b.heading(Words::tr("%1: Personal Day %2, %3")
                      .arg(longDateText(day.date), numberText(day.personalDay), personalDayKeyword(day.personalDay)),
                  numberText(day.personalDay), 1, strong);
        b.paragraph(textOf("PersonalDay", numberText(day.personalDay)), plain, 2);
        if (options.working && !day.working.isEmpty())
            b.working(day.working);
    }
    // Without any days there is no credit, so an invalid month yields only the title.
    if (!days.isEmpty())
        b.credit(options.makerSite, strong);
    return document;
}

} // namespace velor
