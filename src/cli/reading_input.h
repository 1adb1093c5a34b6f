#pragma once

#include "numerology/person.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <optional>
#include <variant>

// What a reading is asked for with, on the command line or in a row of a
// batch, checked by the entry form's rules.
namespace velor::cli
{

// The birth data as given: names, the month as a name or a number, the day
// and the year.
struct PersonTexts {
    QString first;
    QString middle;
    QString last;
    QString month;
    QString day;
    QString year;
};

// The person as the entry form would make it (names typed in upper case,
// the day and the year entries of its lists, the month by its name in any
// case or its number, as monthFromText() reads it), or the message the form
// refuses the entry with.
std::variant<Person, QString> personFrom(const PersonTexts &texts);

// bytes as text; false when they are not UTF-8. Names and fields that are
// not are refused with "is not UTF-8 text", in a batch and on the command
// line alike.
bool textFromUtf8(QByteArrayView bytes, QString &text);

// The years --forecast asks for: one year ("2026") or the first and the
// last of a range ("2026-2035"), checked as a forecast checks them; or the
// message the text is refused with.
struct YearRange {
    int from = 0;
    int to = 0;
};
std::variant<YearRange, QString> forecastYearsFrom(const QString &text);

// The month --calendar asks for, written as YYYY-MM (a year 0001 to 9999, a
// month 01 to 12); or the message the text is refused with.
struct CalendarMonth {
    int year = 0;
    int month = 0;
};
std::variant<CalendarMonth, QString> calendarMonthFrom(const QString &text);

// A date written exactly as YYYY-MM-DD.
std::optional<QDate> dateFromText(const QString &text);

} // namespace velor::cli
