#include "key_matching.h"

namespace velor::dictsearch
{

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

bool isWebAddress(const QString &text)
{
    for (const char *start : {"http://", "https://", "www."}) {
        if (text.startsWith(QLatin1String(start), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace velor::dictsearch
