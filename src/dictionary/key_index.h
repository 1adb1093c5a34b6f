#pragma once

#include <QByteArray>
#include <QString>

class QSqlDatabase;
class QSqlError;

// The search index a dictionary file written by Velor carries beside its
// table `numerology`. Other programs may read and write the table as they
// always have; a file without the index (or with one left behind by a
// change made elsewhere) is searched without it, and gets a fresh one the
// next time Velor writes to it.
//
//     velor_keys(id, folded, sortkey)  one row per record: id is the
//                                      record's rowid, folded its Key in
//                                      lower case, sortkey the Key's
//                                      collation key (the key list's order)
//     velor_keys_text                  FTS5 trigram index over folded, for
//                                      searches of three characters or more
//     velor_key_exact                  an index on "Key", for exact look-ups
namespace velor::keyindex
{

// The Key as searches compare it: lower-cased as the search text is.
QString folded(const QString &key);

// The Key's collation key: comparing two of them byte by byte orders the
// Keys as a person expects ("Éliphas Lévi" among the Es, case after
// letters), whatever the program's language.
QByteArray sortKey(const QString &key);

// Whether the file's index is present and covers every record of the table.
bool isCurrent(const QSqlDatabase &db);

// Adds the index to the file (replacing any stale one) inside the caller's
// transaction; false with the database's error on failure.
bool build(const QSqlDatabase &db, QSqlError &error);

// Creates the index objects for an empty table, inside the caller's
// transaction.
bool create(const QSqlDatabase &db, QSqlError &error);

// The statement that adds one record's row: bind id, folded, sortkey.
QString insertStatement();
// The statement that adds one record's row to the trigram index: bind id,
// folded.
QString insertTextStatement();

// For a prefix search over folded Keys: the smallest text greater than
// every text that starts with prefix (empty when there is none).
QString prefixEnd(const QString &prefix);

// The FTS5 query that finds the texts containing term (three characters
// or more).
QString phraseQuery(const QString &term);

} // namespace velor::keyindex
