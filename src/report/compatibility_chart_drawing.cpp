// The pair chart drawn: on a painter, as SVG, as a page.
#include "chart_painting.h"
#include "chart_words.h"
#include "compatibility_chart.h"
#include "platform/escaping.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace velor
{

using namespace chart_painting;
using chart_words::longDate;

namespace
{

// The drawing's own units: every coordinate below lies in this 1000 by 1300 box, which
// paintCompatibilityChart scales to fit its area.
constexpr qreal kWidth = 1000;
constexpr qreal kHeight = 1300;
// Names and labels start at kLeft; tiles, relation bands, timeline bars and the score bar run from
// kColumn (or kLeft) to kRight.
constexpr qreal kLeft = 50;
constexpr qreal kRight = 950;
constexpr qreal kColumn = 200; // where the tiles and the timeline begin

// The compact years on a timeline bar: a span whose to is negative runs on, so it reads "1997+";
// otherwise an en dash joins both years, so 1962 to 1997 gives "1962–1997".
QString yearsText(const ChartSpan &span)
{
    if (span.to < 0)
        return QStringLiteral("%1+").arg(span.from);
    return QStringLiteral("%1\u2013%2").arg(span.from).arg(span.to);
}

// Draws one CompatibilityChart with the ChartPainter helpers onto painter p; it holds only a
// reference to the chart, so the chart must outlive the drawing.
class PairDrawing : public ChartPainter
{
public:
    PairDrawing(QPainter &painter, const CompatibilityChart &chart) : ChartPainter(painter), c(chart) {}

    // Each section places itself at fixed y positions, so the call order only decides which later
    // strokes lie over earlier ones.
    void all()
    {
        title();
        tiles();
        timeline();
        score();
        key();
    }

private:
    // A person's name in the left column, cut to fit.
    // A row's name, under the person's on the person's first row; a name
    // too long for one line (in a language with longer words) takes two.
    void rowName(qreal top, const QString &name, bool underPerson)
    {
        // The left column's room: 200 − 50 − 6 = 144 units.
        const qreal width = kColumn - kLeft - 6;
        // The search starts at the middle, so a split falls at the first space in the second half;
        // for "Life Path periods" (17 characters) it starts at index 8, finds the space at 9, and
        // splits into "Life Path" and "periods".
        const qsizetype space = name.indexOf(QLatin1Char(' '), name.size() / 2);
        // One line when the name sits under a person's name (baseline 40, below the person's at
        // 20), when no space lies past the middle, or when it fits at size 14.
        if (underPerson || space < 0 || advance(name, font(14)) <= width) {
            text(kLeft, top + (underPerson ? 40 : 28), name, fitted(name, font(14), width));
            return;
        }
        // Two lines at baselines 20 and 37, both inside the 46-unit row.
        const QString first = name.left(space), second = name.mid(space + 1);
        text(kLeft, top + 20, first, fitted(first, font(14), width));
        text(kLeft, top + 37, second, fitted(second, font(14), width));
    }

    void personName(qreal y, const QString &name, bool bold = true)
    {
        // Characters are chopped one at a time until the name fits 138 units; the loop stops at
        // one character, so a long name never vanishes, and an empty name is drawn unchanged
        // without an ellipsis.
        const QFont f = font(16, bold);
        QString shown = name;
        while (shown.size() > 1 && advance(shown, f) > kColumn - kLeft - 12)
            shown.chop(1);
        // Only a shortened name gets the ellipsis, after trailing spaces left by the cut are
        // trimmed.
        if (shown.size() < name.size())
            shown = shown.trimmed() + QStringLiteral("\u2026");
        text(kLeft, y, shown, f);
    }

    void title()
    {
        //: The pair chart's title; %1 and %2 the two people's names
        text(kLeft, 70, QCoreApplication::translate("Chart", "%1 and %2").arg(c.people[0].name, c.people[1].name),
             font(30, true));
        //: %1 and %3 the people's names, %2 and %4 their dates of birth, %5 the chart's day
        text(kLeft, 104,
             QCoreApplication::translate("Chart", "%1 born %2  \u00b7  %3 born %4")
                 .arg(c.people[0].name, c.people[0].birthDate, c.people[1].name, c.people[1].birthDate),
             font(16));
        //: %1 the chart's day
        text(kLeft, 126, QCoreApplication::translate("Chart", "Compatibility chart of %1").arg(longDate(c.today)),
             font(16));
        // The rule at 140 closes the title block; the tiles' heading follows at 178.
        p.setPen(QPen(rule, 1.5));
        p.drawLine(QPointF(kLeft, 140), QPointF(kRight, 140));
    }

    void tiles()
    {
        heading(kLeft, 178, QCoreApplication::translate("Chart", "Core numbers side by side"));
        // Person A's tiles span 192–332, the relation band 332–416, person B's tiles 416–556.
        const qreal topA = 192, height = 140, between = 84, gap = 10;
        const qreal topB = topA + height + between;
        const qsizetype count = c.pairs.size();
        // With five pairs each tile is (950 − 200 − 4·10) / 5 = 142 units wide.
        const qreal width = (kRight - kColumn - gap * (count - 1)) / count;
        personName(topA + 76, c.people[0].name);
        personName(topB + 76, c.people[1].name);
        for (qsizetype i = 0; i < count; ++i) {
            const qreal left = kColumn + i * (width + gap);
            // QList::value gives a default tile when a person has fewer tiles than pairs.
            tile(QRectF(left, topA, width, height), c.people[0].tiles.value(i));
            tile(QRectF(left, topB, width, height), c.people[1].tiles.value(i));
            // The band of column i lies between the two tiles of column i, so its lines join them;
            // pairs and tiles share the order of pairTable.
            relation(QRectF(left, topA + height, width, between), c.pairs[i]);
        }
        // The word sits at the band's middle height, level with the relation lines.
        text(kLeft, topA + height + between / 2 + 6, QCoreApplication::translate("Chart", "Relation"),
             font(15, false, true));
    }

    // The relation between two tiles: a triple line for a natural match, a
    // double line for a compatible pair, a dashed line for a challenging
    // one, with the words and the score on a white ground.
    void relation(const QRectF &band, const PairChartRelation &r)
    {
        const qreal mid = band.center().x();
        p.setBrush(Qt::NoBrush);
        if (!r.relation) {
            p.setPen(QPen(rule, 1.5, Qt::DotLine));
            p.drawLine(QPointF(mid, band.top()), QPointF(mid, band.bottom()));
        } else if (*r.relation == Relation::Challenging) {
            p.setPen(QPen(ink, 3, Qt::DashLine));
            p.drawLine(QPointF(mid, band.top()), QPointF(mid, band.bottom()));
        } else {
            // Lines sit 8 units apart around mid: for three, offsets l − 1 give −8, 0, +8; for
            // two, l − 0.5 gives −4 and +4.
            const int lines = *r.relation == Relation::Natural ? 3 : 2;
            p.setPen(QPen(*r.relation == Relation::Natural ? teal : ink, 3));
            for (int l = 0; l < lines; ++l) {
                const qreal x = mid + (l - (lines - 1) / 2.0) * 8;
                p.drawLine(QPointF(x, band.top()), QPointF(x, band.bottom()));
            }
        }
        // Without a relation there is no score line, so the single word is centered lower (middle
        // + 6) than the two-line case (middle − 4, score 20 below).
        const QString words = r.relation ? relationName(*r.relation) : QCoreApplication::translate("Chart", "none");
        const QString score = r.relation ? QCoreApplication::translate("Chart", "%1 of 100").arg(r.score) : QString();
        qreal size = 15;
        // The bold size drops from 15 by one until the words fit the band less 8 units; it stops
        // at 10 even if they are still too wide.
        while (size > 10 && advance(words, font(size, true)) > band.width() - 8)
            --size;
        const qreal y = band.top() + (score.isEmpty() ? band.height() / 2 + 6 : band.height() / 2 - 4);
        // The white ground goes first so it hides the relation lines behind the words.
        ground(mid, y, words, font(size, true), Qt::white);
        centered(mid, y, words, font(size, true));
        if (!score.isEmpty()) {
            ground(mid, y + 20, score, font(14), Qt::white);
            centered(mid, y + 20, score, font(14));
        }
    }

    qreal yearX(qreal year) const
    {
        // A linear map from years to x; with an axis from 1960 to 2060, the year 2000 lands at 200
        // + 40 · 750 / 100 = 500. The max keeps the divisor at least 1.
        return kColumn + (year - c.firstYear) * (kRight - kColumn) / std::max(1, c.lastYear - c.firstYear);
    }

    void timeline()
    {
        heading(kLeft, 610, QCoreApplication::translate("Chart", "Life timelines"));
        const qreal rowHeight = 46, rowGap = 5, personGap = 14;
        const qreal firstTop = 664;
        // Both people's rows in one list, so a single index r addresses any row; the pointers
        // refer into c.
        QList<std::pair<const PairChartPerson *, const ChartRow *>> rows;
        for (const PairChartPerson &person : c.people) {
            for (const ChartRow &row : person.timeline)
                rows.append({&person, &row});
        }
        const auto rowTop = [&](qsizetype r) {
            // An index at or past the first person's row count belongs to the second person, whose
            // rows shift down by personGap.
            return firstTop + r * (rowHeight + rowGap) + (r >= c.people[0].timeline.size() ? personGap : 0);
        };
        const qreal axisY = rowTop(rows.size() - 1) + rowHeight + 4;
        // A span is clipped to the axis; its to is the last year it includes, so the box ends at
        // to + 1, and 1962 to 1997 covers yearX(1962) to yearX(1998).
        const auto spanBox = [&](qsizetype r, const ChartSpan &s) {
            const qreal x0 = yearX(std::max(s.from, c.firstYear));
            const qreal x1 = s.to < 0 ? yearX(c.lastYear) : yearX(std::min(s.to + 1, c.lastYear));
            return QRectF(x0, rowTop(r), x1 - x0, rowHeight);
        };

        // Fills and frames come first and the labels in a later pass, so the today line drawn
        // between them lies over the bars but under the numbers.
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QList<ChartSpan> &spans = rows[r].second->spans;
            for (qsizetype i = 0; i < spans.size(); ++i) {
                const ChartSpan &s = spans[i];
                const QRectF box = spanBox(r, s);
                p.setPen(Qt::NoPen);
                p.setBrush(spanFill(s, i));
                p.drawRect(box);
                p.setBrush(Qt::NoBrush);
                // The spans of today get a 4-unit frame, the "heavy frame" the key names.
                p.setPen(QPen(ink, s.current ? 4 : 1.5));
                // An open-ended span is framed on three sides only, its right side left open to
                // show it runs on.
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

        const int year = c.today.year();
        const bool shown = year >= c.firstYear && year <= c.lastYear;
        // Today's line sits at the middle of its year and is drawn only when the year lies on the
        // axis.
        const qreal todayX = yearX(year + 0.5);
        if (shown) {
            p.setPen(QPen(teal, 3, Qt::DashLine));
            p.drawLine(QPointF(todayX, firstTop - 8), QPointF(todayX, axisY));
        }

        for (qsizetype r = 0; r < rows.size(); ++r) {
            const PairChartPerson &person = *rows[r].first;
            const ChartRow &row = *rows[r].second;
            const qreal top = rowTop(r);
            // The first row of each person carries the person's name at 20, and rowName puts the
            // row's name under it at 40.
            if (&row == &person.timeline.constFirst())
                personName(top + 20, person.name);
            rowName(top, row.name, &row == &person.timeline.constFirst());
            if (row.spans.isEmpty())
                text(kColumn + 10, top + 28, QCoreApplication::translate("Chart", "no years known"),
                     font(14, false, true));
            for (qsizetype i = 0; i < row.spans.size(); ++i) {
                const ChartSpan &s = row.spans[i];
                const QRectF box = spanBox(r, s);
                const qreal mid = box.center().x();
                qreal size = 13;
                // The years shrink from 13 down to 8 until they fit the box less 4; the value
                // above stays at size 20.
                while (size > 8 && advance(yearsText(s), font(size)) > box.width() - 4)
                    --size;
                // The ground takes the span's own fill, so it covers the today line without
                // showing as a patch on the bar.
                ground(mid, top + 22, QString::number(s.value), font(20, true), spanFill(s, i));
                centered(mid, top + 22, QString::number(s.value), font(20, true));
                ground(mid, top + 40, yearsText(s), font(size), spanFill(s, i));
                centered(mid, top + 40, yearsText(s), font(size));
            }
        }

        p.setPen(QPen(ink, 1.5));
        p.drawLine(QPointF(kColumn, axisY), QPointF(kRight, axisY));
        text(kLeft, axisY + 24, QCoreApplication::translate("Chart", "Year"), font(15, true));
        // Ticks every 20 years when the axis is longer than 120 years, else every 10.
        const int step = c.lastYear - c.firstYear > 120 ? 20 : 10;
        for (int y = c.firstYear; y <= c.lastYear; y += step) {
            const qreal x = yearX(y);
            p.setPen(QPen(ink, 1.5));
            p.drawLine(QPointF(x, axisY), QPointF(x, axisY + 7));
            centered(x, axisY + 24, QString::number(y), font(13));
        }
        if (shown) {
            //: %1 the chart's year; %2 and %4 the people's names, %3 and %5 their Personal Years
            const QString label = QCoreApplication::translate("Chart", "%1  \u00b7  Personal Years: %2 %3, %4 %5")
                                      .arg(year)
                                      .arg(c.people[0].name)
                                      .arg(c.people[0].personalYear)
                                      .arg(c.people[1].name)
                                      .arg(c.people[1].personalYear);
            const QFont f = font(15, true);
            const qreal width = advance(label, f);
            // The label is centered on today's line, then kept inside kLeft..kRight; the max keeps
            // the clamp's upper bound from falling below kLeft when the label is wider than that
            // range, and then it starts at kLeft.
            const qreal x = std::clamp(todayX - width / 2, kLeft, std::max(kLeft, kRight - width));
            text(x, firstTop - 14, label, f, teal);
        }
    }

    void score()
    {
        const qreal top = 1100;
        heading(kLeft, top - 46, QCoreApplication::translate("Chart", "Overall score"));
        // The bar is 900 − 220 = 680 units wide, leaving 220 at its right for the score and band
        // words.
        const QRectF frame(kLeft, top - 28, kRight - kLeft - 220, 28);
        p.setPen(Qt::NoPen);
        p.setBrush(teal);
        // The fill is proportional to the score clamped to 0..100; a score of 80 fills 544 units.
        p.drawRect(
            QRectF(frame.left(), frame.top(), frame.width() * std::clamp(c.score, 0, 100) / 100.0, frame.height()));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 1.5));
        p.drawRect(frame);
        // Ticks where the bands begin.
        for (const int at : {70, 85}) {
            const qreal x = frame.left() + frame.width() * at / 100.0;
            p.drawLine(QPointF(x, frame.top() - 5), QPointF(x, frame.bottom() + 5));
            centered(x, frame.bottom() + 20, QString::number(at), font(12));
        }
        text(frame.right() + 14, top - 8,
             //: %1 the overall score, %2 its band ("a good fit")
             QCoreApplication::translate("Chart", "%1 of 100: %2").arg(c.score).arg(bandName(c.band)), font(17, true));
        text(kLeft, top + 60,
             //: %1 the relationship number
             QCoreApplication::translate("Chart", "Relationship number: %1").arg(c.relationshipNumber), font(17, true));
    }

    void key()
    {
        // The key is two separately translated lines that read as one running sentence, so a
        // translation must keep the split readable.
        const qreal top = 1246;
        p.setPen(QPen(rule, 1));
        p.drawLine(QPointF(kLeft, top - 26), QPointF(kRight, top - 26));
        const QFont f = font(13);
        text(kLeft, top,
             //: The first line of the pair chart's key; the second follows
             QCoreApplication::translate("Chart", "Natural match: three lines; compatible: two lines; challenging: "
                                                  "a dashed line. The bar's ticks mark where a good fit (70)"),
             f);
        text(kLeft, top + 20,
             //: The second line of the pair chart's key
             QCoreApplication::translate("Chart", "and harmony (85) begin. Years on the timelines are calendar "
                                                  "years; the spans of today have a heavy frame."),
             f);
    }

    const CompatibilityChart &c;
};

} // namespace

QSizeF compatibilityChartSize()
{
    return {kWidth, kHeight};
}

void paintCompatibilityChart(QPainter &painter, const QRectF &area, const CompatibilityChart &chart)
{
    // PairDrawing lives only inside the callback, for the time the scaled painter is in use.
    paintScaled(painter, area, {kWidth, kHeight}, [&](QPainter &scaled) { PairDrawing(scaled, chart).all(); });
}

QByteArray compatibilityChartSvg(const CompatibilityChart &chart)
{
    //: The title of the pair chart as an SVG drawing; %1 and %2 the two people's names
    const QString title = QCoreApplication::translate("Chart", "Compatibility chart of %1 and %2")
                              .arg(chart.people[0].name, chart.people[1].name);
    // Only the copy that is drawn gets its names passed through xmlCharacters; the title and
    // description are built from the chart as given.
    CompatibilityChart drawn = chart;
    for (PairChartPerson &person : drawn.people)
        person.name = xmlCharacters(person.name);
    return svgFile(compatibilityChartSize(), title, compatibilityChartDescription(chart).join(QLatin1Char('\n')),
                   [&](QPainter &painter) { paintCompatibilityChart(painter, QRectF(0, 0, kWidth, kHeight), drawn); });
}

QString compatibilityChartSvgElement(const CompatibilityChart &chart)
{
    // The element is made from the complete SVG file's bytes.
    return svgElement(compatibilityChartSvg(chart));
}

void paintCompatibilityChartPage(QPainter &painter, QPagedPaintDevice &device, const CompatibilityChart &chart)
{
    // A 13 mm margin in device pixels: 13 / 25.4 inches times the horizontal dpi, about 153.5
    // pixels at 300 dpi, taken off every side.
    const qreal inset = 13.0 / 25.4 * device.logicalDpiX();
    const QRectF area = QRectF(0, 0, device.width(), device.height()).adjusted(inset, inset, -inset, -inset);
    paintCompatibilityChart(painter, area, chart);
}

} // namespace velor
