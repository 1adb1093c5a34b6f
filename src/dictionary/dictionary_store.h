#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>

namespace velor
{

// One record of the dictionary table `numerology`. The first three fields
// are in every dictionary; a dictionary written before definitions existed
// lacks the last two, and reads them as empty.
struct DictionaryRecord {
    QString Names;        // the category marker, "numerology" in every record
    QString Key;          // the term, mixed case, shown in the key list
    QString link;         // the web page of the term
    QString definition{}; // what the term means, one paragraph; may be empty
    QString related{};    // other terms, separated by "; "; may be empty

    // The related terms, in order, each trimmed; empty ones left out.
    QStringList relatedTerms() const;

    bool operator==(const DictionaryRecord &) const = default;
};

// The category marker every record of a dictionary carries.
inline constexpr char16_t DictionaryCategory[] = u"numerology";

// Whether a dictionary file could be used, and if not, why.
struct DictionaryStatus {
    enum Kind {
        Ok,             // read (a missing file counts as an empty one)
        InUse,          // another program holds the file locked
        NotADictionary, // not a database, or no table `numerology` in it
        WrongFields,    // a table `numerology` without the fields of a dictionary's records
        Unreadable      // any other failure (see reason)
    };
    Kind kind = Ok;
    QString reason; // what went wrong, as a sentence; empty when Ok

    bool ok() const { return kind == Ok; }
};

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
    explicit DictionaryTable(DictionaryStatus status) : m_status(std::move(status)) {}

    // Why the table is empty when the file could not be read.
    const DictionaryStatus &status() const { return m_status; }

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
    DictionaryStatus m_status;
};

// Which Keys a search lists: every one, those that begin with the search
// text, or those that contain it (see key_matching.h for the exact rules).
enum class KeyMatch { All, Start, Anywhere };

// The order of a search's Keys: the table's, or the key list's (the Keys'
// collation order, as a person expects, ties in table order).
enum class KeyOrder { Table, KeyList };

// Told each Key a search finds (valid only during the call), with its
// record's rowid; returns false to stop the search.
using KeyVisitor = std::function<bool(qint64 id, QStringView key)>;
// The same, with the Key as UTF-8, as the file holds it.
using Utf8KeyVisitor = std::function<bool(qint64 id, QByteArrayView key)>;

// A dictionary database file (SQLite, table `numerology` with the text
// fields `Names`, `Key` and `link`, and in a dictionary with definitions
// `definition` and `related`). Every call opens its own connection and
// releases it before returning; nothing stays open between calls. Reading
// never creates a file. It opens the file read-only, unless a writer that
// was killed left its rollback journal behind: then the file is opened for
// writing so that the unfinished change is rolled back before the read.
// Another program holding the file locked is waited for only briefly.
// Searches and exact look-ups go through the file's search index (see
// key_index.h) when it has a current one.
class DictionaryStore
{
public:
    explicit DictionaryStore(QString path) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }
    // Whether the file exists (the start-up window checks this).
    bool exists() const;

    // Every record in table order; none on any failure, with the reason in
    // the table's status. A missing file is an empty table.
    DictionaryTable open() const;
    // Every Key in table order, duplicates kept.
    QStringList keys() const;
    // The first record (in table order) whose Key equals key exactly,
    // case-sensitive and whole text; nothing when there is none, or when
    // the file could not be read (then status, if given, says why).
    std::optional<DictionaryRecord> find(const QString &key, DictionaryStatus *status = nullptr) const;

    // Calls visit with every Key that matches term (lower-cased and trimmed,
    // as the search box gives it) in the order asked, one at a time, so that
    // a dictionary of any size is searched in little memory. A file written
    // by Velor is searched through its index; any other the slow way, with
    // the same result. A missing file finds nothing. Returns why the file
    // could not be searched, if it could not.
    DictionaryStatus findKeys(KeyMatch match, const QString &term, KeyOrder order, const KeyVisitor &visit) const;
    // The same, each Key as UTF-8: a Key that need not be checked letter by
    // letter is never decoded.
    DictionaryStatus findKeysUtf8(KeyMatch match, const QString &term, KeyOrder order,
                                  const Utf8KeyVisitor &visit) const;
    // The rowids of the records findKeys() would visit in the key list's
    // order; for every Key of a file with its index, read from the index
    // alone.
    DictionaryStatus findIds(KeyMatch match, const QString &term, QList<qint64> &ids) const;
    // The Keys of these records (rowids), in the same order; a record no
    // longer there gives an empty Key.
    DictionaryStatus keysOf(const QList<qint64> &ids, QStringList &keys) const;

    // Writes a new dictionary file holding exactly these records, in order,
    // replacing any file at path only once the new one is complete. Returns
    // an empty text on success, otherwise why it failed.
    static QString create(const QString &path, const QList<DictionaryRecord> &records);

private:
    DictionaryStatus searchKeys(KeyMatch match, const QString &term, KeyOrder order, bool withText,
                                const std::function<bool(qint64, QByteArrayView, QStringView)> &visit) const;

    QString m_path;
};

// Reads the records of a dictionary file one at a time, in table order, so
// that a file of any size is read in little memory. The connection stays
// open for the reader's life and belongs to the thread that made it.
class DictionaryReader
{
public:
    explicit DictionaryReader(const QString &path);
    ~DictionaryReader();
    DictionaryReader(const DictionaryReader &) = delete;
    DictionaryReader &operator=(const DictionaryReader &) = delete;

    // Why reading failed; a missing file is NotADictionary here, a table
    // without the fields Names, Key and link is WrongFields, and so is one
    // with a Key that is empty of any value (NULL) or is not text (a blob).
    const DictionaryStatus &status() const;
    // The number of records, counted when the reader was made.
    qint64 count() const;
    // The next record; false after the last one, or on a failure (status()
    // then says why).
    bool next(DictionaryRecord &record);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Adds terms to an existing dictionary file in one transaction: nothing is
// written to the file unless commit() succeeds, and a writer that is
// destroyed (or whose process ends) before then leaves the file as it was.
// The file is never created here. Each term is looked up through the file's
// index of Keys, which a file without one is given in the same transaction,
// so that memory stays small and each look-up fast whatever the size. A
// dictionary of the three original
// fields gains the fields `definition` and `related` with the first term
// that brings either.
class DictionaryWriter
{
public:
    explicit DictionaryWriter(const QString &path);
    ~DictionaryWriter();
    DictionaryWriter(const DictionaryWriter &) = delete;
    DictionaryWriter &operator=(const DictionaryWriter &) = delete;

    // Empty while all is well; otherwise the message for the user, naming
    // the file. Once set, nothing more is written.
    const QString &error() const;
    // Whether the dictionary holds this Key (exact, case-sensitive), the
    // terms added by this writer included.
    bool contains(const QString &key) const;
    // Adds a record with Names "numerology" unless its Key is present;
    // returns whether it was added.
    bool addIfMissing(const QString &key, const QString &link);
    // The same for a record with its definition and related terms. A term
    // already present keeps its link; when it has no definition yet it takes
    // this record's definition and related terms.
    bool addIfMissing(const DictionaryRecord &record);
    int added() const;
    // Terms already present that were given a definition.
    int defined() const;
    // Makes the additions lasting; false (with error()) when that failed, and
    // then nothing was added.
    bool commit();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace velor
