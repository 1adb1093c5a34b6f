// The wall calendar: a month of Personal Days on one page.
#include "forecast_report.h"
#include "platform/file_writing.h"
#include "text_document.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

namespace velor
{

namespace
{

struct Words {
    Q_DECLARE_TR_FUNCTIONS(Forecast)
};

// A font of a size in points, for the device painted on.
QFont fontOf(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

void paintCalendarPage(QPainter &painter, QPagedPaintDevice &device, const Person &person, int year, int month,
                       const QDate &today)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return;
    const QList<CalendarDay> days = calendar(person, year, month);
    const QLocale locale;
    const qreal dpi = device.logicalDpiY();
    const qreal mm = device.logicalDpiX() / 25.4;
    const QRectF page = QRectF(0, 0, device.width(), device.height()).adjusted(8 * mm, 8 * mm, -8 * mm, -8 * mm);
    const QColor teal = reportColour(ReportColour::Teal);
    const QColor darkRed = reportColour(ReportColour::DarkRed);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);

    // The month and the person: the title.
    const QFont titleFont = fontOf(24, true);
    const QFont nameFont = fontOf(13);
    const qreal titleHeight = QFontMetricsF(titleFont, &device).height();
    const qreal nameHeight = QFontMetricsF(nameFont, &device).height();
    QRectF at(page.left(), page.top(), page.width(), titleHeight);
    painter.setFont(titleFont);
    painter.setPen(teal);
    painter.drawText(at, Qt::AlignLeft | Qt::AlignVCenter,
                     Words::tr("%1 %2", "month and year").arg(standaloneMonthName(month)).arg(year));
    at.translate(0, titleHeight);
    at.setHeight(nameHeight);
    painter.setFont(nameFont);
    painter.setPen(Qt::black);
    painter.drawText(at, Qt::AlignLeft | Qt::AlignVCenter,
                     Words::tr("Personal Days of %1, born %2").arg(person.DisplayName(), person.BirthDate()));

    // The key at the foot.
    const QFont keyFont = fontOf(8);
    const qreal keyHeight = QFontMetricsF(keyFont, &device).height();
    painter.setFont(keyFont);
    painter.drawText(QRectF(page.left(), page.bottom() - keyHeight, page.width(), keyHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     Words::tr("Each day shows its date, its Personal Day and the day's keyword. Today is framed."));

    // The grid: a row of weekday names, then the weeks, the first day of
    // the week as the locale has it.
    const int firstDay = int(locale.firstDayOfWeek());
    const int lead = (first.dayOfWeek() - firstDay + 7) % 7;
    const int weeks = (lead + first.daysInMonth() + 6) / 7;
    const QFont headFont = fontOf(10, true);
    const qreal headHeight = QFontMetricsF(headFont, &device).height() * 1.6;
    const qreal gridTop = at.bottom() + 4 * mm;
    const QRectF grid(page.left(), gridTop + headHeight, page.width(),
                      page.bottom() - keyHeight - 2 * mm - gridTop - headHeight);
    const qreal cellWidth = grid.width() / 7;
    const qreal cellHeight = grid.height() / weeks;

    painter.setFont(headFont);
    for (int column = 0; column < 7; ++column) {
        const int weekday = (firstDay - 1 + column) % 7 + 1;
        painter.drawText(QRectF(grid.left() + column * cellWidth, gridTop, cellWidth, headHeight), Qt::AlignCenter,
                         locale.standaloneDayName(weekday, QLocale::LongFormat));
    }

    const QFont dateFont = fontOf(11, true);
    const QFont valueFont = fontOf(qBound(12.0, cellHeight / dpi * 72 * 0.3, 28.0), true);
    const QFont wordFont = fontOf(9);
    const qreal thin = 0.3 * mm;
    for (const CalendarDay &day : days) {
        const int index = lead + day.date.day() - 1;
        const QRectF cell(grid.left() + (index % 7) * cellWidth, grid.top() + (index / 7) * cellHeight, cellWidth,
                          cellHeight);
        const bool isToday = day.date == today;
        if (isToday)
            painter.fillRect(cell, QColor(255, 244, 214));
        painter.setPen(QPen(QColor(120, 120, 120), thin));
        painter.drawRect(cell);
        const QRectF inner = cell.adjusted(1.5 * mm, 1 * mm, -1.5 * mm, -1 * mm);
        painter.setPen(isToday ? darkRed : Qt::black);
        painter.setFont(dateFont);
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QString::number(day.date.day()));
        if (isToday) {
            painter.setFont(wordFont);
            painter.drawText(inner, Qt::AlignRight | Qt::AlignTop, Words::tr("Today"));
        }
        painter.setPen(teal);
        painter.setFont(valueFont);
        painter.drawText(inner, Qt::AlignCenter, numberText(day.personalDay));
        painter.setPen(Qt::black);
        painter.setFont(wordFont);
        painter.drawText(inner, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
                         personalDayKeyword(day.personalDay));
        if (isToday) {
            painter.setPen(QPen(darkRed, 1.2 * mm));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell.adjusted(0.6 * mm, 0.6 * mm, -0.6 * mm, -0.6 * mm));
        }
    }
    painter.restore();
}

QByteArray calendarPdf(const Person &person, int year, int month, const QDate &today)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(Words::tr("Calendar of %1").arg(person.DisplayName()));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        QPainter painter(&writer);
        paintCalendarPage(painter, writer, person, year, month, today);
    }
    return buffer.data();
}

bool writeCalendarPdf(const QString &path, const Person &person, int year, int month, const QDate &today,
                      QString *message)
{
    const QString failure = WriteWholeFile(path, calendarPdf(person, year, month, today));
    if (message)
        *message = failure;
    return failure.isEmpty();
}

} // namespace velor
