#include "key_index.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <mutex>
#include <unicode/ucol.h>

namespace velor::keyindex
{

namespace
{

// One collator for the program, made on first use. ICU's root collation is
// the Unicode order every language starts from; the key list is the same
// for every user of a file whatever their language.
UCollator *collator()
{
    static UCollator *shared = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator *made = ucol_open("", &status);
        return U_SUCCESS(status) ? made : nullptr;
    }();
    return shared;
}

std::mutex &collatorLock()
{
    static std::mutex lock;
    return lock;
}

bool run(const QSqlDatabase &db, const QString &statement, QSqlError &error)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    error = query.lastError();
    return false;
}

} // namespace

QString folded(const QString &key)
{
    return key.toLower();
}

QByteArray sortKey(const QString &key)
{
    UCollator *made = collator();
    if (!made)
        return folded(key).toUtf8();
    const auto *text = reinterpret_cast<const UChar *>(key.utf16());
    QByteArray bytes(64, Qt::Uninitialized);
    // The collator's tables are shared; a key is made under the lock.
    const std::lock_guard<std::mutex> hold(collatorLock());
    int32_t length = ucol_getSortKey(made, text, int32_t(key.size()), reinterpret_cast<uint8_t *>(bytes.data()),
                                     int32_t(bytes.size()));
    if (length > bytes.size()) {
        bytes.resize(length);
        length = ucol_getSortKey(made, text, int32_t(key.size()), reinterpret_cast<uint8_t *>(bytes.data()),
                                 int32_t(bytes.size()));
    }
    // The key ends with a zero byte, which comparisons do not need.
    bytes.resize(std::max(0, length - 1));
    return bytes;
}

bool isCurrent(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name IN"
                                   " ('velor_keys', 'velor_keys_text', 'velor_key_exact')")) ||
        !query.next() || query.value(0).toInt() != 3)
        return false;
    // Records added by another program since the index was made.
    if (!query.exec(QStringLiteral(R"(SELECT (SELECT max(rowid) FROM "numerology") IS)"
                                   R"( (SELECT max(id) FROM velor_keys))")) ||
        !query.next())
        return false;
    return query.value(0).toInt() == 1;
}

bool create(const QSqlDatabase &db, QSqlError &error)
{
    return run(db,
               QStringLiteral("CREATE TABLE velor_keys (id INTEGER PRIMARY KEY, folded TEXT NOT NULL,"
                              " sortkey BLOB NOT NULL)"),
               error) &&
           run(db, QStringLiteral("CREATE INDEX velor_keys_folded ON velor_keys (folded)"), error) &&
           run(db, QStringLiteral("CREATE INDEX velor_keys_sort ON velor_keys (sortkey)"), error) &&
           run(db,
               QStringLiteral("CREATE VIRTUAL TABLE velor_keys_text USING fts5 (folded, content='velor_keys',"
                              " content_rowid='id', tokenize='trigram case_sensitive 1')"),
               error) &&
           run(db, QStringLiteral(R"(CREATE INDEX velor_key_exact ON "numerology" ("Key"))"), error);
}

bool build(const QSqlDatabase &db, QSqlError &error)
{
    for (const char *drop : {"DROP TABLE IF EXISTS velor_keys_text", "DROP TABLE IF EXISTS velor_keys",
                             "DROP INDEX IF EXISTS velor_key_exact"}) {
        if (!run(db, QString::fromLatin1(drop), error))
            return false;
    }
    if (!create(db, error))
        return false;
    QSqlQuery records(db);
    records.setForwardOnly(true);
    QSqlQuery insert(db);
    if (!records.exec(QStringLiteral(R"(SELECT rowid, "Key" FROM "numerology" ORDER BY rowid)")) ||
        !insert.prepare(insertStatement())) {
        error = records.lastError().isValid() ? records.lastError() : insert.lastError();
        return false;
    }
    while (records.next()) {
        const QString key = records.value(1).toString();
        insert.bindValue(0, records.value(0));
        insert.bindValue(1, folded(key));
        insert.bindValue(2, sortKey(key));
        if (!insert.exec()) {
            error = insert.lastError();
            return false;
        }
    }
    if (records.lastError().isValid()) {
        error = records.lastError();
        return false;
    }
    return run(db, QStringLiteral("INSERT INTO velor_keys_text (velor_keys_text) VALUES ('rebuild')"), error);
}

QString insertStatement()
{
    return QStringLiteral("INSERT INTO velor_keys (id, folded, sortkey) VALUES (?, ?, ?)");
}

QString insertTextStatement()
{
    return QStringLiteral("INSERT INTO velor_keys_text (rowid, folded) VALUES (?, ?)");
}

QString prefixEnd(const QString &prefix)
{
    // Texts compare by code point (UTF-8 byte order); the end of the range
    // is the prefix with its last code point raised by one.
    std::u32string points = prefix.toStdU32String();
    while (!points.empty()) {
        char32_t &last = points.back();
        if (last < 0x10FFFF) {
            last = last + 1 == 0xD800 ? 0xE000 : last + 1;
            return QString::fromStdU32String(points);
        }
        points.pop_back();
    }
    return {};
}

QString phraseQuery(const QString &term)
{
    QString quoted = term;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace velor::keyindex
