#pragma once

#include "numerology/compatibility.h"
#include "reading_chart.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QPainter;
class QPagedPaintDevice;

// Two people's numbers at a glance: their core numbers side by side with
// the relation of each pair, their life timelines on one calendar axis, and
// the overall score as a bar. As with the reading's chart, the facts are
// listed once (CompatibilityChart), and the drawing, the text alternative
// and the SVG are all made from that list.
namespace velor
{

// One person of the pair: the tiles and the timeline of the reading's
// chart, the timeline's ages turned into calendar years.
struct PairChartPerson {
    QString name;      // the names as typed, trimmed, one space apart
    QString birthDate; // "July 3, 1962"
    int birthYear = 0; // 0 when the year is not known
    int age = 0;       // today, in calendar years
    int personalYear = 0;
    QList<ChartTile> tiles;   // Life Path, Destiny, Soul Urge, Inner Dreams, Birthday
    QList<ChartRow> timeline; // Pinnacles, Challenges, Life Path periods; ChartSpan's from and to are years
};

// One pair of numbers compared.
struct PairChartRelation {
    QString name; // "Life Path"
    int a = 0;
    int b = 0;
    int rootA = 0; // the roots the numbers meet as
    int rootB = 0;
    std::optional<Relation> relation; // none when either value is 0 or failed
    int score = 0;
    int weight = 0; // its share of the overall score, in percent
};

struct CompatibilityChart {
    std::array<PairChartPerson, 2> people;
    QDate today;
    QList<PairChartRelation> pairs; // in the order of pairTable()
    int firstYear = 0;              // the calendar axis: from the earlier birth
    int lastYear = 0;               // to 90 years after the later one, or further
    int relationshipNumber = 0;
    int score = 0;
    ScoreBand band = ScoreBand::Growth;
};

// The chart's facts, from the comparison and its day.
CompatibilityChart compatibilityChartOf(const Compatibility &compatibility);

// The text alternative: the same facts in the chart's order, one paragraph
// each, for screen readers, the window's text view, the SVG's description
// and the plain-text report.
QStringList compatibilityChartDescription(const CompatibilityChart &chart);

// The chart's own size in its drawing units (a portrait page's shape).
QSizeF compatibilityChartSize();
// Draws the chart into area, scaled to fit and centered at the top.
void paintCompatibilityChart(QPainter &painter, const QRectF &area, const CompatibilityChart &chart);

// The chart as an SVG file whose texts are text elements.
QByteArray compatibilityChartSvg(const CompatibilityChart &chart);
// The chart as an SVG element, for embedding in an HTML page.
QString compatibilityChartSvgElement(const CompatibilityChart &chart);

// Draws the chart as one page of a printout or a PDF file, inside the page's
// margins.
void paintCompatibilityChartPage(QPainter &painter, QPagedPaintDevice &device, const CompatibilityChart &chart);

// The words of a relation ("natural match", "compatible", "challenging")
// and of a band ("in harmony", "a good fit", "room to grow"), as the chart
// and the report write them.
QString relationName(Relation relation);
QString bandName(ScoreBand band);

} // namespace velor
