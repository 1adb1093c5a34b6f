#pragma once

#include "reading_chart.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

// The pieces the charts are drawn with: their type, colours, texts, a
// number's tile, a span's ground, and the SVG file a drawing becomes.
namespace velor::chart_painting
{

inline const QColor ink(0x1a, 0x1a, 0x1a);
inline const QColor rule(0x55, 0x55, 0x55);
inline const QColor shade(0xec, 0xec, 0xec);
inline const QColor teal(0, 128, 128);
inline const QColor currentFill(0xcf, 0xe6, 0xe6);

// Draws on a painter in a chart's units.
class ChartPainter
{
public:
    explicit ChartPainter(QPainter &painter) : p(painter) {}

protected:
    static QFont font(qreal pixels, bool bold = false, bool italic = false);
    // A text with its left end at x on the baseline y.
    void text(qreal x, qreal y, const QString &s, const QFont &f, const QColor &colour = ink);
    // A text centered on x, on the baseline y.
    void centered(qreal x, qreal y, const QString &s, const QFont &f, const QColor &colour = ink);
    // The ground a centered text stands on, in the colour behind it.
    void ground(qreal x, qreal y, const QString &s, const QFont &f, const QColor &colour);
    static QColor spanFill(const ChartSpan &span, qsizetype index);
    qreal advance(const QString &s, const QFont &f) const;
    // The font made smaller, down to two thirds of its size, until the text
    // fits the width: a label in a language with longer words than English.
    QFont fitted(const QString &s, QFont f, qreal width) const;
    void heading(qreal x, qreal y, const QString &s) { text(x, y, s, font(21, true)); }
    // Diagonal lines across a box, drawn as lines (an SVG pattern is not
    // shown everywhere).
    void hatch(const QRectF &box);
    // A core number's tile: its name, its value, and for a master number a
    // double frame and the words; for one not known, a dash and the words.
    void tile(const QRectF &box, const ChartTile &t);

    QPainter &p;
};

// Draws a drawing of the given size into area, scaled to fit and centered at
// the top, smoothly.
void paintScaled(QPainter &painter, const QRectF &area, const QSizeF &size,
                 const std::function<void(QPainter &)> &paint);

// A drawing of size (its units) as an SVG file whose texts are text
// elements, with its title and description, as wide as an A4 page.
QByteArray svgFile(const QSizeF &size, const QString &title, const QString &description,
                   const std::function<void(QPainter &)> &paint);
// An SVG file as an element for an HTML page, whose width the page decides.
QString svgElement(const QByteArray &svg);

} // namespace velor::chart_painting
