#include "reading_input.h"

#include "numerology/entry.h"

#include <QHash>
#include <QStringDecoder>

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

namespace
{
// Each entry of a list with its first place.
QHash<QString, int> placesOf(const QStringList &list)
{
    QHash<QString, int> places;
    for (int i = int(list.size()) - 1; i >= 0; --i)
        places.insert(list[i], i);
    return places;
}
} // namespace

std::variant<PersonProfile, QString> personFrom(const PersonTexts &texts)
{
    // Only entries of their lists are selected, as on the form; each list
    // is looked up by its entries' places, made once.
    auto pick = [](const QHash<QString, int> &places, const QString &text, int &index) {
        index = places.value(text, -1);
        return index < 0 ? QString() : text;
    };
    static const QHash<QString, int> days = placesOf(entry::dayTexts());
    static const QHash<QString, int> months = placesOf(entry::monthTexts());
    static const QHash<QString, int> years = placesOf(entry::yearTexts());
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

bool textFromUtf8(QByteArrayView bytes, QString &text)
{
    bool ascii = true;
    for (const char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        text = QString::fromLatin1(bytes);
        return true;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = decoder.decode(bytes);
    return !decoder.hasError();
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
