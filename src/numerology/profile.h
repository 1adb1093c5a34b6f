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
};

} // namespace velor
