#pragma once

#include <QString>

// Made-up dictionary terms for the benchmarks.
namespace velor::bench
{

// A made-up term: two words of syllables and a number, all different, so
// that prefixes and inner texts match as many terms as words of a real
// dictionary would.
QString term(quint32 i);

// Writes count terms from first on straight into a new dictionary file by
// plain SQL, as another program would write it: without Velor's index.
bool writeTerms(const QString &path, quint32 first, quint32 count);

} // namespace velor::bench
