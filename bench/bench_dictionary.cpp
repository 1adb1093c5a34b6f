// Dictionary store timings: an update of 30,000 new terms into a dictionary
// of 30,000, a full walk over a table of 100,000 terms, and an update of a
// million new terms with the memory it takes (the update file is read one
// record at a time; only the set of Keys present stays in memory).
//
//     cmake -DVELOR_BUILD_BENCH=ON build && cmake --build build --target bench_dictionary
//     build/bin/bench_dictionary

#include "dictionary/dictionary_store.h"
#include "dictionary/dictionary_update.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace velor;

namespace
{

constexpr int Runs = 3;

QList<DictionaryRecord> terms(const QString &prefix, int count)
{
    QList<DictionaryRecord> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i)
        records.append({QStringLiteral("numerology"), prefix + QString::number(i),
                        QStringLiteral("https://www.velor.example/terms/") + prefix + QString::number(i)});
    return records;
}

bool write(const QString &path, const QList<DictionaryRecord> &records)
{
    const QString failure = DictionaryStore::create(path, records);
    if (!failure.isEmpty())
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(failure));
    return failure.isEmpty();
}

// Writes count terms straight into a new dictionary file, without holding
// them in memory, so that the bench's own memory stays small.
bool writeMany(const QString &path, const QString &prefix, int count)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        ok = ok && query.exec(QStringLiteral("CREATE TABLE numerology (Names TEXT, Key TEXT, link TEXT)")) &&
             db.transaction() &&
             query.prepare(QStringLiteral("INSERT INTO numerology (Names, Key, link) VALUES ('numerology', ?, ?)"));
        for (int i = 0; ok && i < count; ++i) {
            query.bindValue(0, prefix + QString::number(i));
            query.bindValue(1, QStringLiteral("https://www.velor.example/terms/") + QString::number(i));
            ok = query.exec();
        }
        ok = ok && db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return ok;
}

long peakKilobytes()
{
    struct rusage usage {
    };
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void report(const char *what, QList<qint64> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-58s best %6lld ms, median %6lld ms (%d runs)\n", what, static_cast<long long>(ms.first()),
                static_cast<long long>(ms.at(ms.size() / 2)), static_cast<int>(ms.size()));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString updatePath = dir.filePath(QStringLiteral("update.db"));
    const QString walkPath = dir.filePath(QStringLiteral("walk.db"));
    if (!write(updatePath, terms(QStringLiteral("New term "), 30000)) ||
        !write(walkPath, terms(QStringLiteral("Term "), 100000)))
        return 1;

    QList<qint64> update;
    for (int run = 0; run < Runs; ++run) {
        const QString mainPath = dir.filePath(QStringLiteral("main-%1.db").arg(run));
        if (!write(mainPath, terms(QStringLiteral("Term "), 30000)))
            return 1;
        QElapsedTimer timer;
        timer.start();
        const DictionaryUpdateResult result = UpdateDictionary(DictionaryStore(mainPath), updatePath);
        update.append(timer.elapsed());
        if (result.outcome != DictionaryUpdateResult::Updated || result.added != 30000) {
            std::fprintf(stderr, "update went wrong: outcome %d, %d added\n", result.outcome, result.added);
            return 1;
        }
    }
    report("update: 30,000 new terms into 30,000", update);

    QList<qint64> walk;
    QList<qint64> find;
    const DictionaryStore store(walkPath);
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        DictionaryTable table = store.open();
        qsizetype characters = 0;
        if (table.count() > 0) {
            table.first();
            for (qsizetype i = 0; i < table.count(); ++i) {
                characters += table.current().Key.size() + table.current().link.size();
                table.next();
            }
        }
        walk.append(timer.elapsed());
        if (table.count() != 100000 || characters == 0)
            return 1;

        timer.restart();
        if (!store.find(QStringLiteral("Term 99999")))
            return 1;
        find.append(timer.elapsed());
    }
    report("walk: open and read every record of 100,000", walk);
    report("find: last of 100,000 terms by exact key (no index)", find);

    const QString bigUpdate = dir.filePath(QStringLiteral("big-update.db"));
    const QString bigMain = dir.filePath(QStringLiteral("big-main.db"));
    if (!writeMany(bigUpdate, QStringLiteral("New term "), 1000000) ||
        !writeMany(bigMain, QStringLiteral("Term "), 30000))
        return 1;
    const long before = peakKilobytes();
    QElapsedTimer timer;
    timer.start();
    const DictionaryUpdateResult result = UpdateDictionary(DictionaryStore(bigMain), bigUpdate);
    const qint64 elapsed = timer.elapsed();
    if (result.outcome != DictionaryUpdateResult::Updated || result.added != 1000000)
        return 1;
    std::printf("%-58s %6lld ms, peak memory grew by %ld MB\n", "update: 1,000,000 new terms into 30,000",
                static_cast<long long>(elapsed), (peakKilobytes() - before) / 1024);
    return 0;
}
