#include "people_export.h"

#include "people_reading.h"

namespace velor::people
{

namespace
{

// A field as RFC 4180 writes it: in quotes, with its quotes doubled, when it
// holds a comma, a quote, a line break or spaces at its ends.
void appendField(QByteArray &line, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    const bool quoted = bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') || bytes.contains('\r') ||
                        (!bytes.isEmpty() && (bytes.front() == ' ' || bytes.back() == ' '));
    if (!quoted) {
        line += bytes;
        return;
    }
    line += '"';
    for (const char c : bytes) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

QString numberField(int value)
{
    return value > 0 ? QString::number(value) : QString();
}

} // namespace

QByteArray exportCsv(const QList<PersonRecord> &people, bool withNumbers)
{
    QByteArray csv = "first,middle,last,month,day,year,notes,tags";
    if (withNumbers)
        csv += ",life_path,destiny,soul_urge,inner_dreams,birthday,maturity";
    csv += "\r\n";
    for (const PersonRecord &person : people) {
        QStringList fields{person.first,
                           person.middle,
                           person.last,
                           QString::number(person.month),
                           QString::number(person.day),
                           QString::number(person.year),
                           person.notes,
                           person.tags};
        if (withNumbers) {
            const CoreNumbers numbers = coreNumbers(person);
            fields << numberField(numbers.lifePath) << numberField(numbers.destiny) << numberField(numbers.soulUrge)
                   << numberField(numbers.innerDreams) << numberField(numbers.birthday)
                   << numberField(numbers.maturity);
        }
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0)
                csv += ',';
            appendField(csv, fields.at(i));
        }
        csv += "\r\n";
    }
    return csv;
}

} // namespace velor::people
