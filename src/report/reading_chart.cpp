#include "reading_chart.h"

#include "numerology/forecast.h"
#include "platform/escaping.h"
#include "renderer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <algorithm>

namespace velor
{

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

QString agesText(const ChartSpan &span)
{
    if (span.to < 0)
        return QStringLiteral("%1+").arg(span.from);
    return QStringLiteral("%1\u2013%2").arg(span.from).arg(span.to);
}

QString agesWords(const ChartSpan &span)
{
    if (span.to < 0)
        return QCoreApplication::translate("Chart", "from age %1 on").arg(span.from);
    return QCoreApplication::translate("Chart", "ages %1 to %2").arg(span.from).arg(span.to);
}

QString longDate(const QDate &date)
{
    //: A date: %1 the month's name, %2 the day, %3 the year ("July 3, 1962")
    return QCoreApplication::translate("Chart", "%1 %2, %3")
        .arg(chartText(monthNames[date.month() - 1]))
        .arg(date.day())
        .arg(date.year());
}

// How often a value occurs in the name, as its cell of the Karmic Lessons
// says it.
QString timesText(int count)
{
    if (count == 1)
        return QCoreApplication::translate("Chart", "once");
    if (count == 2)
        return QCoreApplication::translate("Chart", "twice");
    //: How often a value occurs in the name (once and twice have texts of their own)
    return QCoreApplication::translate("Chart", "%n times", nullptr, count);
}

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

// ----- drawing -----

namespace
{

constexpr qreal kWidth = 1000;
constexpr qreal kHeight = 1340;
constexpr qreal kLeft = 50;
constexpr qreal kRight = 950;

const QColor ink(0x1a, 0x1a, 0x1a);
const QColor rule(0x55, 0x55, 0x55);
const QColor shade(0xec, 0xec, 0xec);
const QColor teal(0, 128, 128);
const QColor currentFill(0xcf, 0xe6, 0xe6);

class Drawing
{
public:
    Drawing(QPainter &painter, const ReadingChart &chart) : p(painter), c(chart) {}

    void all()
    {
        title();
        tiles();
        timeline();
        strip();
        planes();
        lessons();
        key();
    }

private:
    QFont font(qreal pixels, bool bold = false, bool italic = false) const
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(int(pixels));
        f.setBold(bold);
        f.setItalic(italic);
        return f;
    }
    // A text with its left end at x on the baseline y.
    void text(qreal x, qreal y, const QString &s, const QFont &f, const QColor &colour = ink)
    {
        p.setFont(f);
        p.setPen(colour);
        p.drawText(QPointF(x, y), s);
    }
    // A text centered on x, on the baseline y.
    void centered(qreal x, qreal y, const QString &s, const QFont &f, const QColor &colour = ink)
    {
        p.setFont(f);
        p.setPen(colour);
        const qreal width = QFontMetricsF(f, p.device()).horizontalAdvance(s);
        p.drawText(QPointF(x - width / 2, y), s);
    }
    // The ground a centered text stands on, in the colour behind it.
    void ground(qreal x, qreal y, const QString &s, const QFont &f, const QColor &colour)
    {
        const QFontMetricsF metrics(f, p.device());
        const qreal width = metrics.horizontalAdvance(s) + 4;
        p.fillRect(QRectF(x - width / 2, y - metrics.ascent() + 2, width, metrics.ascent() + metrics.descent() - 2),
                   colour);
    }
    static QColor spanFill(const ChartSpan &span, qsizetype index)
    {
        return span.current ? currentFill : (index % 2 ? shade : QColor(Qt::white));
    }
    qreal advance(const QString &s, const QFont &f) const { return QFontMetricsF(f, p.device()).horizontalAdvance(s); }
    void heading(qreal x, qreal y, const QString &s) { text(x, y, s, font(21, true)); }
    // Diagonal lines across a box, drawn as lines (an SVG pattern is not
    // shown everywhere).
    void hatch(const QRectF &box)
    {
        p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 1.5));
        const qreal w = box.width(), h = box.height();
        for (qreal t = 12; t < w + h; t += 12) {
            const QPointF from(box.left() + std::min(t, w), box.bottom() - std::max(0.0, t - w));
            const QPointF to(box.left() + std::max(0.0, t - h), box.bottom() - std::min(t, h));
            p.drawLine(from, to);
        }
    }

    void title()
    {
        text(kLeft, 78, c.name, font(36, true));
        //: %1 the date of birth, %2 the chart's day
        text(kLeft, 112,
             QCoreApplication::translate("Chart", "Born %1  \u00b7  Chart of %2").arg(c.birthDate, longDate(c.today)),
             font(17));
        p.setPen(QPen(rule, 1.5));
        p.drawLine(QPointF(kLeft, 132), QPointF(kRight, 132));
    }

    void tiles()
    {
        heading(kLeft, 174, QCoreApplication::translate("Chart", "Core numbers"));
        const qreal top = 190, height = 140, gap = 12;
        const qreal width = (kRight - kLeft - gap * (c.tiles.size() - 1)) / c.tiles.size();
        for (qsizetype i = 0; i < c.tiles.size(); ++i) {
            const ChartTile &t = c.tiles[i];
            const QRectF box(kLeft + i * (width + gap), top, width, height);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(ink, 2));
            p.drawRoundedRect(box, 8, 8);
            if (t.master) {
                // Master numbers have a double frame, and say so.
                p.drawRoundedRect(box.adjusted(5, 5, -5, -5), 5, 5);
            }
            const qreal mid = box.center().x();
            centered(mid, top + 34, t.name, font(17));
            centered(mid, top + 98, t.known ? QString::number(t.value) : QStringLiteral("\u2013"), font(54, true),
                     t.master ? teal : ink);
            if (t.master)
                centered(mid, top + 124, QCoreApplication::translate("Chart", "master number"), font(14, false, true));
            else if (!t.known)
                centered(mid, top + 124, QCoreApplication::translate("Chart", "not known"), font(14, false, true));
        }
    }

    qreal ageX(qreal age) const { return kTimelineLeft + age * (kRight - kTimelineLeft) / c.lastAge; }

    void timeline()
    {
        heading(kLeft, 382, QCoreApplication::translate("Chart", "Life timeline"));
        const qreal rowHeight = 74, rowGap = 8;
        const qreal firstTop = 420;
        const qreal axisY = firstTop + c.timeline.size() * (rowHeight + rowGap) + 4;
        const auto rowTop = [&](qsizetype r) { return firstTop + r * (rowHeight + rowGap); };
        const auto spanBox = [&](qsizetype r, const ChartSpan &s) {
            const qreal x0 = ageX(s.from);
            const qreal x1 = s.to < 0 ? ageX(c.lastAge) : ageX(s.to + 1);
            return QRectF(x0, rowTop(r), x1 - x0, rowHeight);
        };

        // The spans' boxes, then today's line, then the texts over both.
        for (qsizetype r = 0; r < c.timeline.size(); ++r) {
            const QList<ChartSpan> &spans = c.timeline[r].spans;
            for (qsizetype i = 0; i < spans.size(); ++i) {
                const ChartSpan &s = spans[i];
                const QRectF box = spanBox(r, s);
                p.setPen(Qt::NoPen);
                p.setBrush(spanFill(s, i));
                p.drawRect(box);
                // The span the person is in today has a heavy frame; a span
                // that runs on is open at its right end.
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(ink, s.current ? 4 : 1.5));
                if (s.to < 0) {
                    QPainterPath open;
                    open.moveTo(box.topRight());
                    open.lineTo(box.topLeft());
                    open.lineTo(box.bottomLeft());
                    open.lineTo(box.bottomRight());
                    p.drawPath(open);
                } else {
                    p.drawRect(box);
                }
            }
        }

        const bool shown = c.age >= 0 && c.age <= c.lastAge;
        const qreal todayX = ageX(c.age + 0.5);
        if (shown) {
            p.setPen(QPen(teal, 3, Qt::DashLine));
            p.drawLine(QPointF(todayX, firstTop - 8), QPointF(todayX, axisY));
            QPolygonF arrow;
            arrow << QPointF(todayX, axisY) << QPointF(todayX - 8, axisY + 14) << QPointF(todayX + 8, axisY + 14);
            p.setPen(Qt::NoPen);
            p.setBrush(teal);
            p.drawPolygon(arrow);
            p.setBrush(Qt::NoBrush);
        }

        for (qsizetype r = 0; r < c.timeline.size(); ++r) {
            const ChartRow &row = c.timeline[r];
            const qreal top = rowTop(r);
            // The row's name, on two lines where it has more than two words.
            const QStringList words = row.name.split(QLatin1Char(' '));
            if (words.size() > 2) {
                text(kLeft, top + 32, words.mid(0, 2).join(QLatin1Char(' ')), font(16, true));
                text(kLeft, top + 54, words.mid(2).join(QLatin1Char(' ')), font(16, true));
            } else {
                text(kLeft, top + 43, row.name, font(16, true));
            }
            if (row.spans.isEmpty())
                text(kTimelineLeft + 10, top + 43, QCoreApplication::translate("Chart", "no ages known"),
                     font(15, false, true));
            for (qsizetype i = 0; i < row.spans.size(); ++i) {
                const ChartSpan &s = row.spans[i];
                const QRectF box = spanBox(r, s);
                const qreal mid = box.center().x();
                // Narrow spans (a long timeline) take a smaller type.
                qreal size = 15;
                while (size > 10 && advance(agesText(s), font(size)) > box.width() - 6)
                    --size;
                // The texts stand on the span's own ground, so today's line
                // passes behind them.
                ground(mid, top + 36, QString::number(s.value), font(29, true), spanFill(s, i));
                ground(mid, top + 61, agesText(s), font(size), spanFill(s, i));
                centered(mid, top + 36, QString::number(s.value), font(29, true));
                centered(mid, top + 61, agesText(s), font(size));
            }
        }

        // The age axis.
        p.setPen(QPen(ink, 1.5));
        p.drawLine(QPointF(kTimelineLeft, axisY), QPointF(kRight, axisY));
        text(kLeft, axisY + 24, QCoreApplication::translate("Chart", "Age"), font(15, true));
        for (int age = 0; age <= c.lastAge; age += 10) {
            const qreal x = ageX(age);
            p.setPen(QPen(ink, 1.5));
            p.drawLine(QPointF(x, axisY), QPointF(x, axisY + 7));
            centered(x, axisY + 26, QString::number(age), font(14));
        }

        const QFont f = font(16, true);
        if (shown) {
            const QString label =
                //: %1 the person's age, %2 the Personal Year
                QCoreApplication::translate("Chart", "Today: age %1  \u00b7  Personal Year %2")
                    .arg(c.age)
                    .arg(c.personalYear);
            const qreal width = advance(label, f);
            const qreal x = std::clamp(todayX - width / 2, kTimelineLeft, kRight - width);
            text(x, firstTop - 14, label, f, teal);
        } else {
            text(kTimelineLeft, firstTop - 14,
                 QCoreApplication::translate("Chart", "Today is before the year of birth  \u00b7  Personal Year %1")
                     .arg(c.personalYear),
                 f, teal);
        }
    }

    static constexpr qreal kTimelineLeft = 200;
    static constexpr qreal kColumn = 570;   // left edge of the Karmic Lessons
    static constexpr qreal kAxisY = 670;    // the timeline's age axis (three rows)
    static constexpr qreal kStripTop = 744; // the forecast strip's cells
    static constexpr qreal kLowerTop = 920; // the planes and the Karmic Lessons

    // The forecast strip: a cell for each year under the ages, the part of
    // the axis the years cover joined to the cells by a shaded fan.
    void strip()
    {
        if (c.years.isEmpty())
            return;
        const qreal cellWidth = (kRight - kTimelineLeft) / c.years.size();
        const qreal fanTop = kAxisY + 36, height = 118;
        const int firstAge = std::max(0, c.years.first().age);
        const int lastAge = std::min(c.lastAge, c.years.last().age + 1);
        if (lastAge > firstAge) {
            QPolygonF fan;
            fan << QPointF(ageX(firstAge), fanTop) << QPointF(ageX(lastAge), fanTop) << QPointF(kRight, kStripTop)
                << QPointF(kTimelineLeft, kStripTop);
            p.setPen(QPen(rule, 1));
            p.setBrush(shade);
            p.drawPolygon(fan);
            p.setPen(QPen(teal, 5));
            p.drawLine(QPointF(ageX(firstAge), fanTop), QPointF(ageX(lastAge), fanTop));
        }

        const QFont label = font(16, true);
        text(kLeft, kStripTop - 12, QCoreApplication::translate("Chart", "Years ahead"), label, teal);
        text(kLeft, kStripTop + 22, QCoreApplication::translate("Chart", "Year"), label);
        text(kLeft, kStripTop + 44, QCoreApplication::translate("Chart", "Age"), label);
        text(kLeft, kStripTop + 78, QCoreApplication::translate("Chart", "Personal Year"), label);
        text(kLeft, kStripTop + 108, QCoreApplication::translate("Chart", "Essence"), label);
        for (qsizetype i = 0; i < c.years.size(); ++i) {
            const ChartYear &y = c.years[i];
            const QRectF box(kTimelineLeft + i * cellWidth, kStripTop, cellWidth, height);
            p.setPen(Qt::NoPen);
            p.setBrush(y.current ? currentFill : (i % 2 ? shade : QColor(Qt::white)));
            p.drawRect(box);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(ink, 1.5));
            p.drawLine(QPointF(box.left(), kStripTop + 54), QPointF(box.right(), kStripTop + 54));
            const qreal mid = box.center().x();
            centered(mid, kStripTop + 22, QString::number(y.year), font(15, true));
            centered(mid, kStripTop + 44, y.age < 0 ? QStringLiteral("\u2013") : QString::number(y.age), font(15));
            centered(mid, kStripTop + 80, QString::number(y.personalYear), font(25, true));
            centered(mid, kStripTop + 110, QString::number(y.essence), font(25, true));
        }
        // The frames over the grounds: this year's is heavy, as today's spans.
        p.setBrush(Qt::NoBrush);
        for (qsizetype i = 0; i < c.years.size(); ++i) {
            p.setPen(QPen(ink, c.years[i].current ? 4 : 1.5));
            p.drawRect(QRectF(kTimelineLeft + i * cellWidth, kStripTop, cellWidth, height));
        }
    }

    void planes()
    {
        const qreal top = kLowerTop;
        heading(kLeft, top - 22, QCoreApplication::translate("Chart", "Planes of Expression"));
        const qreal barLeft = 175, barWidth = 200, rowHeight = 56;
        for (qsizetype i = 0; i < c.planes.size(); ++i) {
            const ChartPlane &pl = c.planes[i];
            const qreal y = top + i * rowHeight;
            text(kLeft, y + 24, pl.name, font(17, pl.dominant));
            if (pl.dominant)
                text(kLeft, y + 44, QCoreApplication::translate("Chart", "dominant"), font(14, false, true));
            const QRectF frame(barLeft, y + 7, barWidth, 24);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x70, 0x70, 0x70));
            p.drawRect(
                QRectF(frame.left(), frame.top(), barWidth * std::clamp(pl.percent, 0, 100) / 100.0, frame.height()));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(ink, 1.5));
            p.drawRect(frame);
            // Ticks where Average and Strong begin.
            for (const int at : {pl.averageFrom, pl.strongFrom}) {
                const qreal x = frame.left() + barWidth * at / 100.0;
                p.drawLine(QPointF(x, frame.top() - 5), QPointF(x, frame.bottom() + 5));
            }
            text(barLeft + barWidth + 14, y + 26, QStringLiteral("%1%").arg(pl.percent), font(17, true));
            text(barLeft + barWidth + 14 + advance(QStringLiteral("100% "), font(17, true)), y + 26, pl.rating,
                 font(17));
        }
        const qreal below = top + c.planes.size() * rowHeight + 14;
        text(kLeft, below, QCoreApplication::translate("Chart", "Each bar runs from 0 to 100%; its ticks mark"),
             font(14, false, true));
        text(kLeft, below + 20, QCoreApplication::translate("Chart", "where Average and Strong begin."),
             font(14, false, true));
    }

    void lessons()
    {
        const qreal top = kLowerTop;
        heading(kColumn, top - 22, QCoreApplication::translate("Chart", "Karmic Lessons"));
        const qreal cellWidth = (kRight - kColumn - 2 * 8) / 3, cellHeight = 70, gap = 8;
        for (int v = 1; v <= 9; ++v) {
            const int col = (v - 1) % 3, line = (v - 1) / 3;
            const QRectF cell(kColumn + col * (cellWidth + gap), top + line * (cellHeight + gap), cellWidth,
                              cellHeight);
            const int count = c.lessons[v];
            const bool missing = count == 0;
            if (missing) {
                // A missing value is hatched, framed with a dashed line and
                // named as missing.
                hatch(cell);
            }
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(ink, missing ? 2 : 1.5, missing ? Qt::DashLine : Qt::SolidLine));
            p.drawRect(cell);
            const qreal mid = cell.center().x();
            centered(mid, cell.top() + 34, QString::number(v), font(30, true));
            const QString what = missing ? QCoreApplication::translate("Chart", "missing") : timesText(count);
            const QFont f = font(15, missing);
            if (missing) {
                // On a clear ground, to stay readable over the hatching.
                const qreal width = advance(what, f) + 12;
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::white);
                p.drawRect(QRectF(mid - width / 2, cell.top() + 44, width, 21));
                p.setBrush(Qt::NoBrush);
            }
            centered(mid, cell.top() + 60, what, f);
        }
        const qreal below = top + 3 * (cellHeight + gap) + 22;
        text(kColumn, below, QCoreApplication::translate("Chart", "How often each value occurs in the name."),
             font(14, false, true));
        text(kColumn, below + 34,
             c.karmicDebt == 0 ? QCoreApplication::translate("Chart", "Karmic Debt: none")
                               : QCoreApplication::translate("Chart", "Karmic Debt: %1").arg(c.karmicDebt),
             font(19, true));
    }

    void key()
    {
        const qreal top = kHeight - 76;
        p.setPen(QPen(rule, 1));
        p.drawLine(QPointF(kLeft, top - 26), QPointF(kRight, top - 26));
        const QFont f = font(14);
        text(kLeft, top,
             //: The first line of the chart's key; the second follows
             QCoreApplication::translate("Chart",
                                         "The Challenges share the Pinnacles' ages. Ages count calendar years. "
                                         "The spans of today have a heavy frame;"),
             f);
        text(kLeft, top + 22,
             //: The second line of the chart's key
             QCoreApplication::translate("Chart", "the dashed line marks today's age. Master numbers among the core "
                                                  "numbers have a double frame."),
             f);
        text(kLeft, top + 44,
             //: The third line of the chart's key
             QCoreApplication::translate("Chart", "The years ahead are this year and the next nine, under the ages "
                                                  "they fall on; this year's cell has a heavy frame."),
             f);
    }

    QPainter &p;
    const ReadingChart &c;
};

} // namespace

QSizeF chartSize()
{
    return {kWidth, kHeight};
}

void paintChart(QPainter &painter, const QRectF &area, const ReadingChart &chart)
{
    const qreal scale = std::min(area.width() / kWidth, area.height() / kHeight);
    painter.save();
    painter.translate(area.left() + (area.width() - kWidth * scale) / 2, area.top());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Drawing(painter, chart).all();
    painter.restore();
}

QByteArray chartSvg(const ReadingChart &chart)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(int(kWidth), int(kHeight)));
    generator.setViewBox(QRectF(0, 0, kWidth, kHeight));
    // The generator writes the title and the description as they are given,
    // and escapes the texts drawn but keeps every character in them.
    //: The title of the chart as an SVG drawing; %1 the person's name
    const QString title = QCoreApplication::translate("Chart", "Numerology chart of %1").arg(chart.name);
    generator.setTitle(xmlEscaped(title));
    generator.setDescription(xmlEscaped(chartDescription(chart).join(QLatin1Char('\n'))));
    ReadingChart drawn = chart;
    drawn.name = xmlCharacters(chart.name);
    {
        QPainter painter(&generator);
        paintChart(painter, QRectF(0, 0, kWidth, kHeight), drawn);
    }
    // The drawing's physical size: as wide as an A4 page, its height in
    // proportion (the view box keeps the drawing's own units).
    QByteArray svg = buffer.data();
    const QByteArray size =
        QStringLiteral("width=\"210mm\" height=\"%1mm\"").arg(210.0 * kHeight / kWidth, 0, 'f', 1).toLatin1();
    static const QRegularExpression declared(QStringLiteral("width=\"[^\"]*\" height=\"[^\"]*\""));
    const QRegularExpressionMatch match = declared.match(QString::fromLatin1(svg.left(svg.indexOf("viewBox"))));
    if (match.hasMatch())
        svg.replace(match.capturedStart(), match.capturedLength(), size);
    return svg;
}

QString chartSvgElement(const ReadingChart &chart)
{
    QString svg = QString::fromUtf8(chartSvg(chart));
    svg.remove(0, svg.indexOf(QLatin1String("<svg")));
    // The page decides the size: as wide as the text, never wider.
    svg.replace(0, 4, QStringLiteral("<svg role=\"img\" style=\"max-width: 100%; height: auto;\""));
    return svg.trimmed();
}

void paintChartPage(QPainter &painter, QPagedPaintDevice &device, const ReadingChart &chart)
{
    // Inside the page's margins, with a little more room at the sides.
    const qreal inset = 13.0 / 25.4 * device.logicalDpiX();
    const QRectF area = QRectF(0, 0, device.width(), device.height()).adjusted(inset, inset, -inset, -inset);
    paintChart(painter, area, chart);
}

} // namespace velor
