#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velor
{

// One record of the dictionary table `numerology`: its three text fields.
struct DictionaryRecord {
    QString Names; // the category marker, "numerology" in every record
    QString Key;   // the term, mixed case, shown in the key list
    QString link;  // the web page of the term

    bool operator==(const DictionaryRecord &) const = default;
};

// The category marker every record of a dictionary carries.
inline constexpr char16_t DictionaryCategory[] = u"numerology";

// The records of one dictionary file, read in table order when the file is
// opened; the database connection is released before open() returns.
//
// The walk every reader follows:
//     DictionaryTable table = DictionaryStore(path).open();
//     if (table.count() > 0) {
//         table.first();
//         for (qsizetype i = 0; i < table.count(); ++i) {
//             use(table.current().Key, table.current().link);
//             table.next();
//         }
//     }
// A file that is missing, is not a database or has no table `numerology`
// gives a table with no records.
class DictionaryTable
{
public:
    DictionaryTable() = default;
    explicit DictionaryTable(QList<DictionaryRecord> records) : m_records(std::move(records)) {}

    qsizetype count() const { return m_records.size(); }
    // Moves to the first record.
    void first() { m_position = 0; }
    // Moves to the next record; past the last one atEnd() is true.
    void next()
    {
        if (m_position < m_records.size())
            ++m_position;
    }
    bool atEnd() const { return m_position >= m_records.size(); }
    // The current record; only valid while !atEnd().
    const DictionaryRecord &current() const { return m_records.at(m_position); }

    // Every record in table order.
    const QList<DictionaryRecord> &records() const { return m_records; }

private:
    QList<DictionaryRecord> m_records;
    qsizetype m_position = 0;
};

// The result of adding terms to a dictionary.
struct DictionaryAppendResult {
    bool ok = false; // false: nothing was written (see error)
    int added = 0;   // records added
    QString error;   // why the file could not be written, naming it
};

// A dictionary database file (SQLite, table `numerology` with the text
// fields `Names`, `Key` and `link`). Every call opens its own connection and
// releases it before returning; nothing stays open between calls. Reading
// never creates a file and opens it read-only.
class DictionaryStore
{
public:
    explicit DictionaryStore(QString path) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }
    // Whether the file exists (the start-up window checks this).
    bool exists() const;

    // Every record in table order; none on any failure, without a message.
    DictionaryTable open() const;
    // Every Key in table order, duplicates kept.
    QStringList keys() const;
    // The first record (in table order) whose Key equals key exactly,
    // case-sensitive and whole text; nothing when there is none.
    std::optional<DictionaryRecord> find(const QString &key) const;

    // Adds, in order, every record whose Key the table does not hold yet
    // (exact, case-sensitive comparison; a Key named twice is added once);
    // records already present are left as they are. Each added record gets
    // Names "numerology". All of it is written in one transaction: on any
    // failure nothing is added and the result names the file. The file must
    // exist already; it is never created here.
    DictionaryAppendResult appendMissing(const QList<DictionaryRecord> &records) const;

    // Writes a new dictionary file holding exactly these records, in order,
    // replacing any file at path only once the new one is complete. Returns
    // an empty text on success, otherwise why it failed.
    static QString create(const QString &path, const QList<DictionaryRecord> &records);

private:
    QString m_path;
};

} // namespace velor
