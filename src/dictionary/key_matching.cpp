#include "key_matching.h"

#include <optional>

namespace velor::dictsearch
{

namespace
{
// The Key in lower case, when lowering it changes no character's length
// (no surrogate pairs, no letter that lowers to two): then each stretch of
// the Key lowered is the same stretch of this text, and the rules below
// need not lower stretch by stretch.
std::optional<QString> lowerAsIs(QStringView key)
{
    for (const QChar c : key) {
        if (c.isSurrogate())
            return std::nullopt;
    }
    QString lower = key.toString().toLower();
    if (lower.size() != key.size())
        return std::nullopt;
    return lower;
}
} // namespace

bool matchesStart(QStringView key, QStringView term)
{
    if (const std::optional<QString> lower = lowerAsIs(key))
        return lower->startsWith(term);
    return key.left(term.size()).toString().toLower() == term;
}

bool matchesAnywhere(QStringView key, QStringView term)
{
    if (key.isEmpty())
        return false;
    if (const std::optional<QString> lower = lowerAsIs(key))
        return lower->contains(term) || term.isEmpty();
    for (qsizetype position = 0; position < key.size(); ++position) {
        if (key.mid(position, term.size()).toString().toLower() == term)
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
