#pragma once

#include "reading_chart.h"

#include <QDate>
#include <QString>

// Words the charts share: a date, a span's ages, how often a value occurs.
// Context "Chart".
namespace velor::chart_words
{

// "July 3, 1962".
QString longDate(const QDate &date);
// A span's ages as drawn: "0–35", "54+".
QString agesText(const ChartSpan &span);
// How often a value occurs, as a cell of the Karmic Lessons says it.
QString timesText(int count);

} // namespace velor::chart_words
