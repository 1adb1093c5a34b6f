#pragma once

#include "sqlite_statement.h"

#include <QByteArray>
#include <QString>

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
//     velor_keys_text                  FTS5 trigram index over folded (no
//                                      positions), for searches of three
//                                      characters or more
//     velor_key_exact                  an index on "Key", for exact look-ups
namespace velor::keyindex
{

// The Key as searches compare it: lower-cased as the search text is.
QString folded(QStringView key);

// The Key's collation key: comparing two of them byte by byte orders the
// Keys as a person expects ("Éliphas Lévi" among the Es, case after
// letters), whatever the program's language.
QByteArray sortKey(QStringView key);

// Makes folded() and sortKey() known to SQL on this connection, as
// velor_fold(text) and velor_sortkey(text), so that the index is made by
// statements over whole tables rather than row by row.
void registerFunctions(sqlite3 *db);

// Whether the file's index is present and covers every record of the table.
bool isCurrent(sqlite3 *db);

// Adds the index to the file (replacing any stale one) inside the caller's
// transaction. Needs registerFunctions().
sqlite::Error build(sqlite3 *db);

// Adds the rows of the records after the record afterId (by rowid) to the
// index: the records a writer has just added. Needs registerFunctions().
sqlite::Error addRecordsAfter(sqlite3 *db, qint64 afterId);

// The largest rowid of the table, 0 when it is empty.
qint64 lastRecord(sqlite3 *db);

// For a prefix search over folded Keys: the smallest text greater than
// every text that starts with prefix (empty when there is none).
QString prefixEnd(const QString &prefix);

// The GLOB pattern of the texts that contain term, every character taken
// as itself; the trigram index answers it for terms of three characters or
// more.
QString containsPattern(const QString &term);

} // namespace velor::keyindex
