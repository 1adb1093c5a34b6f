#include "chart_painting.h"

#include "platform/escaping.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <algorithm>

namespace velor::chart_painting
{

QFont ChartPainter::font(qreal pixels, bool bold, bool italic)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(pixels));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void ChartPainter::text(qreal x, qreal y, const QString &s, const QFont &f, const QColor &colour)
{
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QPointF(x, y), s);
}

void ChartPainter::centered(qreal x, qreal y, const QString &s, const QFont &f, const QColor &colour)
{
    p.setFont(f);
    p.setPen(colour);
    const qreal width = QFontMetricsF(f, p.device()).horizontalAdvance(s);
    p.drawText(QPointF(x - width / 2, y), s);
}

void ChartPainter::ground(qreal x, qreal y, const QString &s, const QFont &f, const QColor &colour)
{
    const QFontMetricsF metrics(f, p.device());
    const qreal width = metrics.horizontalAdvance(s) + 4;
    p.fillRect(QRectF(x - width / 2, y - metrics.ascent() + 2, width, metrics.ascent() + metrics.descent() - 2),
               colour);
}

QColor ChartPainter::spanFill(const ChartSpan &span, qsizetype index)
{
    return span.current ? currentFill : (index % 2 ? shade : QColor(Qt::white));
}

qreal ChartPainter::advance(const QString &s, const QFont &f) const
{
    return QFontMetricsF(f, p.device()).horizontalAdvance(s);
}

void ChartPainter::hatch(const QRectF &box)
{
    p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 1.5));
    const qreal w = box.width(), h = box.height();
    for (qreal t = 12; t < w + h; t += 12) {
        const QPointF from(box.left() + std::min(t, w), box.bottom() - std::max(0.0, t - w));
        const QPointF to(box.left() + std::max(0.0, t - h), box.bottom() - std::min(t, h));
        p.drawLine(from, to);
    }
}

QFont ChartPainter::fitted(const QString &s, QFont f, qreal width) const
{
    const int smallest = f.pixelSize() * 2 / 3;
    while (f.pixelSize() > smallest && advance(s, f) > width)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

void ChartPainter::tile(const QRectF &box, const ChartTile &t)
{
    const qreal top = box.top();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2));
    p.drawRoundedRect(box, 8, 8);
    if (t.master) {
        // Master numbers have a double frame, and say so.
        p.drawRoundedRect(box.adjusted(5, 5, -5, -5), 5, 5);
    }
    const qreal mid = box.center().x();
    centered(mid, top + 34, t.name, fitted(t.name, font(17), box.width() - 10));
    centered(mid, top + 98, t.known ? QString::number(t.value) : QStringLiteral("\u2013"), font(54, true),
             t.master ? teal : ink);
    if (t.master)
        centered(mid, top + 124, QCoreApplication::translate("Chart", "master number"), font(14, false, true));
    else if (!t.known)
        centered(mid, top + 124, QCoreApplication::translate("Chart", "not known"), font(14, false, true));
}

void paintScaled(QPainter &painter, const QRectF &area, const QSizeF &size,
                 const std::function<void(QPainter &)> &paint)
{
    const qreal scale = std::min(area.width() / size.width(), area.height() / size.height());
    painter.save();
    painter.translate(area.left() + (area.width() - size.width() * scale) / 2, area.top());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter);
    painter.restore();
}

QByteArray svgFile(const QSizeF &size, const QString &title, const QString &description,
                   const std::function<void(QPainter &)> &paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    // The generator writes the title and the description as they are given,
    // and escapes the texts drawn but keeps every character in them.
    generator.setTitle(xmlEscaped(title));
    generator.setDescription(xmlEscaped(description));
    {
        QPainter painter(&generator);
        paint(painter);
    }
    // The drawing's physical size: as wide as an A4 page, its height in
    // proportion (the view box keeps the drawing's own units).
    QByteArray svg = buffer.data();
    const QByteArray declared = QStringLiteral("width=\"210mm\" height=\"%1mm\"")
                                    .arg(210.0 * size.height() / size.width(), 0, 'f', 1)
                                    .toLatin1();
    static const QRegularExpression sizePattern(QStringLiteral("width=\"[^\"]*\" height=\"[^\"]*\""));
    const QRegularExpressionMatch match = sizePattern.match(QString::fromLatin1(svg.left(svg.indexOf("viewBox"))));
    if (match.hasMatch())
        svg.replace(match.capturedStart(), match.capturedLength(), declared);
    return svg;
}

QString svgElement(const QByteArray &file)
{
    QString svg = QString::fromUtf8(file);
    svg.remove(0, svg.indexOf(QLatin1String("<svg")));
    // The page decides the size: as wide as the text, never wider.
    svg.replace(0, 4, QStringLiteral("<svg role=\"img\" style=\"max-width: 100%; height: auto;\""));
    return svg.trimmed();
}

} // namespace velor::chart_painting
