#pragma once

#include "person_record.h"

#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;

// The people list: one SQLite database, people.db, in the user's own data
// folder (beside the user's copy of the dictionary). It is made readable and
// writable by its owner alone (0600), since birth dates are personal data,
// and it never leaves the machine unless the user exports it.
//
// The file keeps one row per person, in WAL mode, so that a reader (the
// window) and a writer (the command line) do not stop each other, and a
// writer that is killed or meets a full disk leaves the list as it was. Its
// schema has a version (PRAGMA user_version): a file of an older version is
// brought up to date when it is opened, a file of a newer one is refused.
// Every text reaches SQL as a bound value, never as part of a statement.
namespace velor::people
{

// The file name of the list, wherever it lies.
inline constexpr char16_t PeopleFileName[] = u"people.db";

// The list the program uses: people.db in the user's data folder.
QString defaultPeoplePath();

// Whether the list could be used, and if not, why.
struct StoreStatus {
    enum Kind {
        Ok,
        InUse,   // another program held the file for longer than the store waits
        Damaged, // not a database, or a damaged one
        Foreign, // a database, but not a people list (another program's file)
        Newer,   // a people list of a later version of the program
        Failed   // anything else: the disk full, the folder not writable (see reason)
    };
    Kind kind = Ok;
    QString reason; // what went wrong, as a sentence; empty when Ok

    bool ok() const { return kind == Ok; }
};

// How a list of people is sorted.
enum class SortColumn { Name, BirthDate, LifePath, Destiny, LastOpened };

// What adding or changing a person came to.
struct SaveResult {
    enum Kind { Saved, Duplicate, Failed };
    Kind kind = Failed;
    qint64 id = 0; // the person saved, or the one already kept with the same names and date
    StoreStatus status;
};

class PeopleStore
{
public:
    // How long the store waits for another program that holds the file.
    static constexpr int BusyWaitMs = 1500;
    // The version of the schema this program writes.
    static constexpr int SchemaVersion = 1;

    explicit PeopleStore(QString path);
    ~PeopleStore();
    PeopleStore(const PeopleStore &) = delete;
    PeopleStore &operator=(const PeopleStore &) = delete;

    const QString &path() const { return m_path; }

    // Opens the list, making the file (0600) and its folder when they are
    // missing, and bringing an older schema up to date. A damaged file, a
    // file of another program or of a later version is reported and left
    // exactly as it is. Names sort by the collation of the language the list
    // was made in; with resort, a list made in another language than the
    // user's is sorted afresh for the user's.
    StoreStatus open(bool resort = true);
    bool isOpen() const;

    // Moves a file that cannot be used aside (with the side files of its
    // database), under a name of its own beside it, so that a new list can
    // be started: "people.db.damaged-20260114-093012". Returns the new
    // name, or nothing (with why in error).
    static std::optional<QString> moveAside(const QString &path, QString *error = nullptr);

    qint64 count(StoreStatus *status = nullptr) const;
    std::optional<PersonRecord> person(qint64 id, StoreStatus *status = nullptr) const;
    // The people with these ids, in the same order; an id no longer kept is
    // left out.
    QList<PersonRecord> people(const QList<qint64> &ids, StoreStatus *status = nullptr) const;
    // The person kept with the same names and date of birth, if any.
    std::optional<qint64> findSame(const PersonRecord &person, StoreStatus *status = nullptr) const;

    // What makes each kept person the same as another (see
    // PersonRecord::identity()).
    QSet<QString> identities(StoreStatus *status = nullptr) const;

    // The ids of the people whose names, notes or tags hold every word of
    // search (letter case and marks ignored), sorted by the column; ties by
    // name. An empty search finds everyone.
    StoreStatus findIds(const QString &search, SortColumn column, Qt::SortOrder order, QList<qint64> &ids) const;

    // Every id in the column's order (ties by name), read from the column's
    // index alone.
    StoreStatus orderedIds(SortColumn column, Qt::SortOrder order, QList<qint64> &ids) const;
    // Tells visit every person's id and text as searches look through it
    // (names, notes and tags, folded as searchFolded() folds them), as UTF-8.
    StoreStatus searchTexts(const std::function<void(qint64 id, QByteArrayView text)> &visit) const;
    // A number that changes when another program changes the list.
    qint64 dataVersion() const;

    // Keeps a new person (with the numbers the list shows, and the time it
    // was added); a person with the same names and date of birth is never
    // kept twice: Duplicate with the id of the one kept.
    SaveResult add(const PersonRecord &person);
    // Changes a kept person's names, date, notes and tags. Duplicate when
    // another kept person has those names and date.
    SaveResult update(const PersonRecord &person);
    // Marks the person as opened now (or at when).
    StoreStatus touch(qint64 id, const QDateTime &when = QDateTime::currentDateTimeUtc());

    // Deletes these people in one transaction; removed receives them as
    // they were, for restore().
    StoreStatus remove(const QList<qint64> &ids, QList<PersonRecord> *removed = nullptr);
    // Keeps deleted people again, with their own ids and times, in one
    // transaction. A person kept again meanwhile is not restored twice;
    // restored counts those that were.
    StoreStatus restore(const QList<PersonRecord> &people, int *restored = nullptr);

    // Keeps every one of these people in one transaction: all of them, or
    // (on any failure) none. Those already kept (or repeated in the list)
    // are left out; added counts the others. progress, when given, is told
    // how many were done every few hundred.
    StoreStatus addAll(const QList<PersonRecord> &people, int *added = nullptr,
                       const std::function<void(qsizetype)> &progress = {});

private:
    struct Private;
    StoreStatus checkSchema();
    StoreStatus migrate(int from);
    StoreStatus refreshCollation(bool resort);

    QString m_path;
    std::unique_ptr<Private> d;
};

// The message for the user when a list cannot be used: names the file and
// says why.
QString statusMessage(const QString &path, const StoreStatus &status);

} // namespace velor::people
