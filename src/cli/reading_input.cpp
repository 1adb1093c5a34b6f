/*
 * Turns command-line text into the values a reading needs: a person from typed name and date
 * fields, a range of forecast years, a calendar month and an ISO date, along with a UTF-8 check on
 * raw bytes. The person, forecast and calendar parsers return either the value or a refusal
 * translated under the velor::ReadingCommand context, ready to print.
 */
#include "reading_input.h"

#include "numerology/entry.h"
#include "numerology/forecast.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace velor::cli
{

namespace
{
// The entries of a list, made once.
QSet<QString> entriesOf(const QStringList &list)
{
    // A set, so the form's day and year entries can be looked up quickly.
    return QSet<QString>(list.begin(), list.end());
}
} // namespace

std::variant<Person, QString> personFrom(const PersonTexts &texts)
{
    // Only entries of their lists are chosen, as on the form: anything else
    // is no day or no year.
    static const QSet<QString> days = entriesOf(entry::dayTexts());
    // Built on the first call and kept for the life of the program.
    static const QSet<QString> years = entriesOf(entry::yearTexts());
    // A day or year that is not exactly an entry of its list becomes empty, so validate refuses it
    // as not given.
    const Person person(entry::typedText(texts.first), entry::typedText(texts.middle), entry::typedText(texts.last),
                        days.contains(texts.day) ? texts.day : QString(), monthFromText(texts.month),
                        years.contains(texts.year) ? texts.year : QString());
    if (const auto refusal = entry::validate(person))
        return refusal->message;
    return person;
}

// Returns false for bytes that are not valid UTF-8. text is still set then, to whatever the
// decoder made of them.
bool textFromUtf8(QByteArrayView bytes, QString &text)
{
    bool ascii = true;
    for (const char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80) {
            ascii = false;
            break;
        }
    }
    // Bytes below 0x80 are the same in Latin-1 and UTF-8, so the decoder is skipped.
    if (ascii) {
        text = QString::fromLatin1(bytes);
        return true;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

std::variant<YearRange, QString> forecastYearsFrom(const QString &text)
{
    // Only "2026" or "2026-2035": digits only, with no spaces, signs or other separators.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]+)(?:-([0-9]+))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return QCoreApplication::translate("velor::ReadingCommand",
                                           "--forecast takes a year (2026) or a first and a last year (2026-2035), "
                                           "not '%1'")
            .arg(text);
    // A number too long to be a year is past the last year there is.
    const auto yearOf = [](const QString &digits) {
        bool ok = false;
        const qlonglong year = digits.toLongLong(&ok);
        // Worked case: "123456" or a value too big for qlonglong becomes 100000, and checkRange
        // then refuses it like any out-of-range year.
        return ok && year < 100000 ? int(year) : 100000;
    };
    YearRange range;
    range.from = yearOf(match.captured(1));
    // A single year is a range of one, from equal to to.
    range.to = match.hasCaptured(2) ? yearOf(match.captured(2)) : range.from;
    if (const QString refusal = Forecast::checkRange(range.from, range.to); !refusal.isEmpty())
        return QCoreApplication::translate("velor::ReadingCommand", "--forecast %1: %2").arg(text, refusal);
    return range;
}

std::variant<CalendarMonth, QString> calendarMonthFrom(const QString &text)
{
    // Exactly four digits and two, so "2026-3" is refused.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{4})-([0-9]{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    // Without a match, captured gives empty text and toInt gives 0. The hasMatch test still
    // refuses it, and year 0000 or month 00 fail the range tests.
    const CalendarMonth month{match.captured(1).toInt(), match.captured(2).toInt()};
    if (!match.hasMatch() || month.year < 1 || month.month < 1 || month.month > 12)
        return QCoreApplication::translate("velor::ReadingCommand",
                                           "--calendar takes a month as YYYY-MM (2026-03), a year from 0001 to 9999 "
                                           "and a month from 01 to 12, not '%1'")
            .arg(text);
    return month;
}

std::optional<QDate> dateFromText(const QString &text)
{
    // The shape YYYY-MM-DD is checked character by character before QDate. "2026-02-30" has the
    // shape, but QDate finds it invalid and nullopt is returned.
    if (text.size() != 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return std::nullopt;
    for (const int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return std::nullopt;
    }
    const QDate date(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace velor::cli
