// The reading's chart drawn: on a painter, as SVG, as a page.
#include "chart_painting.h"
#include "chart_words.h"
#include "platform/escaping.h"
#include "reading_chart.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace velor
{

using namespace chart_painting;
using chart_words::agesText;
using chart_words::longDate;
using chart_words::timesText;

namespace
{

// The chart's drawing units: chartSize() returns this 1000 by 1340 shape, and paintChart scales it
// into the area it is given. kLeft and kRight leave a 50-unit margin on each side, so the content
// is 900 units wide.
constexpr qreal kWidth = 1000;
constexpr qreal kHeight = 1340;
constexpr qreal kLeft = 50;
constexpr qreal kRight = 950;

// Draws one ReadingChart in the fixed drawing units. Each part places itself at fixed y values or
// at the class's constants, so the parts do not depend on one another's output. The reference c
// must outlive the Drawing.
class Drawing : public ChartPainter
{
public:
    Drawing(QPainter &painter, const ReadingChart &chart) : ChartPainter(painter), c(chart) {}

    // The parts in page order, from the title down to the key at the foot. A part drawn later
    // paints over anything an earlier one left in the same place.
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
    // The name, the line of birth date and chart day, and a rule across the full content width at
    // y 132 that separates them from the tiles.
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
        // The tiles share the content width, less a 12-unit gap between neighbours. With six
        // tiles, (900 − 5 × 12) / 6 = 140 units each.
        const qreal width = (kRight - kLeft - gap * (c.tiles.size() - 1)) / c.tiles.size();
        for (qsizetype i = 0; i < c.tiles.size(); ++i) {
            tile(QRectF(kLeft + i * (width + gap), top, width, height), c.tiles[i]);
        }
    }

    // Maps an age linearly from kTimelineLeft (200) at age 0 to kRight (950) at lastAge. With
    // lastAge 90, each year is 750 / 90 ≈ 8.33 units, so age 45 falls at 575.
    qreal ageX(qreal age) const { return kTimelineLeft + age * (kRight - kTimelineLeft) / c.lastAge; }

    void timeline()
    {
        heading(kLeft, 382, QCoreApplication::translate("Chart", "Life timeline"));
        const qreal rowHeight = 74, rowGap = 8;
        const qreal firstTop = 420;
        // The axis sits below the last row. With three rows it is 420 + 3 × 82 + 4 = 670, the
        // value kAxisY holds for strip(), which uses that constant and not this one.
        const qreal axisY = firstTop + c.timeline.size() * (rowHeight + rowGap) + 4;
        const auto rowTop = [&](qsizetype r) { return firstTop + r * (rowHeight + rowGap); };
        // A span covers its first age through the end of its last one, so its right edge is at to
        // + 1. Example: 0 to 35 runs from x 200 to ageX(36) = 500. A span that runs on reaches the
        // end of the timeline.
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
                // The fill is drawn without a pen, and the frame is drawn afterwards with no
                // brush, so the frame stays visible over the fill.
                p.setPen(Qt::NoPen);
                p.setBrush(spanFill(s, i));
                p.drawRect(box);
                // The span the person is in today has a heavy frame; a span
                // that runs on is open at its right end.
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(ink, s.current ? 4 : 1.5));
                // The open shape leaves out the right edge: it runs top-right, top-left,
                // bottom-left, bottom-right.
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

        // Today's line is drawn only for ages 0 to lastAge. The label further down uses the same
        // test to choose its text.
        const bool shown = c.age >= 0 && c.age <= c.lastAge;
        // Half a year is added so the line falls in the middle of the age's own interval, the same
        // interval a span's box gives that age. Example: age 45 is drawn at ageX(45.5) ≈ 579.2.
        const qreal todayX = ageX(c.age + 0.5);
        if (shown) {
            p.setPen(QPen(teal, 3, Qt::DashLine));
            p.drawLine(QPointF(todayX, firstTop - 8), QPointF(todayX, axisY));
            QPolygonF arrow;
            // A triangle whose tip touches the axis at today's x, with its base 14 units below.
            arrow << QPointF(todayX, axisY) << QPointF(todayX - 8, axisY + 14) << QPointF(todayX + 8, axisY + 14);
            p.setPen(Qt::NoPen);
            p.setBrush(teal);
            p.drawPolygon(arrow);
            p.setBrush(Qt::NoBrush);
        }

        // A second pass over the rows, so that the texts lie over the boxes and over today's line
        // drawn above.
        for (qsizetype r = 0; r < c.timeline.size(); ++r) {
            const ChartRow &row = c.timeline[r];
            const qreal top = rowTop(r);
            // The row's name, on two lines where it has more than two words.
            const QStringList words = row.name.split(QLatin1Char(' '));
            // Example: "Life Path periods" has three words, so it is drawn as "Life Path" with
            // "periods" on the line below.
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
                // The type steps down from 15 until the ages fit inside the box with 6 units to
                // spare. It stops at 10 even if the text is still too wide.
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
        // A tick and a number every ten years from 0. If lastAge is not a multiple of ten, the
        // last tick falls short of the timeline's end.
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
            // Centres the label on today's line but keeps it between the timeline's left edge and
            // kRight. Example: a label 300 wide at x 579 starts at 429; at age 2 it is pushed to
            // start at 200.
            const qreal x = std::clamp(todayX - width / 2, kTimelineLeft, kRight - width);
            text(x, firstTop - 14, label, f, teal);
        } else {
            // Used for any age outside the range that the shown test allows. This label starts at
            // the timeline's left edge.
            text(kTimelineLeft, firstTop - 14,
                 QCoreApplication::translate("Chart", "Today is before the year of birth  \u00b7  Personal Year %1")
                     .arg(c.personalYear),
                 f, teal);
        }
    }

    // Fixed positions shared by the parts. kAxisY and kStripTop tie the strip to a timeline of
    // three rows.
    static constexpr qreal kTimelineLeft = 200;
    static constexpr qreal kColumn = 570;   // left edge of the Karmic Lessons
    static constexpr qreal kAxisY = 670;    // the timeline's age axis (three rows)
    static constexpr qreal kStripTop = 744; // the forecast strip's cells
    static constexpr qreal kLowerTop = 920; // the planes and the Karmic Lessons

    // The forecast strip: a cell for each year under the ages, the part of
    // the axis the years cover joined to the cells by a shaded fan.
    void strip()
    {
        // With no forecast years, nothing of the strip is drawn, not even its labels.
        if (c.years.isEmpty())
            return;
        // The years share the timeline's 750-unit width: ten years give cells 75 units wide.
        const qreal cellWidth = (kRight - kTimelineLeft) / c.years.size();
        const qreal fanTop = kAxisY + 36, height = 118;
        // The axis segment the forecast covers, clamped to 0 through lastAge. Example: ages 60 to
        // 69 with lastAge 90 give x 700 to ageX(70) ≈ 783.3.
        const int firstAge = std::max(0, c.years.first().age);
        const int lastAge = std::min(c.lastAge, c.years.last().age + 1);
        // A forecast that lies wholly before birth or past the timeline's end leaves no segment,
        // and no fan is drawn.
        if (lastAge > firstAge) {
            QPolygonF fan;
            // A four-sided shape from the covered axis segment at fanTop (706) widening to the
            // strip's full width at kStripTop (744). A heavy teal line is then drawn over the
            // segment.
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
            // The chart's own year takes currentFill. The other cells alternate between shade and
            // white by their index.
            p.setBrush(y.current ? currentFill : (i % 2 ? shade : QColor(Qt::white)));
            p.drawRect(box);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(ink, 1.5));
            // Splits each cell between the year and age above and the two numbers below.
            p.drawLine(QPointF(box.left(), kStripTop + 54), QPointF(box.right(), kStripTop + 54));
            const qreal mid = box.center().x();
            centered(mid, kStripTop + 22, QString::number(y.year), font(15, true));
            // An age before birth is shown as a dash, not as a negative number.
            centered(mid, kStripTop + 44, y.age < 0 ? QStringLiteral("\u2013") : QString::number(y.age), font(15));
            centered(mid, kStripTop + 80, QString::number(y.personalYear), font(25, true));
            centered(mid, kStripTop + 110, QString::number(y.essence), font(25, true));
        }
        // The frames over the grounds: this year's is heavy, as today's spans.
        p.setBrush(Qt::NoBrush);
        // All the frames come after all the fills, so a cell's fill cannot paint over half of its
        // neighbour's heavy frame.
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
                // Unlike the fill, the tick positions are not clamped.
                const qreal x = frame.left() + barWidth * at / 100.0;
                p.drawLine(QPointF(x, frame.top() - 5), QPointF(x, frame.bottom() + 5));
            }
            text(barLeft + barWidth + 14, y + 26, QStringLiteral("%1%").arg(pl.percent), font(17, true));
            // The rating starts after the width of "100% ", so the ratings stay in one column
            // whatever the percentage's width.
            text(barLeft + barWidth + 14 + advance(QStringLiteral("100% "), font(17, true)), y + 26, pl.rating,
                 font(17));
        }
        // The note goes below the last plane row. With four planes that is 920 + 4 × 56 + 14 =
        // 1158.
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
        // A 3 by 3 grid in the 380 units right of kColumn, less two 8-unit gaps: (380 − 16) / 3 ≈
        // 121.3 units per cell.
        const qreal cellWidth = (kRight - kColumn - 2 * 8) / 3, cellHeight = 70, gap = 8;
        for (int v = 1; v <= 9; ++v) {
            // Values go row by row. Example: 5 lands in the middle column of the middle line, and
            // 7 at the start of the third line.
            const int col = (v - 1) % 3, line = (v - 1) / 3;
            const QRectF cell(kColumn + col * (cellWidth + gap), top + line * (cellHeight + gap), cellWidth,
                              cellHeight);
            // lessons is indexed by the value itself, so index 0 is never read.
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
        // Below the three grid lines: 920 + 3 × 78 + 22 = 1176.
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
        // The key sits 76 units above the chart's foot (y 1264), under a rule at 1238. Its three
        // lines are fixed texts, not derived from the chart.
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

    const ReadingChart &c;
};

} // namespace

QSizeF chartSize()
{
    return {kWidth, kHeight};
}

void paintChart(QPainter &painter, const QRectF &area, const ReadingChart &chart)
{
    // Each call builds a fresh Drawing on the painter that paintScaled hands to the lambda, with
    // the chart's own size as the shape to fit.
    paintScaled(painter, area, {kWidth, kHeight}, [&](QPainter &scaled) { Drawing(scaled, chart).all(); });
}

QByteArray chartSvg(const ReadingChart &chart)
{
    //: The title of the chart as an SVG drawing; %1 the person's name
    const QString title = QCoreApplication::translate("Chart", "Numerology chart of %1").arg(chart.name);
    // Only the drawn copy's name goes through xmlCharacters. The title and the description are
    // built from the chart as it was passed in.
    ReadingChart drawn = chart;
    drawn.name = xmlCharacters(chart.name);
    // The description is the text alternative's paragraphs, one per line. The drawing fills the
    // SVG at its own size, unscaled.
    return svgFile(chartSize(), title, chartDescription(chart).join(QLatin1Char('\n')),
                   [&](QPainter &painter) { paintChart(painter, QRectF(0, 0, kWidth, kHeight), drawn); });
}

QString chartSvgElement(const ReadingChart &chart)
{
    return svgElement(chartSvg(chart));
}

void paintChartPage(QPainter &painter, QPagedPaintDevice &device, const ReadingChart &chart)
{
    // Inside the page's margins, with a little more room at the sides.
    const qreal inset = 13.0 / 25.4 * device.logicalDpiX();
    const QRectF area = QRectF(0, 0, device.width(), device.height()).adjusted(inset, inset, -inset, -inset);
    paintChart(painter, area, chart);
}

} // namespace velor
