#pragma once

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One person of the people list as the list keeps them: the names as typed
// (letters in capitals, as the entry form types them), the date of birth as
// numbers, the practitioner's notes and tags, and when the person was added
// and last opened.
namespace velor::people
{

struct PersonRecord {
    qint64 id = 0; // the list's own number for the person; 0 before it is kept
    QString first;
    QString middle;
    QString last;
    int day = 0;
    int month = 0; // 1..12
    int year = 0;
    QString notes;
    QString tags; // separated by commas, as normalTags() writes them
    QDateTime added;
    QDateTime lastOpened; // invalid: never opened

    // Kept with the person so that the list sorts by them; 0 where the
    // number could not be computed.
    int lifePath = 0;
    int destiny = 0;

    // The names as a person reads them: one space apart, an empty one left
    // out ("THOMAS CRUISE MAPOTHER").
    QString displayName() const;
    QDate birthDate() const { return QDate(year, month, day); }
    QStringList tagList() const;

    // What makes two entries the same person: the names (as the entry form
    // types them, spaces around them dropped) and the date of birth.
    QString identity() const;
};

// Tags as the list keeps them: split at commas, each trimmed, empty ones and
// repeats (in any letter case) left out, joined by ", ".
QString normalTags(const QString &tags);

// The date as the list shows it in the user's language, with the year in
// full ("7/3/1962", "03.07.1962").
QString shortDate(const QDate &date);

} // namespace velor::people

Q_DECLARE_METATYPE(velor::people::PersonRecord)
