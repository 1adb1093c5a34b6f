#include "reading_input.h"

#include "numerology/entry.h"

#include <QSet>
#include <QStringDecoder>

namespace velor::cli
{

namespace
{
// The entries of a list, made once.
QSet<QString> entriesOf(const QStringList &list)
{
    return QSet<QString>(list.begin(), list.end());
}
} // namespace

std::variant<Person, QString> personFrom(const PersonTexts &texts)
{
    // Only entries of their lists are chosen, as on the form: anything else
    // is no day or no year.
    static const QSet<QString> days = entriesOf(entry::dayTexts());
    static const QSet<QString> years = entriesOf(entry::yearTexts());
    const Person person(entry::typedText(texts.first), entry::typedText(texts.middle), entry::typedText(texts.last),
                        days.contains(texts.day) ? texts.day : QString(), monthFromText(texts.month),
                        years.contains(texts.year) ? texts.year : QString());
    if (const auto refusal = entry::validate(person))
        return refusal->message;
    return person;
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
