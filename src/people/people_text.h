#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// How the people list compares texts: searches ignore letter case and
// marks ("jose" finds JOSÉ), and names sort by the collation of the user's
// language.
namespace velor::people
{

// The text as searches compare it: its letters without their marks, in
// lower case (case-folded).
QString searchFolded(QStringView text);

// The words of a search, each folded: every one must occur in a person's
// names, notes or tags.
QStringList searchWords(const QString &search);

// The collation of the user's language ("en_US", "de_DE"), by its name.
QString collationName();

// The name's collation key in the collation of that language: comparing two
// of them byte by byte orders the names as a person of the language expects
// (É among the Es, case after letters, 2 after 1 rather than after 19).
QByteArray nameSortKey(QStringView name, const QString &collation);

} // namespace velor::people
