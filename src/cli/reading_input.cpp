#include "reading_input.h"

#include "numerology/entry.h"

namespace velor::cli
{

QString monthFromText(const QString &text)
{
    static const QStringList months = entry::monthTexts();
    for (const QString &month : months) {
        if (text.compare(month, Qt::CaseInsensitive) == 0)
            return month;
    }
    // A number of one or two digits, nothing else.
    if (text.isEmpty() || text.size() > 2)
        return {};
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    }
    const int number = text.toInt();
    return number >= 1 && number <= 12 ? months[number - 1] : QString();
}

std::variant<PersonProfile, QString> personFrom(const PersonTexts &texts)
{
    // Only entries of their lists are selected, as on the form.
    auto pick = [](const QStringList &list, const QString &text, int &index) {
        index = list.indexOf(text);
        return index < 0 ? QString() : text;
    };
    static const QStringList days = entry::dayTexts();
    static const QStringList months = entry::monthTexts();
    static const QStringList years = entry::yearTexts();
    entry::Entry entry;
    entry.firstName = entry::typedText(texts.first);
    entry.lastName = entry::typedText(texts.last);
    entry.dayText = pick(days, texts.day, entry.dayIndex);
    entry.monthText = pick(months, monthFromText(texts.month), entry.monthIndex);
    int yearIndex = -1;
    entry.yearText = pick(years, texts.year, yearIndex);
    if (const auto refusal = entry::validate(entry))
        return refusal->message;
    return PersonProfile{entry.firstName, entry::typedText(texts.middle),
                         entry.lastName,  entry.dayText,
                         entry.monthText, entry.yearText};
}

std::optional<QDate> dateFromText(const QString &text)
{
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
