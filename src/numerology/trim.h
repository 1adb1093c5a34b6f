#pragma once

#include <QString>

namespace velor
{

// The text without its leading and trailing spaces (the space character
// only: a tab or a no-break space is part of the text).
inline QString TrimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace velor
