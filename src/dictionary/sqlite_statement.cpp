#include "sqlite_statement.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

namespace velor::sqlite
{

namespace
{
QString notOpen()
{
    return QCoreApplication::translate("velor::DictionaryStore", "The database is not open.");
}
} // namespace

sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

Statement::Statement(sqlite3 *db, const QString &sql) : m_db(db)
{
    if (!db) {
        m_error = {SQLITE_MISUSE, notOpen()};
        return;
    }
    if (sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * 2), &m_statement, nullptr) != SQLITE_OK) {
        fail();
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

void Statement::fail()
{
    m_error = {sqlite3_errcode(m_db) & 0xff, QString::fromUtf16(static_cast<const char16_t *>(sqlite3_errmsg16(m_db)))};
}

void Statement::bind(int position, qint64 value)
{
    if (m_statement)
        sqlite3_bind_int64(m_statement, position, value);
}

void Statement::bind(int position, QStringView text)
{
    if (m_statement)
        sqlite3_bind_text16(m_statement, position, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
}

void Statement::bindBlob(int position, QByteArrayView bytes)
{
    if (m_statement)
        sqlite3_bind_blob(m_statement, position, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
}

bool Statement::next()
{
    if (!m_statement)
        return false;
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        fail();
    return false;
}

bool Statement::run()
{
    if (!m_statement)
        return false;
    const int result = sqlite3_step(m_statement);
    sqlite3_reset(m_statement);
    if (result == SQLITE_DONE || result == SQLITE_ROW)
        return true;
    fail();
    return false;
}

void Statement::reset()
{
    if (m_statement)
        sqlite3_reset(m_statement);
}

int Statement::changes() const
{
    return sqlite3_changes(m_db);
}

qint64 Statement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QStringView Statement::text(int column) const
{
    const auto *text = static_cast<const char16_t *>(sqlite3_column_text16(m_statement, column));
    if (!text)
        return {};
    return QStringView(text, sqlite3_column_bytes16(m_statement, column) / 2);
}

QByteArrayView Statement::utf8(int column) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_statement, column)) : QByteArrayView();
}

Error exec(sqlite3 *db, const QString &sql)
{
    if (!db)
        return {SQLITE_MISUSE, notOpen()};
    char *message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK)
        return {};
    Error error{sqlite3_errcode(db) & 0xff, QString::fromUtf8(message ? message : sqlite3_errmsg(db))};
    sqlite3_free(message);
    return error;
}

} // namespace velor::sqlite
