#pragma once

#include "numerology/reading.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <array>

class QPainter;
class QPagedPaintDevice;

// The reading at a glance: the core numbers, the life timeline with the
// forecast years under it, the planes and the Karmic Lessons on one page.
// The chart is made from the reading's numbers (and the forecast's, for the
// years ahead) alone; its facts are listed once (ReadingChart), and the
// drawing, the text alternative and the SVG are all made from that list.
namespace velor
{

// One span of the life timeline: a value ruling from one age to another.
struct ChartSpan {
    int value = 0;
    int from = 0; // first age
    int to = -1;  // last age; -1 for a span that runs on
    bool current = false;
};

// One row of the timeline: the Pinnacles, the Challenges or the Life Path
// periods. A row without known ages has no spans.
struct ChartRow {
    QString name; // "Pinnacles"
    // How the text alternative names each span the person is in today, with
    // %1 for its value ("the first Pinnacle, %1").
    QStringList now;
    QList<ChartSpan> spans;
};

struct ChartTile {
    QString name; // "Life Path"
    int value = 0;
    bool known = true; // Maturity without a Life Path or a Destiny is not
    bool master = false;
};

struct ChartPlane {
    QString name; // "Mental"
    int percent = 0;
    QString rating; // "Weak", "Average" or "Strong"
    int averageFrom = 0;
    int strongFrom = 0;
    bool dominant = false;
};

// One year of the forecast strip under the timeline.
struct ChartYear {
    int year = 0;
    int age = 0; // as the Essence counts it: the year less the birth year
    int personalYear = 0;
    int essence = 0;
    bool current = false; // the chart's own year
};

struct ReadingChart {
    QString name;      // the names as typed, trimmed, one space apart
    QString birthDate; // "July 3, 1962"
    QDate today;
    QList<ChartTile> tiles;   // Life Path, Destiny, Soul Urge, Inner Dreams, Birthday, Maturity
    QList<ChartRow> timeline; // Pinnacles, Challenges, Life Path periods
    int age = 0;              // today, in calendar years; negative before birth
    int lastAge = 90;         // where the timeline ends
    int personalYear = 0;
    QList<ChartYear> years;        // the forecast strip: the chart's year and the next nine
    QList<ChartPlane> planes;      // Mental, Physical, Emotional, Intuitive
    std::array<int, 10> lessons{}; // how often each value 1..9 occurs in the name
    QList<int> missingLessons;     // the values that do not occur
    int karmicDebt = 0;            // 0 for none
};

// The chart's facts, from the reading and its day.
ReadingChart chartOf(const Reading &reading);

// The text alternative: the same facts in the chart's order, one paragraph
// each, for screen readers, the window's text view and the SVG's description.
QStringList chartDescription(const ReadingChart &chart);

// The chart's own size in its drawing units (a portrait page's shape); the
// drawing is scaled to fit the area it is given, keeping this shape.
QSizeF chartSize();
// Draws the chart into area, scaled to fit and centered at the top.
void paintChart(QPainter &painter, const QRectF &area, const ReadingChart &chart);

// The chart as an SVG file whose texts are text elements.
QByteArray chartSvg(const ReadingChart &chart);
// The chart as an SVG element, for embedding in an HTML page.
QString chartSvgElement(const ReadingChart &chart);

// Draws the chart as one page of a printout or a PDF file, inside the page's
// margins.
void paintChartPage(QPainter &painter, QPagedPaintDevice &device, const ReadingChart &chart);

} // namespace velor
