// The dictionary at scale, each case side by side with its floor in the same
// run: velor-dictionary's searches, look-up and list against sqlite3 running
// the same query on the same file, an update of a million terms against
// sqlite3's INSERT ... SELECT, and an update applied twice. Wall time
// (median of the runs) and the most memory each process held.
//
//     cmake -DVELOR_BUILD_BENCH=ON build
//     cmake --build build --target bench_dictionary velor-dictionary
//     build/bin/bench_dictionary            # --terms N (default 1,000,000)
//
// Needs sqlite3 (Debian's package of that name) on the path.

#include "child_run.h"
#include "dictionary/dictionary_store.h"
#include "made_up_terms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdio>

using namespace velor;
using namespace velor::bench;

namespace
{

constexpr int Runs = 5;

bool copy(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

void header(const char *title)
{
    std::printf("\n%s\n\n| case | Velor | MB | floor | MB | Velor / floor |\n|---|---|---|---|---|---|\n", title);
}

void row(const char *what, const Timing &velor, const Timing &floor)
{
    std::printf("| %s | %.0f ms | %ld | %.0f ms | %ld | %.2f |\n", what, velor.median, velor.peakKilobytes / 1024,
                floor.median, floor.peakKilobytes / 1024, floor.median > 0 ? velor.median / floor.median : 0.0);
    std::fflush(stdout);
}

Timing once(const QStringList &command)
{
    const ChildRun run = runChild(command);
    Timing timing;
    timing.median = timing.best = run.milliseconds;
    timing.peakKilobytes = run.peakKilobytes;
    timing.status = run.status;
    return timing;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    quint32 terms = 1000000;
    const QStringList args = app.arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--terms")); at > 0 && at + 1 < args.size())
        terms = args.at(at + 1).toUInt();
    const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/velor-dictionary");
    QTemporaryDir dir;
    const auto file = [&dir](const char *name) { return dir.filePath(QString::fromLatin1(name)); };

    // A dictionary of `terms` written elsewhere, then given Velor's index by
    // its first update (one new term).
    std::printf("%u terms\n", terms);
    if (!writeTerms(file("plain.dll"), 0, terms) || !writeTerms(file("one.dll"), terms, 1) ||
        !copy(file("plain.dll"), file("indexed.dll")))
        return 1;
    const Timing indexing =
        once({tool, QStringLiteral("--database"), file("indexed.dll"), QStringLiteral("update"), file("one.dll")});
    std::printf("the first update of a file without the index builds it: %.0f ms, %ld MB\n", indexing.median,
                indexing.peakKilobytes / 1024);
    if (indexing.status != 0)
        return 1;

    header("Searches and look-ups (velor-dictionary against sqlite3 on the same file)");
    const QString db = file("indexed.dll");
    const QString last = term(terms - 1);
    struct Case {
        const char *what;
        QStringList velor;
        QString sql;
    };
    const QList<Case> cases{
        {"search, a prefix of few terms",
         {QStringLiteral("search"), QStringLiteral("kalomi")},
         QStringLiteral("SELECT Key FROM numerology WHERE Key LIKE 'kalomi%' ORDER BY rowid")},
        {"search, a prefix of many terms",
         {QStringLiteral("search"), QStringLiteral("ka")},
         QStringLiteral("SELECT Key FROM numerology WHERE Key LIKE 'ka%' ORDER BY rowid")},
        {"search --wildcard, four characters",
         {QStringLiteral("search"), QStringLiteral("--wildcard"), QStringLiteral("shiur")},
         QStringLiteral("SELECT Key FROM numerology WHERE Key LIKE '%shiur%' ORDER BY rowid")},
        {"search --wildcard, two characters",
         {QStringLiteral("search"), QStringLiteral("--wildcard"), QStringLiteral("om")},
         QStringLiteral("SELECT Key FROM numerology WHERE Key LIKE '%om%' ORDER BY rowid")},
        {"show, the last term",
         {QStringLiteral("show"), last},
         QStringLiteral("SELECT * FROM numerology WHERE Key = '%1'").arg(last)},
        {"list, every term", {QStringLiteral("list")}, QStringLiteral("SELECT Key FROM numerology ORDER BY rowid")},
    };
    for (const Case &c : cases) {
        const Timing velor = timeChild(QStringList{tool, QStringLiteral("--database"), db} + c.velor, Runs);
        const Timing floor = timeChild({QStringLiteral("sqlite3"), db, c.sql}, Runs);
        row(c.what, velor, floor);
    }

    header("Updates (velor-dictionary update against sqlite3's INSERT ... SELECT of the new terms)");
    // A million new terms into a dictionary of 30,000 with its index; the
    // floor runs on a copy of the same file.
    if (!writeTerms(file("main.dll"), 0, 30000) || !writeTerms(file("big-update.dll"), 30000, terms) ||
        once({tool, QStringLiteral("--database"), file("main.dll"), QStringLiteral("update"), file("one.dll")})
                .status != 0 ||
        !copy(file("main.dll"), file("main-floor.dll")))
        return 1;
    if (!copy(file("main.dll"), file("main-indexed-floor.dll")))
        return 1;
    const QString insertSelect = QStringLiteral("ATTACH '%1' AS u; INSERT INTO numerology SELECT * FROM u.numerology"
                                                " WHERE Key NOT IN (SELECT Key FROM main.numerology);")
                                     .arg(file("big-update.dll"));
    // The same, with what the search index needs done in SQL as well:
    // sqlite3's lower() for the lower-cased Keys and the Key's bytes for the
    // collation keys (Velor computes both with ICU).
    const QString withIndex =
        insertSelect + QStringLiteral(" INSERT INTO velor_keys SELECT rowid, lower(Key), CAST(Key AS BLOB)"
                                      " FROM numerology WHERE rowid > 30001;"
                                      " INSERT INTO velor_keys_text (rowid, folded)"
                                      " SELECT id, folded FROM velor_keys WHERE id > 30001;");
    const Timing update =
        once({tool, QStringLiteral("--database"), file("main.dll"), QStringLiteral("update"), file("big-update.dll")});
    const Timing floor = once({QStringLiteral("sqlite3"), file("main-floor.dll"), insertSelect});
    const Timing indexedFloor = once({QStringLiteral("sqlite3"), file("main-indexed-floor.dll"), withIndex});
    row(qPrintable(QStringLiteral("%1 new terms into 30,000").arg(terms)), update, floor);
    row("the same, the floor keeping the search index too", update, indexedFloor);

    // The same 20,000 terms applied twice: the second time every term is
    // present already, on a file with Velor's index and on one without.
    if (!writeTerms(file("twenty.dll"), 100000000, 20000))
        return 1;
    for (const bool indexed : {true, false}) {
        if (!writeTerms(file("again.dll"), 0, 30000) ||
            (indexed &&
             once({tool, QStringLiteral("--database"), file("again.dll"), QStringLiteral("update"), file("one.dll")})
                     .status != 0) ||
            !copy(file("again.dll"), file("again-floor.dll")))
            return 1;
        const QStringList apply{tool, QStringLiteral("--database"), file("again.dll"), QStringLiteral("update"),
                                file("twenty.dll")};
        const QString floorSql = QStringLiteral("ATTACH '%1' AS u; INSERT INTO numerology SELECT * FROM u.numerology"
                                                " WHERE Key NOT IN (SELECT Key FROM main.numerology);")
                                     .arg(file("twenty.dll"));
        const Timing first = once(apply);
        const Timing firstFloor = once({QStringLiteral("sqlite3"), file("again-floor.dll"), floorSql});
        const Timing second = once(apply);
        const Timing secondFloor = once({QStringLiteral("sqlite3"), file("again-floor.dll"), floorSql});
        row(indexed ? "20,000 new terms into 30,000 with the index" : "20,000 new terms into 30,000 without the index",
            first, firstFloor);
        row(indexed ? "the same 20,000 again (all present)" : "the same 20,000 again (all present, index now built)",
            second, secondFloor);
        QFile::remove(file("again.dll"));
    }
    return 0;
}
