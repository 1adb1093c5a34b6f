#include "support/program_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

// velor-dictionary and velor_makedict, run as a user runs them: separate
// processes, no display, on a dictionary built from tests/data/dictionary.
namespace
{

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs program with no display; platform: the display plugin Qt is told to
// use (none named by default).
Run runProgram(const QString &program, const QStringList &arguments, const QString &platform = QString())
{
    const velor::test::ProgramRun r = velor::test::runProgram(program, arguments, {.platform = platform});
    return {r.status, QString::fromUtf8(r.out), QString::fromUtf8(r.err)};
}

QString dictionaryProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/velor-dictionary");
}

// A dictionary file of the three original fields, written with plain SQL.
bool makeOldFile(const QString &path, const QStringList &rows, const QString &extraSql = QString())
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        ok = ok && query.exec(QStringLiteral("CREATE TABLE numerology (Names TEXT, Key TEXT, link TEXT)"));
        for (const QString &row : rows) {
            const QStringList fields = row.split(QLatin1Char('|'));
            ok = ok && query.prepare(QStringLiteral("INSERT INTO numerology VALUES (?, ?, ?)"));
            for (int i = 0; i < 3; ++i)
                query.bindValue(i, fields.value(i));
            ok = ok && query.exec();
        }
        if (!extraSql.isEmpty())
            ok = ok && query.exec(extraSql);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    return ok;
}

const QStringList FixtureKeys{"Life Path",   "Life",          "Destiny",   "Karmic Debt",
                              "Karmic Debt", "MASTER Number", "Star*Sign", "Cross & <Angle>"};

} // namespace

class TestDictCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_dictionary;

    // velor-dictionary on a fresh copy of the fixture dictionary.
    Run run(const QStringList &arguments)
    {
        QFile::remove(m_dictionary);
        if (!QFile::copy(m_dir.filePath(QStringLiteral("fixture.db")), m_dictionary))
            qFatal("cannot copy the fixture");
        return runProgram(dictionaryProgram(), QStringList{QStringLiteral("--database"), m_dictionary} + arguments);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_dictionary = m_dir.filePath(QStringLiteral("terms.db"));
        const Run made =
            runProgram(QStringLiteral(VELOR_MAKEDICT), {QStringLiteral(VELOR_TEST_DATA "/dictionary/terms.tsv"),
                                                        m_dir.filePath(QStringLiteral("fixture.db"))});
        QVERIFY2(made.status == 0, qPrintable(made.err));
    }

    // Every verb, in text form: what it writes and its exit status.
    void verbs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err"); // a text standard error must contain; empty: nothing at all

        QTest::newRow("list: table order, duplicates kept") << QStringList{"list"} << 0 << FixtureKeys.join('\n') + '\n'
                                                            << "";
        QTest::newRow("search: the start of a term, any case")
            << QStringList{"search", "LIFE"} << 0 << "Life Path\nLife\n"
            << "";
        QTest::newRow("search: spaces around are trimmed")
            << QStringList{"search", "  karmic "} << 0 << "Karmic Debt\nKarmic Debt\n"
            << "";
        QTest::newRow("search: the middle of a term finds nothing") << QStringList{"search", "number"} << 1 << ""
                                                                    << "no term found for 'number'";
        QTest::newRow("search --wildcard: anywhere in a term")
            << QStringList{"search", "--wildcard", "Number"} << 0 << "MASTER Number\n"
            << "";
        QTest::newRow("search --wildcard: the asterisk is a character")
            << QStringList{"search", "--wildcard", "r*s"} << 0 << "Star*Sign\n"
            << "";
        QTest::newRow("search --wildcard: nothing") << QStringList{"search", "--wildcard", "zodiac"} << 1 << ""
                                                    << "no term found";
        QTest::newRow("show: the term, its definition, related terms and link")
            << QStringList{"show", "Life Path"} << 0
            << "Life Path\n\nThe number of the whole date of birth.\n\nRelated terms: Life; Destiny\n\n"
               "Read more on the web: https://dict.example/life-path\n"
            << "";
        QTest::newRow("show: the first of two records") << QStringList{"show", " Karmic Debt "} << 0
                                                        << "Karmic Debt\n\nThe first of two records with this term.\n\n"
                                                           "Read more on the web: https://dict.example/karmic-first\n"
                                                        << "";
        QTest::newRow("show: a term without a definition")
            << QStringList{"show", "Life"} << 0
            << "Life\n\nNo definition is stored for this term.\n\nRead more on the web: https://dict.example/life\n"
            << "";
        QTest::newRow("show: letter case counts") << QStringList{"show", "life path"} << 1 << ""
                                                  << "no term 'life path'";
        QTest::newRow("show: a prefix is not the term") << QStringList{"show", "Dest"} << 1 << ""
                                                        << "no term 'Dest'";
        QTest::newRow("no command") << QStringList{} << 2 << ""
                                    << "no command given";
        QTest::newRow("unknown command") << QStringList{"define", "Life"} << 2 << ""
                                         << "unknown command 'define'";
        QTest::newRow("search without text") << QStringList{"search"} << 2 << ""
                                             << "search needs";
        QTest::newRow("search for spaces") << QStringList{"search", "   "} << 2 << ""
                                           << "search needs";
        QTest::newRow("show with two terms") << QStringList{"show", "Life", "Destiny"} << 2 << ""
                                             << "unexpected argument 'Destiny'";
        QTest::newRow("list with an argument") << QStringList{"list", "all"} << 2 << ""
                                               << "unexpected argument 'all'";
        QTest::newRow("--wildcard outside search") << QStringList{"list", "--wildcard"} << 2 << ""
                                                   << "--wildcard belongs to search";
        QTest::newRow("unknown format") << QStringList{"list", "--format", "xml"} << 2 << ""
                                        << "unknown format 'xml'";
        QTest::newRow("unknown option") << QStringList{"list", "--exact"} << 2 << ""
                                        << "Unknown option 'exact'";
    }
    void verbs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run r = run(arguments);
        QCOMPARE(r.out, out);
        if (err.isEmpty())
            QCOMPARE(r.err, QString());
        else
            QVERIFY2(r.err.contains(err), qPrintable(r.err));
        QCOMPARE(r.status, status);
    }

    void json()
    {
        Run r = run({"list", "--format", "json"});
        QCOMPARE(r.status, 0);
        QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8()).array().toVariantList(),
                 QJsonArray::fromStringList(FixtureKeys).toVariantList());

        r = run({"search", "--format", "json", "--wildcard", "life"});
        QCOMPARE(r.status, 0);
        QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8()).array(), (QJsonArray{"Life Path", "Life"}));

        r = run({"search", "--format", "json", "zodiac"});
        QCOMPARE(r.status, 1);
        QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8()).array(), QJsonArray{});

        r = run({"show", "--format", "json", "Cross & <Angle>"});
        QCOMPARE(r.status, 0);
        const QJsonObject page = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(page.value("term").toString(), QStringLiteral("Cross & <Angle>"));
        QCOMPARE(
            page.value("definition").toString(),
            QStringLiteral("Marks that a page must show as they are: <b>not bold</b> & not an entity like &amp;."));
        QCOMPARE(page.value("related").toArray(), (QJsonArray{"Life Path", "No Such Term"}));
        QCOMPARE(page.value("link").toString(), QStringLiteral("https://dict.example/cross"));
    }

    // The update from a file, with the window's outcomes and the statuses
    // 0, 1 and 2.
    void update_data()
    {
        QTest::addColumn<QStringList>("updateRows");
        QTest::addColumn<QString>("mainSql"); // run on the dictionary first
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("added");

        QTest::newRow("a file of the three original fields")
            << QStringList{"numerology|Gematria|https://u.example/g", "numerology|Life|https://u.example/other"} << ""
            << 0 << "Numerology Dictionary Successfully Updated\nPlease restart dictionary \nTerms added: 1"
            << QStringList{"Gematria"};
        QTest::newRow("nothing to update") << QStringList{} << "" << 1 << "There is nothing to Update" << QStringList{};
        QTest::newRow("not a dictionary file")
            << QStringList{} << "" << 1 << "There is nothing to Update" << QStringList{};
        QTest::newRow("wrong file keeps the terms before")
            << QStringList{"numerology|Gematria|https://u.example/g", "astrology|Zodiac|https://u.example/z"} << "" << 1
            << "This is the wrong file! Lookup online help" << QStringList{"Gematria"};
        QTest::newRow("the dictionary refuses the write")
            << QStringList{"numerology|Gematria|https://u.example/g"}
            << "CREATE TRIGGER refuse BEFORE INSERT ON numerology BEGIN SELECT RAISE(ABORT, 'refused'); END" << 2
            << "could not be updated" << QStringList{};
    }
    void update()
    {
        QFETCH(QStringList, updateRows);
        QFETCH(QString, mainSql);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QStringList, added);

        const QString updatePath = m_dir.filePath(QStringLiteral("update file.db"));
        QFile::remove(updatePath);
        if (QTest::currentDataTag() == QLatin1String("not a dictionary file")) {
            QFile file(updatePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("numerology\tGematria\thttps://u.example/g\n");
        } else {
            QVERIFY(makeOldFile(updatePath, updateRows));
        }
        // A fresh dictionary, changed as the row asks, then updated.
        QFile::remove(m_dictionary);
        QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("fixture.db")), m_dictionary));
        if (!mainSql.isEmpty()) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("main"));
                db.setDatabaseName(m_dictionary);
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec(mainSql));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("main"));
        }
        const Run r = runProgram(dictionaryProgram(), {"--database", m_dictionary, "update", updatePath});
        QVERIFY2((status == 0 ? r.out : r.err).contains(message), qPrintable(r.out + r.err));
        QCOMPARE(r.status, status);

        const Run listed = runProgram(dictionaryProgram(), {"--database", m_dictionary, "list"});
        QCOMPARE(listed.out, (FixtureKeys + added).join('\n') + '\n');
        if (!added.isEmpty()) {
            // The new term came without a definition, and shows as such.
            const Run shown = runProgram(dictionaryProgram(), {"--database", m_dictionary, "show", added.first()});
            QVERIFY2(shown.out.contains("No definition is stored"), qPrintable(shown.out));
        }
    }

    // Without --database, the dictionary read is the shipped one: an update
    // goes to the user's own copy, which is made only when the update adds
    // something.
    void updateOfTheShippedDictionary_data()
    {
        QTest::addColumn<QStringList>("updateRows");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("copyMade");
        QTest::newRow("a new term: the copy is made")
            << QStringList{"numerology|Gematria|https://u.example/g"} << 0 << true;
        QTest::newRow("every term present: no copy")
            << QStringList{"numerology|Life|https://u.example/l"} << 0 << false;
        QTest::newRow("nothing to update: no copy") << QStringList{} << 1 << false;
    }
    void updateOfTheShippedDictionary()
    {
        QFETCH(QStringList, updateRows);
        QFETCH(int, status);
        QFETCH(bool, copyMade);
        QTemporaryDir dir;
        // The program alone in a folder, with no dictionary beside it.
        const QString program = dir.filePath(QStringLiteral("bin/velor-dictionary"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("bin"))));
        QVERIFY(QFile::copy(dictionaryProgram(), program));
        const QString shipped = dir.filePath(QStringLiteral("share/velor/numerology.dll"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("share/velor"))));
        QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("fixture.db")), shipped));
        const QByteArray shippedBefore = [&] {
            QFile file(shipped);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        const QString update = dir.filePath(QStringLiteral("update.db"));
        QVERIFY(makeOldFile(update, updateRows));
        const QString home = dir.filePath(QStringLiteral("home"));
        // The data folders of the run, and back as they were.
        QList<std::pair<const char *, std::optional<QByteArray>>> saved;
        for (const char *name : {"XDG_DATA_HOME", "XDG_DATA_DIRS"})
            saved.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qputenv("XDG_DATA_HOME", home.toLocal8Bit());
        qputenv("XDG_DATA_DIRS", dir.filePath(QStringLiteral("share")).toLocal8Bit());
        const Run r = runProgram(program, {"update", update});
        const Run listed = runProgram(program, {"list"});
        for (const auto &[name, value] : saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }

        QCOMPARE(r.status, status);
        QStringList made;
        QDirIterator files(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            made.append(QFileInfo(files.next()).fileName());
        QCOMPARE(made, copyMade ? QStringList{"numerology.dll"} : QStringList{});
        QCOMPARE(listed.out, (FixtureKeys + (copyMade ? QStringList{"Gematria"} : QStringList{})).join('\n') + '\n');
        QFile file(shipped);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), shippedBefore);
    }

    void updateAsJson()
    {
        const QString updatePath = m_dir.filePath(QStringLiteral("json update.db"));
        QFile::remove(updatePath);
        QVERIFY(makeOldFile(updatePath, {"numerology|Gematria|https://u.example/g"}));
        const Run r = run({"update", "--format", "json", updatePath});
        QCOMPARE(r.status, 0);
        const QJsonObject result = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(result.value("outcome").toString(), QStringLiteral("updated"));
        QCOMPARE(result.value("added").toInt(), 1);
        QCOMPARE(result.value("message").toString(),
                 QStringLiteral("Numerology Dictionary Successfully Updated\nPlease restart dictionary "));
    }

    // An update file another program holds is reported as such, and the
    // dictionary is left alone.
    void updateFromAFileInUse()
    {
        const QString updatePath = m_dir.filePath(QStringLiteral("held update.db"));
        QFile::remove(updatePath);
        QVERIFY(makeOldFile(updatePath, {"numerology|Gematria|https://u.example/g"}));
        Run r;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            db.setDatabaseName(updatePath);
            QVERIFY(db.open());
            QSqlQuery hold(db);
            QVERIFY(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            r = run({"update", updatePath});
            QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("could not be read") && r.err.contains("in use"), qPrintable(r.err));
        QCOMPARE(runProgram(dictionaryProgram(), {"--database", m_dictionary, "list"}).out,
                 FixtureKeys.join('\n') + '\n');
    }

    // A dictionary that cannot be read is trouble, not an empty dictionary.
    void unreadableDictionary_data()
    {
        QTest::addColumn<QString>("content"); // empty: no file
        QTest::newRow("missing file") << "";
        QTest::newRow("not a database") << "Life Path\thttps://dict.example/life-path\n";
    }
    void unreadableDictionary()
    {
        QFETCH(QString, content);
        const QString path = m_dir.filePath(QStringLiteral("unreadable.db"));
        QFile::remove(path);
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content.toUtf8());
        }
        for (const QStringList &verb :
             {QStringList{"list"}, QStringList{"search", "life"}, QStringList{"show", "Life"}}) {
            const Run r = runProgram(dictionaryProgram(), QStringList{"--database", path} + verb);
            QCOMPARE(r.status, 2);
            QCOMPARE(r.out, QString());
            QVERIFY2(r.err.contains("cannot read the dictionary " + path), qPrintable(r.err));
        }
        QCOMPARE(QFile::exists(path), !content.isEmpty());
    }

    // With no --database: the dictionary beside the program, as the window
    // reads it.
    void defaultDictionary()
    {
        const Run r = runProgram(dictionaryProgram(), {"show", "Life Path Number"});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.startsWith("Life Path Number\n\n"));
        QVERIFY(r.out.contains("Read more on the web: https://"));
    }

    // No GUI is started: the program runs where no platform plugin could
    // load. (tst_linkage checks that it links none.)
    void noGui()
    {
        const Run r = runProgram(dictionaryProgram(), {"--version"}, QStringLiteral("no-such-platform"));
        QCOMPARE(r.out, QStringLiteral("velor-dictionary " VELOR_VERSION "\n"));
        QCOMPARE(r.status, 0);
        const Run help = runProgram(dictionaryProgram(), {"--help"}, QStringLiteral("no-such-platform"));
        QCOMPARE(help.status, 0);
        for (const char *text :
             {"list", "search [--wildcard] TEXT", "show TERM", "update FILE", "--database", "--format", "Exit status"})
            QVERIFY2(help.out.contains(QLatin1String(text)), text);
    }

    // --help-all, which --help lists, shows the same help.
    void helpAll()
    {
        const Run help = runProgram(dictionaryProgram(), {"--help"});
        QVERIFY(help.out.contains("--help-all"));
        for (const QStringList &arguments : {QStringList{"--help-all"}, QStringList{"list", "--help-all"}}) {
            const Run all = runProgram(dictionaryProgram(), arguments);
            QCOMPARE(all.status, 0);
            QCOMPARE(all.out, help.out);
        }
    }

    // Terms with control characters (an escape sequence, a key stored as a
    // blob with NUL bytes, a right-to-left override) go to a pipe and into
    // JSON as they are stored, and show as \uXXXX on a terminal, in the
    // output and in the messages.
    void controlCharactersInTerms()
    {
        const QString path = m_dir.filePath(QStringLiteral("controls.db"));
        QVERIFY(makeOldFile(path,
                            {QStringLiteral("numerology|A\x1b[31mRED|https://a.example"),
                             QStringLiteral("numerology|B\u202eC|https://b.example")},
                            QStringLiteral("INSERT INTO numerology VALUES ('numerology', X'41004200', '')")));
        const QStringList list{"--database", path, "list"};
        const QString stored = QStringLiteral("A\x1b[31mRED\nB\u202eC\nA") + QChar(0) + 'B' + QChar(0) + '\n';
        QCOMPARE(runProgram(dictionaryProgram(), list).out, stored);
        const auto shown = velor::test::runProgram(dictionaryProgram(), list, {.terminal = true}).out;
        QCOMPARE(shown, QByteArray("A\\u001b[31mRED\nB\\u202eC\nA\\u0000B\\u0000\n"));
        const Run json = runProgram(dictionaryProgram(), list + QStringList{"--format", "json"});
        QCOMPARE(QJsonDocument::fromJson(json.out.toUtf8()).array().at(0).toString(), "A\x1b[31mRED");

        const auto refused = velor::test::runProgram(
            dictionaryProgram(), {"--database", path, "show", "X\x1b]0;title\x07"}, {.terminal = true});
        QCOMPARE(refused.status, 1);
        QCOMPARE(refused.out, QByteArray("velor-dictionary: no term 'X\\u001b]0;title\\u0007' in the dictionary\n"));
    }

    // The tool that builds the shipped dictionary reads two to four fields.
    void makedict_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("status");
        QTest::newRow("two fields") << "Term\thttps://a.example/t" << 0;
        QTest::newRow("four fields") << "Term\thttps://a.example/t\tMeaning.\tOther; More" << 0;
        QTest::newRow("one field") << "Term" << 1;
        QTest::newRow("five fields") << "Term\thttps://a.example/t\tMeaning.\tOther\tExtra" << 1;
        QTest::newRow("no address") << "Term\t\tMeaning." << 1;
    }
    void makedict()
    {
        QFETCH(QString, line);
        QFETCH(int, status);
        const QString input = m_dir.filePath(QStringLiteral("one.tsv"));
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(line.toUtf8() + "\n");
        file.close();
        const QString output = m_dir.filePath(QStringLiteral("one.db"));
        QFile::remove(output);
        const Run made = runProgram(QStringLiteral(VELOR_MAKEDICT), {input, output});
        QCOMPARE(made.status, status);
        QCOMPARE(QFile::exists(output), status == 0);
        if (status == 0) {
            const Run shown =
                runProgram(dictionaryProgram(), {"--database", output, "show", "Term", "--format", "json"});
            const QStringList fields = line.split('\t');
            const QJsonObject page = QJsonDocument::fromJson(shown.out.toUtf8()).object();
            QCOMPARE(page.value("link").toString(), fields.value(1));
            QCOMPARE(page.value("definition").toString(), fields.value(2));
        } else {
            QVERIFY2(made.err.contains("one.tsv:1:"), qPrintable(made.err));
        }
    }
};

QTEST_GUILESS_MAIN(TestDictCli)
#include "tst_dictcli.moc"
