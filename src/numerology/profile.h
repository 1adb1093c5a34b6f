#pragma once

#include "trim.h"

#include <QString>

namespace velor
{

// The inputs of a reading, as the entry form's controls hold them. Every
// calculation reads a fresh profile; nothing is cached.
struct PersonProfile {
    QString firstName;
    QString middleName;
    QString lastName;
    QString day;   // "1".."31"
    QString month; // "January".."December"
    QString year;  // "1900".."2050"

    // The three trimmed names joined without a separator.
    QString JoinedName() const { return TrimSpaces(firstName) + TrimSpaces(middleName) + TrimSpaces(lastName); }
    // The names as a person reads them: trimmed, one space apart, an empty
    // one left out ("THOMAS CRUISE MAPOTHER").
    QString DisplayName() const
    {
        QString name;
        for (const QString &part : {firstName, middleName, lastName}) {
            const QString trimmed = TrimSpaces(part);
            if (!trimmed.isEmpty())
                name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + trimmed;
        }
        return name;
    }
    // The date of birth as a person reads it: "July 3, 1962".
    QString BirthDate() const
    {
        return TrimSpaces(month) + QLatin1Char(' ') + TrimSpaces(day) + QStringLiteral(", ") + TrimSpaces(year);
    }
};

} // namespace velor
