#include "key_index.h"

#include <mutex>
#include <sqlite3.h>
#include <unicode/ucol.h>

namespace velor::keyindex
{

namespace
{

// One collator for the program, made on first use. ICU's root collation is
// the Unicode order every language starts from; the key list is the same
// for every user of a file whatever their language. Digits sort by the
// numbers they make: 2 comes after 1, not after 19.
UCollator *collator()
{
    static UCollator *shared = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator *made = ucol_open("", &status);
        if (U_SUCCESS(status))
            ucol_setAttribute(made, UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
        return U_SUCCESS(status) ? made : nullptr;
    }();
    return shared;
}

std::mutex &collatorLock()
{
    static std::mutex lock;
    return lock;
}

void foldFunction(sqlite3_context *context, int, sqlite3_value **values)
{
    const auto *text = static_cast<const char16_t *>(sqlite3_value_text16(values[0]));
    const QString lower = folded(QStringView(text ? text : u"", text ? sqlite3_value_bytes16(values[0]) / 2 : 0));
    sqlite3_result_text16(context, lower.utf16(), int(lower.size() * 2), SQLITE_TRANSIENT);
}

void sortKeyFunction(sqlite3_context *context, int, sqlite3_value **values)
{
    const auto *text = static_cast<const char16_t *>(sqlite3_value_text16(values[0]));
    const QByteArray key = sortKey(QStringView(text ? text : u"", text ? sqlite3_value_bytes16(values[0]) / 2 : 0));
    sqlite3_result_blob(context, key.constData(), int(key.size()), SQLITE_TRANSIENT);
}

} // namespace

QString folded(QStringView key)
{
    return key.toString().toLower();
}

QByteArray sortKey(QStringView key)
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

void registerFunctions(sqlite3 *db)
{
    if (!db)
        return;
    const int flags = SQLITE_UTF16 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, "velor_fold", 1, flags, nullptr, foldFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "velor_sortkey", 1, flags, nullptr, sortKeyFunction, nullptr, nullptr, nullptr);
}

bool isCurrent(sqlite3 *db)
{
    sqlite::Statement objects(db, QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name IN"
                                                 " ('velor_keys', 'velor_keys_text', 'velor_key_exact')"));
    if (!objects.next() || objects.integer(0) != 3)
        return false;
    // Records added by another program since the index was made.
    sqlite::Statement last(db, QStringLiteral(R"(SELECT (SELECT max(rowid) FROM "numerology") IS)"
                                              R"( (SELECT max(id) FROM velor_keys))"));
    return last.next() && last.integer(0) == 1;
}

qint64 lastRecord(sqlite3 *db)
{
    sqlite::Statement last(db, QStringLiteral(R"(SELECT coalesce(max(rowid), 0) FROM "numerology")"));
    return last.next() ? last.integer(0) : 0;
}

sqlite::Error build(sqlite3 *db)
{
    return sqlite::exec(db,
                        QStringLiteral("DROP TABLE IF EXISTS velor_keys_text; DROP TABLE IF EXISTS velor_keys;"
                                       " DROP INDEX IF EXISTS velor_key_exact;"
                                       " CREATE TABLE velor_keys (id INTEGER PRIMARY KEY, folded TEXT NOT NULL,"
                                       " sortkey BLOB NOT NULL);"
                                       R"( INSERT INTO velor_keys (id, folded, sortkey))"
                                       R"( SELECT rowid, velor_fold("Key"), velor_sortkey("Key") FROM "numerology";)"
                                       " CREATE INDEX velor_keys_folded ON velor_keys (folded);"
                                       " CREATE INDEX velor_keys_sort ON velor_keys (sortkey);"
                                       " CREATE VIRTUAL TABLE velor_keys_text USING fts5 (folded, content='velor_keys',"
                                       " content_rowid='id', tokenize='trigram case_sensitive 1', detail=none);"
                                       " INSERT INTO velor_keys_text (velor_keys_text) VALUES ('rebuild');"
                                       R"( CREATE INDEX velor_key_exact ON "numerology" ("Key");)"));
}

sqlite::Error addRecordsAfter(sqlite3 *db, qint64 afterId)
{
    sqlite::Statement keys(db, QStringLiteral(R"(INSERT INTO velor_keys (id, folded, sortkey))"
                                              R"( SELECT rowid, velor_fold("Key"), velor_sortkey("Key"))"
                                              R"( FROM "numerology" WHERE rowid > ?)"));
    keys.bind(1, afterId);
    if (!keys.run())
        return keys.error();
    sqlite::Statement text(db, QStringLiteral("INSERT INTO velor_keys_text (rowid, folded)"
                                              " SELECT id, folded FROM velor_keys WHERE id > ?"));
    text.bind(1, afterId);
    if (!text.run())
        return text.error();
    return {};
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

QString containsPattern(const QString &term)
{
    QString pattern = QStringLiteral("*");
    for (const QChar c : term) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('['))
            pattern += QLatin1Char('[') + c + QLatin1Char(']');
        else
            pattern += c;
    }
    return pattern + QLatin1Char('*');
}

} // namespace velor::keyindex
