#include "MDI_search.h"

namespace velor::dictsearch
{

QString trimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

bool matchesStart(const QString &key, const QString &term)
{
    return key.left(term.size()).toLower() == term;
}

bool matchesAnywhere(const QString &key, const QString &term)
{
    for (qsizetype position = 0; position < key.size(); ++position) {
        if (key.mid(position, term.size()).toLower() == term)
            return true;
    }
    return false;
}

} // namespace velor::dictsearch
