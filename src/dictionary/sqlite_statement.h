#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

struct sqlite3;
struct sqlite3_stmt;
class QSqlDatabase;

// SQLite's own interface under a Qt connection, for the loops that touch
// every record: a statement prepared once and stepped row by row costs a
// fraction of what a query through Qt's driver costs, and the functions the
// search index is made with can be called from SQL.
namespace velor::sqlite
{

// The SQLite handle of an open Qt connection (Qt's driver for SQLite uses
// the system's SQLite library, as this program does); null if there is none.
sqlite3 *handleOf(const QSqlDatabase &db);

// An error of SQLite: its primary result code and its message.
struct Error {
    int code = 0;
    QString text;
    bool isError() const { return code != 0; }
};

// One prepared statement; finalized when it goes.
class Statement
{
public:
    Statement(sqlite3 *db, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Why preparing or the last step failed.
    const Error &error() const { return m_error; }
    bool isValid() const { return m_statement != nullptr; }

    // Values are bound by position, from 1; texts and blobs are copied.
    void bind(int position, qint64 value);
    void bind(int position, QStringView text);
    void bindBlob(int position, QByteArrayView bytes);

    // The next row: true while there is one; false at the end or on an
    // error (then error() says which).
    bool next();
    // Runs a statement that returns no rows; false on an error.
    bool run();
    // Ready to run again, bindings kept.
    void reset();
    // The rows the last statement that wrote changed.
    int changes() const;

    qint64 integer(int column) const;
    // The column's text as UTF-16, valid until the next step.
    QStringView text(int column) const;
    // The column's text as UTF-8, valid until the next step.
    QByteArrayView utf8(int column) const;

private:
    void fail();

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    Error m_error;
};

// Runs statements that return no rows, one after the other; stops at the
// first error.
Error exec(sqlite3 *db, const QString &sql);

} // namespace velor::sqlite
