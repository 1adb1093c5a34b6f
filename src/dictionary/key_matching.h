#pragma once

#include <QString>
#include <QStringView>

// The matching rules of the dictionary's searches. Terms arrive lower-cased;
// the Key is compared as stored, lower-cased stretch by stretch.
namespace velor::dictsearch
{

// Whether the Key begins with the term, ignoring case: the Key's first
// characters, as many as the term has, lower-cased, equal the term. A Key
// shorter than the term never matches; the empty term matches every Key.
bool matchesStart(QStringView key, QStringView term);

// Whether the term occurs anywhere in the Key, ignoring case: some stretch of
// the Key that starts at one of its characters, as long as the term (shorter
// at the end), lower-cased, equals the term. Every character, the asterisk
// included, stands for itself. An empty Key never matches.
bool matchesAnywhere(QStringView key, QStringView term);

// Whether a search text is a web address the pane may go to after a search:
// it starts with "http://", "https://" or "www." (in any letter case). Any
// other text ("life") stays a search text and is never looked up as a host.
bool isWebAddress(const QString &text);

} // namespace velor::dictsearch
