// The reading's chart as facts and as words; reading_chart_drawing.cpp
// draws it.
#include "reading_chart.h"

#include "chart_words.h"
#include "numerology/forecast.h"
#include "renderer.h"

#include <QCoreApplication>
#include <algorithm>

namespace velor
{

using chart_words::agesText;
using chart_words::longDate;
using chart_words::timesText;

namespace
{

// The forecast strip shows the chart's own year and the next nine: a decade
// ahead, as many years as keep a readable cell each across the page.
constexpr int kStripYears = 10;

QString chartText(const char *source)
{
    return QCoreApplication::translate("Chart", source);
}

// A span as the text alternative lists it in its row, by its place.
const char *const listedSpans[] = {
    //: %1 the value of the row's first span, %2 its ages ("ages 0 to 35")
    QT_TRANSLATE_NOOP("Chart", "first %1, %2"),
    //: %1 the value of the row's second span, %2 its ages ("ages 36 to 44")
    QT_TRANSLATE_NOOP("Chart", "second %1, %2"),
    //: %1 the value of the row's third span, %2 its ages ("ages 45 to 53")
    QT_TRANSLATE_NOOP("Chart", "third %1, %2"),
    //: %1 the value of the row's fourth span, %2 its ages ("from age 54 on")
    QT_TRANSLATE_NOOP("Chart", "fourth %1, %2"),
};

// The spans the person is in today, as the text alternative names them; %1
// the span's value.
const char *const pinnaclesNow[] = {
    QT_TRANSLATE_NOOP("Chart", "the first Pinnacle, %1"),
    QT_TRANSLATE_NOOP("Chart", "the second Pinnacle, %1"),
    QT_TRANSLATE_NOOP("Chart", "the third Pinnacle, %1"),
    QT_TRANSLATE_NOOP("Chart", "the fourth Pinnacle, %1"),
};
const char *const challengesNow[] = {
    QT_TRANSLATE_NOOP("Chart", "the first Challenge, %1"),
    QT_TRANSLATE_NOOP("Chart", "the second Challenge, %1"),
    QT_TRANSLATE_NOOP("Chart", "the third Challenge, %1"),
    QT_TRANSLATE_NOOP("Chart", "the fourth Challenge, %1"),
};
const char *const periodsNow[] = {
    QT_TRANSLATE_NOOP("Chart", "the first Life Path period, %1"),
    QT_TRANSLATE_NOOP("Chart", "the second Life Path period, %1"),
    QT_TRANSLATE_NOOP("Chart", "the third Life Path period, %1"),
};

const char *const monthNames[] = {
    QT_TRANSLATE_NOOP("Chart", "January"),   QT_TRANSLATE_NOOP("Chart", "February"),
    QT_TRANSLATE_NOOP("Chart", "March"),     QT_TRANSLATE_NOOP("Chart", "April"),
    QT_TRANSLATE_NOOP("Chart", "May"),       QT_TRANSLATE_NOOP("Chart", "June"),
    QT_TRANSLATE_NOOP("Chart", "July"),      QT_TRANSLATE_NOOP("Chart", "August"),
    QT_TRANSLATE_NOOP("Chart", "September"), QT_TRANSLATE_NOOP("Chart", "October"),
    QT_TRANSLATE_NOOP("Chart", "November"),  QT_TRANSLATE_NOOP("Chart", "December"),
};

} // namespace

QString chart_words::agesText(const ChartSpan &span)
{
    if (span.to < 0)
        return QStringLiteral("%1+").arg(span.from);
    return QStringLiteral("%1\u2013%2").arg(span.from).arg(span.to);
}

namespace
{

QString agesWords(const ChartSpan &span)
{
    if (span.to < 0)
        return QCoreApplication::translate("Chart", "from age %1 on").arg(span.from);
    return QCoreApplication::translate("Chart", "ages %1 to %2").arg(span.from).arg(span.to);
}

} // namespace

QString chart_words::longDate(const QDate &date)
{
    //: A date: %1 the month's name, %2 the day, %3 the year ("July 3, 1962")
    return QCoreApplication::translate("Chart", "%1 %2, %3")
        .arg(chartText(monthNames[date.month() - 1]))
        .arg(date.day())
        .arg(date.year());
}

// How often a value occurs in the name, as its cell of the Karmic Lessons
// says it.
QString chart_words::timesText(int count)
{
    if (count == 1)
        return QCoreApplication::translate("Chart", "once");
    if (count == 2)
        return QCoreApplication::translate("Chart", "twice");
    //: How often a value occurs in the name (once and twice have texts of their own)
    return QCoreApplication::translate("Chart", "%n times", nullptr, count);
}

namespace
{

// The same as a sentence of the text alternative, with the value.
QString occursText(int value, int count)
{
    if (count == 1)
        //: %1 a value, 1 to 9, that occurs once in the letters of the name
        return QCoreApplication::translate("Chart", "%1 occurs once").arg(value);
    if (count == 2)
        //: %1 a value, 1 to 9, that occurs twice in the letters of the name
        return QCoreApplication::translate("Chart", "%1 occurs twice").arg(value);
    //: %1 a value, 1 to 9; %n how often it occurs in the letters of the name (once and twice have texts of
    //: their own)
    return QCoreApplication::translate("Chart", "%1 occurs %n times", nullptr, count).arg(value);
}

QStringList nowTexts(const char *const *texts, int count)
{
    QStringList result;
    for (int i = 0; i < count; ++i)
        result << chartText(texts[i]);
    return result;
}

// A row of the timeline; inForce is the place (1 on) of the span in force
// today, as the reading decided it, or 0 for none.
ChartRow row(const QString &name, const QStringList &now, const QList<int> &values, const QList<int> &from,
             const QList<int> &to, int inForce)
{
    ChartRow result{name, now, {}};
    for (qsizetype i = 0; i < values.size(); ++i)
        result.spans.append(ChartSpan{values[i], from[i], to[i], i + 1 == inForce});
    return result;
}

} // namespace

ReadingChart chartOf(const Reading &r)
{
    ReadingChart c;
    c.name = r.person.DisplayName();
    c.birthDate = r.person.BirthDate();
    c.today = r.today;

    const auto tile = [](NumberId id, int value, bool known = true) {
        return ChartTile{QCoreApplication::translate("Working", numberInfo(id).name), value, known,
                         known && (value == 11 || value == 22)};
    };
    c.tiles = {tile(NumberId::LifePath, r.lifePath), tile(NumberId::Destiny, r.destiny),
               tile(NumberId::SoulUrge, r.soulUrge), tile(NumberId::InnerDreams, r.innerDreams),
               tile(NumberId::Birthday, r.birthday), tile(NumberId::Maturity, r.maturity, r.maturityKnown)};

    c.age = r.periods.age;
    // The timeline reaches 90, or further for someone older than 80, so
    // that the years of the forecast strip stay on it.
    c.lastAge = std::max(90, (c.age + kStripYears + 9) / 10 * 10);
    c.personalYear = r.personalYear;
    // The forecast strip: the forecast's own rows, never a second count.
    for (int year = r.today.year(); year < r.today.year() + kStripYears; ++year) {
        if (!Forecast::checkRange(year, year).isEmpty())
            break;
        const ForecastYear f = forecastYear(r.person, year, false);
        c.years.append({year, f.age, f.personalYear, f.essence, year == r.today.year()});
    }

    const PinnacleAges &ages = r.pinnacleAges;
    QList<int> from, to;
    if (ages.known) {
        from = {ages.from[0], ages.from[1], ages.from[2], ages.from[3]};
        to = {ages.to[0], ages.to[1], ages.to[2], -1};
    }
    const auto values = [&](const std::array<Number, 4> &v) {
        return ages.known ? QList<int>{v[0], v[1], v[2], v[3]} : QList<int>{};
    };
    c.timeline.append(row(QCoreApplication::translate("Chart", "Pinnacles"), nowTexts(pinnaclesNow, 4),
                          values(r.pinnacles), from, to, r.pinnacleInForce));
    c.timeline.append(row(QCoreApplication::translate("Chart", "Challenges"), nowTexts(challengesNow, 4),
                          values(r.challenges), from, to, r.pinnacleInForce));
    const LifePathPeriods &p = r.periods;
    //: The timeline's row of the three Life Path periods; a name of more than two words is drawn on two lines
    const QString periods = QCoreApplication::translate("Chart", "Life Path periods");
    if (p.known) {
        c.timeline.append(row(periods, nowTexts(periodsNow, 3), {p.values[0], p.values[1], p.values[2]},
                              {0, p.firstEnd + 1, p.secondEnd + 1}, {p.firstEnd, p.secondEnd, -1}, p.current));
    } else {
        c.timeline.append({periods, nowTexts(periodsNow, 3), {}});
    }

    for (int i = 0; i < Planes::Count; ++i) {
        const PlaneBands &bands = planeBands(i);
        const int percent = r.planes.percent[i];
        const QByteArray rating = planeRatingText(RatePlane(i, percent)).toLatin1();
        c.planes.append({QCoreApplication::translate("Working", bands.name), percent,
                         QCoreApplication::translate("Working", rating.constData()), bands.averageFrom,
                         bands.strongFrom, r.planes.dominant == i});
    }
    for (int v = 1; v <= 9; ++v)
        c.lessons[v] = r.valueCounts[v];
    c.missingLessons = r.missingLessons;
    c.karmicDebt = r.karmicDebt;
    return c;
}

QStringList chartDescription(const ReadingChart &c)
{
    // The separator of the items of a list within a paragraph.
    const QString separator = QCoreApplication::translate("Chart", "; ");
    QStringList lines;
    //: %1 the person's name, %2 the date of birth, %3 the chart's day
    lines << QCoreApplication::translate("Chart", "Chart of %1, born %2, on %3.")
                 .arg(c.name, c.birthDate, longDate(c.today));

    QStringList tiles;
    for (const ChartTile &t : c.tiles) {
        if (!t.known)
            //: %1 the name of a number ("Maturity")
            tiles << QCoreApplication::translate("Chart", "%1 not known").arg(t.name);
        else if (t.master)
            //: %1 the name of a number ("Life Path"), %2 its value (11 or 22)
            tiles << QCoreApplication::translate("Chart", "%1 %2, a master number").arg(t.name).arg(t.value);
        else
            //: %1 the name of a number ("Life Path"), %2 its value
            tiles << QCoreApplication::translate("Chart", "%1 %2").arg(t.name).arg(t.value);
    }
    //: %1 the core numbers, each with its value, separated by semicolons
    lines << QCoreApplication::translate("Chart", "Core numbers: %1.").arg(tiles.join(separator));

    for (const ChartRow &row : c.timeline) {
        if (row.spans.isEmpty()) {
            //: %1 a row of the timeline ("Pinnacles")
            lines << QCoreApplication::translate("Chart", "%1: no ages known.").arg(row.name);
            continue;
        }
        QStringList spans;
        for (qsizetype i = 0; i < row.spans.size(); ++i) {
            const ChartSpan &s = row.spans[i];
            spans << chartText(listedSpans[i]).arg(s.value).arg(agesWords(s));
        }
        //: %1 a row of the timeline ("Pinnacles"), %2 its spans, separated by semicolons
        lines << QCoreApplication::translate("Chart", "%1: %2.").arg(row.name, spans.join(separator));
    }

    if (c.age < 0) {
        lines << QCoreApplication::translate("Chart", "Today is before the year of birth. Personal Year %1.")
                     .arg(c.personalYear);
    } else {
        QStringList now;
        for (const ChartRow &row : c.timeline) {
            for (qsizetype i = 0; i < row.spans.size(); ++i) {
                if (row.spans[i].current)
                    now << row.now.value(i).arg(row.spans[i].value);
            }
        }
        if (now.isEmpty())
            //: %1 the person's age, %2 the Personal Year
            lines << QCoreApplication::translate("Chart", "Today, at age %1 (counted in calendar years). Personal "
                                                          "Year %2.")
                         .arg(c.age)
                         .arg(c.personalYear);
        else
            //: %1 the person's age, %2 the spans of the timeline the person is in today ("the first Pinnacle,
            //: 5"), separated by semicolons, %3 the Personal Year
            lines << QCoreApplication::translate("Chart", "Today, at age %1 (counted in calendar years): %2. "
                                                          "Personal Year %3.")
                         .arg(c.age)
                         .arg(now.join(separator))
                         .arg(c.personalYear);
    }

    QStringList years;
    for (const ChartYear &y : c.years) {
        if (y.age < 0)
            //: A year of the forecast strip before the year of birth: %1 the year, %2 its Personal Year, %3 its
            //: Essence
            years << QCoreApplication::translate("Chart", "%1, before birth: Personal Year %2, Essence %3")
                         .arg(y.year)
                         .arg(y.personalYear)
                         .arg(y.essence);
        else
            //: A year of the forecast strip: %1 the year, %2 the age in it, %3 its Personal Year, %4 its Essence
            years << QCoreApplication::translate("Chart", "%1, age %2: Personal Year %3, Essence %4")
                         .arg(y.year)
                         .arg(y.age)
                         .arg(y.personalYear)
                         .arg(y.essence);
    }
    if (!years.isEmpty())
        //: %1 the years of the forecast strip, each with its age, Personal Year and Essence, separated by
        //: semicolons
        lines << QCoreApplication::translate("Chart", "Years ahead: %1.").arg(years.join(separator));

    QStringList planes;
    QString dominant;
    for (const ChartPlane &p : c.planes) {
        //: %1 a plane ("Mental"), %2 its percentage, %3 its rating ("Strong")
        planes << QCoreApplication::translate("Chart", "%1 %2%, %3").arg(p.name).arg(p.percent).arg(p.rating);
        if (p.dominant)
            dominant = p.name;
    }
    if (dominant.isEmpty())
        //: %1 the planes, each with its percentage and rating, separated by semicolons
        lines << QCoreApplication::translate("Chart", "Planes of Expression: %1. No plane stands above the others.")
                     .arg(planes.join(separator));
    else
        //: %1 the planes, each with its percentage and rating, separated by semicolons; %2 the dominant plane
        //: ("Mental")
        lines << QCoreApplication::translate("Chart", "Planes of Expression: %1. The %2 plane stands above the others.")
                     .arg(planes.join(separator), dominant);

    QStringList counts;
    for (int v = 1; v <= 9; ++v) {
        if (c.lessons[v] > 0)
            counts << occursText(v, c.lessons[v]);
    }
    QStringList missing;
    for (const int v : c.missingLessons)
        missing << QString::number(v);
    QString lessons;
    if (counts.isEmpty())
        lessons = QCoreApplication::translate("Chart", "Karmic Lessons, in the letters of the name: none.");
    else
        //: %1 how often each value occurs ("1 occurs twice"), separated by semicolons
        lessons = QCoreApplication::translate("Chart", "Karmic Lessons, in the letters of the name: %1.")
                      .arg(counts.join(separator));
    lessons += QLatin1Char(' ');
    if (missing.isEmpty())
        lessons += QCoreApplication::translate("Chart", "No value is missing.");
    else
        //: %1 the values that do not occur in the name, separated by commas ("4, 7")
        lessons += QCoreApplication::translate("Chart", "Missing: %1.")
                       .arg(missing.join(QCoreApplication::translate("Chart", ", ")));
    lines << lessons;
    lines << (c.karmicDebt == 0 ? QCoreApplication::translate("Chart", "Karmic Debt: none.")
                                //: %1 the Karmic Debt number (13, 14, 16 or 19)
                                : QCoreApplication::translate("Chart", "Karmic Debt: %1.").arg(c.karmicDebt));
    return lines;
}

} // namespace velor
