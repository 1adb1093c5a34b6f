#include "person_record.h"

#include "numerology/entry.h"
#include "numerology/trim.h"

#include <QLocale>
#include <QSet>

namespace velor::people
{

QString PersonRecord::displayName() const
{
    QString name;
    for (const QString *part : {&first, &middle, &last}) {
        const QString trimmed = TrimSpaces(*part);
        if (!trimmed.isEmpty())
            name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + trimmed;
    }
    return name;
}

QStringList PersonRecord::tagList() const
{
    QStringList list;
    for (const QString &tag : tags.split(QLatin1Char(','))) {
        if (!tag.trimmed().isEmpty())
            list.append(tag.trimmed());
    }
    return list;
}

QString PersonRecord::identity() const
{
    // Unit separators between the parts: no name can run into the next.
    const QChar separator(0x1F);
    return entry::typedText(TrimSpaces(first)) + separator + entry::typedText(TrimSpaces(middle)) + separator +
           entry::typedText(TrimSpaces(last)) + separator +
           QStringLiteral("%1-%2-%3").arg(year, 4, 10, QLatin1Char('0')).arg(month).arg(day);
}

QString normalTags(const QString &tags)
{
    QStringList kept;
    QSet<QString> seen;
    for (const QString &tag : tags.split(QLatin1Char(','))) {
        const QString trimmed = tag.simplified();
        if (trimmed.isEmpty() || seen.contains(trimmed.toCaseFolded()))
            continue;
        seen.insert(trimmed.toCaseFolded());
        kept.append(trimmed);
    }
    return kept.join(QStringLiteral(", "));
}

QString shortDate(const QDate &date)
{
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A two-digit year cannot tell 1925 from 2025.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(date, format);
}

} // namespace velor::people
