#pragma once

#include "numerology/forecast.h"
#include "renderer.h"
#include "report_document.h"

#include <QByteArray>
#include <QDate>
#include <QString>

class QPainter;
class QPagedPaintDevice;

// A forecast as documents: the years ahead, one month's days, and a month
// as a wall calendar. The documents are made with Qt Core alone; the
// calendar page is drawn (Qt Gui).
namespace velor
{

// A year-by-year forecast: per year, its Personal Year, Universal Year, Essence,
// the three transits, the Pinnacle/Challenge/period in force, with their texts,
// and the working of each when options.working. caption carries the person's name.
// A forecast that reaches back before the birth year says, once, what those
// years hold. Throws the first error a year's numbers have.
ReportDocument forecastDocument(const Forecast &forecast, const RenderOptions &options);

// One month's calendar as a document: each day, its Personal Day and keyword (and
// text), for text/html output. A month that is not gives only the title.
ReportDocument calendarDocument(const Person &person, int year, int month, const RenderOptions &options);

// The keyword of a Personal Day value ("Begin" for 1), in the user's language.
QString personalDayKeyword(Number value);

// The note a forecast carries when it reaches back before the birth year;
// empty when it does not.
QString beforeBirthNote(const Forecast &forecast);

// A wall calendar: one page, a month grid (week starting as the locale says), each day
// with its Personal Day and keyword, the person's name and month as title, today marked.
void paintCalendarPage(QPainter &, QPagedPaintDevice &, const Person &person, int year, int month, const QDate &today);

// The calendar page as a one-page PDF file (landscape).
QByteArray calendarPdf(const Person &person, int year, int month, const QDate &today);

// Writes the calendar page as a PDF file, whole or not at all; false with a
// message on failure (as report_pdf does).
bool writeCalendarPdf(const QString &path, const Person &person, int year, int month, const QDate &today,
                      QString *message = nullptr);

} // namespace velor
