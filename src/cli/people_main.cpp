// velor-people: the people list from a terminal. The same list, searches,
// checks, import and export as the People window, with no window at all.
#include "people/people_export.h"
#include "people/people_import.h"
#include "people/people_reading.h"
#include "people/people_store.h"
#include "platform/escaping.h"
#include "platform/file_writing.h"
#include "platform/language.h"
#include "platform/qt_core_platform.h"
#include "platform/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <cstdio>

using namespace velor;
using namespace velor::people;

namespace
{

// Exit statuses, as velor-dictionary's: done; nothing found or nothing to do
// (a search that finds nobody, a person kept already, an id not kept, an
// import with rows left out or a file that cannot be read); trouble: a list
// that cannot be read or written, or a command line that makes no sense.
constexpr int kOk = 0;
constexpr int kNothing = 1;
constexpr int kTrouble = 2;

// Prefix of every message, and the name printed by --version.
const char kName[] = "velor-people";

// The words this file shows.
struct Words {
    // Gives Words::tr, which looks up translations under the context velor::PeopleCommand.
    Q_DECLARE_TR_FUNCTIONS(velor::PeopleCommand)
};

// Returns the status it is given, so a caller can write return complain(...) and pick the exit
// status in the same line.
int complain(const QString &text, int status)
{
    QString message = text;
    // Each carriage return in the text starts a new line instead of going back to the start of the
    // current one.
    message.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    writeMessage(QStringLiteral("%1: %2\n").arg(QLatin1String(kName), message));
    return status;
}

// Always returns kTrouble, after the reason and a line pointing to --help.
int usageError(const QString &reason)
{
    writeMessage(QStringLiteral("%1: %2\n").arg(QLatin1String(kName), reason) +
                 Words::tr("Try '%1 --help'.").arg(QLatin1String(kName)) + QLatin1Char('\n'));
    return kTrouble;
}

// Writes to standard output in one piece, so that a failed write (a closed
// pipe, a full disk) is noticed.
int put(const QByteArray &bytes, int status)
{
    // Any failure here replaces the status the caller asked for with kTrouble, so output that did
    // not fully reach its target never exits 0 or 1.
    if (!writeText(stdout, bytes) || std::fflush(stdout) != 0 || std::ferror(stdout))
        return complain(Words::tr("cannot write to standard output"), kTrouble);
    return status;
}

// The birth date as YYYY-MM-DD.
QString isoDate(const PersonRecord &person)
{
    return person.birthDate().toString(Qt::ISODate);
}

QString isoTime(const QDateTime &time)
{
    // Converted to UTC first. An invalid time gives an empty string; personObject turns that into
    // null only for last_opened, so "added" becomes "" instead.
    return time.isValid() ? time.toUTC().toString(Qt::ISODate) : QString();
}

QJsonObject personObject(const PersonRecord &person)
{
    // The keys are the JSON format's field names, shared by list, search, add and remove output.
    return {{QStringLiteral("id"), person.id},
            {QStringLiteral("name"), person.displayName()},
            {QStringLiteral("first"), person.first},
            {QStringLiteral("middle"), person.middle},
            {QStringLiteral("last"), person.last},
            {QStringLiteral("birth_date"), isoDate(person)},
            {QStringLiteral("life_path"), person.lifePath},
            {QStringLiteral("destiny"), person.destiny},
            {QStringLiteral("notes"), person.notes},
            {QStringLiteral("tags"), QJsonArray::fromStringList(person.tagList())},
            {QStringLiteral("added"), isoTime(person.added)},
            {QStringLiteral("last_opened"),
             person.lastOpened.isValid() ? QJsonValue(isoTime(person.lastOpened)) : QJsonValue(QJsonValue::Null)}};
}

// One person a line: id, name, date of birth, Life Path, Destiny and when
// last opened, separated by tabs.
QByteArray peopleText(const QList<PersonRecord> &people)
{
    QByteArray text;
    for (const PersonRecord &person : people) {
        // The two-argument arg fills %2 and %3 in one pass. For id 7, never opened, a line reads
        // "7<TAB>NAME<TAB>1990-05-14<TAB>Life Path<TAB>Destiny<TAB>never".
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
                    .arg(person.id)
                    .arg(person.displayName(), isoDate(person))
                    .arg(person.lifePath)
                    .arg(person.destiny)
                    .arg(person.lastOpened.isValid() ? isoTime(person.lastOpened) : Words::tr("never"))
                    .toUtf8();
    }
    return text;
}

// An empty list still gives a JSON array, so a script can always parse standard output.
QByteArray peopleJson(const QList<PersonRecord> &people)
{
    QJsonArray array;
    for (const PersonRecord &person : people)
        array.append(personObject(person));
    return QJsonDocument(array).toJson();
}

// Runs one command on one list file. Each public method opens the store itself through open(),
// then prints either text lines or JSON, as m_json chose.
class Command
{
public:
    Command(QString path, bool json) : m_store(std::move(path)), m_json(json) {}

    // Opens the list; a list that does not exist yet is made only by the
    // commands that write.
    int open(bool writes)
    {
        // A read-only command on a list that does not exist yet succeeds with the store left
        // closed. list and export then see nobody, and nothing is written to disk.
        if (!writes && !QFileInfo::exists(m_store.path()))
            return kOk;
        // A command keeps the order the window sorts by, whatever the
        // language it runs in.
        const StoreStatus status = m_store.open(false);
        if (status.ok())
            return kOk;
        QString message = statusMessage(m_store.path(), status);
        // Only for these two kinds is moving the file aside offered, since a write command on a
        // missing path makes a fresh list.
        if (status.kind == StoreStatus::Damaged || status.kind == StoreStatus::Foreign)
            message += QLatin1Char('\n') + Words::tr("To start a new list, move the file aside; the next command that "
                                                     "writes makes a new one.");
        return complain(message, kTrouble);
    }

    // An empty search means everyone. Ids are found first, sorted by name ascending, then fetched,
    // and a failure in either step is trouble.
    int list(const QString &search, bool isSearch)
    {
        if (const int status = open(false); status != kOk)
            return status;
        QList<PersonRecord> people;
        if (m_store.isOpen()) {
            QList<qint64> ids;
            StoreStatus status = m_store.findIds(search, SortColumn::Name, Qt::AscendingOrder, ids);
            if (status.ok())
                people = m_store.people(ids, &status);
            if (!status.ok())
                return complain(statusMessage(m_store.path(), status), kTrouble);
        }
        // A search that finds nobody still prints an empty JSON array in JSON mode before the
        // message and exits 1. A plain list of an empty or missing list exits 0 with no output.
        if (isSearch && people.isEmpty()) {
            if (m_json)
                put(peopleJson(people), kNothing);
            return complain(Words::tr("nobody found for '%1'").arg(search), kNothing);
        }
        return put(m_json ? peopleJson(people) : peopleText(people), kOk);
    }

    int add(const PersonTexts &texts, const QString &notes, const QString &tags)
    {
        // Checked before the list is opened for writing, so a wrong command line never creates the
        // list file.
        const auto checked = checkedPerson(texts);
        if (const QString *refusal = std::get_if<QString>(&checked))
            return usageError(*refusal);
        PersonRecord person = std::get<PersonRecord>(checked);
        person.notes = notes;
        person.tags = tags;
        if (const int status = open(true); status != kOk)
            return status;
        // Failed is trouble; Duplicate carries the id of the person already kept, which the
        // message below shows.
        const SaveResult saved = m_store.add(person);
        if (saved.kind == SaveResult::Failed)
            return complain(statusMessage(m_store.path(), saved.status), kTrouble);
        // Read back so the output shows what the store holds, such as the id it gave, not just
        // what was typed.
        const std::optional<PersonRecord> kept = m_store.person(saved.id);
        if (saved.kind == SaveResult::Duplicate) {
            if (m_json && kept)
                put(QJsonDocument(personObject(*kept)).toJson(), kNothing);
            return complain(Words::tr("%1, born %2, is already kept (id %3)")
                                .arg(person.displayName(), isoDate(person))
                                .arg(saved.id),
                            kNothing);
        }
        // A save that did not fail but cannot be read back is still treated as trouble.
        if (!kept)
            return complain(statusMessage(m_store.path(), {StoreStatus::Failed, Words::tr("The person was not kept.")}),
                            kTrouble);
        return put(m_json ? QJsonDocument(personObject(*kept)).toJson() : peopleText({*kept}), kOk);
    }

    // Removes what it can. Each asked id that was not in the list gets a message and makes the
    // exit status 1, for example remove 3 9 with only 3 kept prints 3's line, reports 9 and exits
    // 1.
    int remove(const QList<qint64> &ids)
    {
        if (const int status = open(true); status != kOk)
            return status;
        QList<PersonRecord> removed;
        const StoreStatus status = m_store.remove(ids, &removed);
        if (!status.ok())
            return complain(statusMessage(m_store.path(), status), kTrouble);
        // The removed records are what the store reports, so an asked id is missing exactly when
        // no removed record carries it.
        QList<qint64> gone;
        for (const PersonRecord &person : std::as_const(removed))
            gone.append(person.id);
        int result = kOk;
        for (const qint64 id : ids) {
            if (!gone.contains(id))
                result = complain(Words::tr("no person with id %1 in the list").arg(id), kNothing);
        }
        // The removed people are printed even when some ids were missing.
        put(m_json ? peopleJson(removed) : peopleText(removed), result);
        return result;
    }

    // Shows every row that is left out and every file that cannot be read as its own message, adds
    // the new people unless this is a dry run, and ends with a count summary.
    int import(const QStringList &files, bool dryRun)
    {
        if (const int status = open(true); status != kOk)
            return status;
        // previewImport sorts every row against the list already kept and against earlier rows of
        // the same import.
        const ImportPreview preview = previewImport(files, m_store);
        for (const ImportRow &row : preview.rows) {
            switch (row.kind) {
            case ImportRow::New:
                break;
            case ImportRow::Duplicate:
                complain(
                    Words::tr("%1: %2 is already in the list; left out").arg(row.place(), row.person.displayName()),
                    kNothing);
                break;
            case ImportRow::Repeated:
                complain(
                    Words::tr("%1: %2 is earlier in the import; left out").arg(row.place(), row.person.displayName()),
                    kNothing);
                break;
            case ImportRow::Refused:
                complain(QStringLiteral("%1: %2").arg(row.place(), row.message), kNothing);
                break;
            }
        }
        for (const QString &failure : preview.failures)
            complain(failure, kNothing);
        int added = 0;
        if (!dryRun) {
            // Only New rows are added. On failure the message tells the user nobody was imported.
            const StoreStatus status = m_store.addAll(preview.newPeople(), &added);
            if (!status.ok())
                return complain(statusMessage(m_store.path(), status) + QLatin1Char('\n') +
                                    Words::tr("Nobody was imported; the list is as it was."),
                                kTrouble);
        }
        // Worked case: 10 rows with 7 New, 2 Duplicate and 1 Refused give leftOut 3 and exit 1.
        // Only all rows New and every file read give 0.
        const int toAdd = preview.count(ImportRow::New);
        const int leftOut = int(preview.rows.size()) - toAdd;
        const int result = leftOut > 0 || !preview.failures.isEmpty() ? kNothing : kOk;
        // JSON mode adds a machine summary on standard output. "imported" is 0 on a dry run, where
        // "to_import" says what would be added.
        if (m_json) {
            put(QJsonDocument(QJsonObject{{QStringLiteral("rows"), int(preview.rows.size())},
                                          {QStringLiteral("imported"), dryRun ? 0 : added},
                                          {QStringLiteral("to_import"), toAdd},
                                          {QStringLiteral("already_kept"), preview.count(ImportRow::Duplicate)},
                                          {QStringLiteral("repeated"), preview.count(ImportRow::Repeated)},
                                          {QStringLiteral("refused"), preview.count(ImportRow::Refused)},
                                          {QStringLiteral("files_not_read"), int(preview.failures.size())}})
                    .toJson(),
                result);
        }
        // The summary line is written in both formats. tr fills %n with the row count for the
        // plural, then %1 to %4 come from the following args: "rows: 10; imported: 7, already
        // kept: 2, repeated: 0, refused: 1".
        writeMessage(
            (dryRun
                 ? Words::tr("rows: %n; to import: %1, already kept: %2, repeated: %3, refused: %4 (nothing written)",
                             nullptr, int(preview.rows.size()))
                 : Words::tr("rows: %n; imported: %1, already kept: %2, repeated: %3, refused: %4", nullptr,
                             int(preview.rows.size())))
                .arg(dryRun ? toAdd : added)
                .arg(preview.count(ImportRow::Duplicate))
                .arg(preview.count(ImportRow::Repeated))
                .arg(preview.count(ImportRow::Refused)) +
            QLatin1Char('\n'));
        return result;
    }

    // No ids means everyone, sorted by name. Asked ids that are not kept are reported and make the
    // exit status 1, but the rest are still written.
    int exportPeople(const QList<qint64> &ids, bool numbers, const QString &output)
    {
        if (const int status = open(false); status != kOk)
            return status;
        QList<PersonRecord> people;
        int result = kOk;
        if (m_store.isOpen()) {
            QList<qint64> chosen = ids;
            StoreStatus status;
            // The ids as given are fetched directly; only the everyone case needs a search.
            if (ids.isEmpty())
                status = m_store.findIds(QString(), SortColumn::Name, Qt::AscendingOrder, chosen);
            if (status.ok())
                people = m_store.people(chosen, &status);
            if (!status.ok())
                return complain(statusMessage(m_store.path(), status), kTrouble);
        }
        // When the list file does not exist, people is empty and every asked id is reported.
        for (const qint64 id : ids) {
            if (std::none_of(people.cbegin(), people.cend(), [id](const PersonRecord &p) { return p.id == id; }))
                result = complain(Words::tr("no person with id %1 in the list").arg(id), kNothing);
        }
        // Open, write and commit run in order, and the first failure skips the rest. An empty
        // output is the option's default, which its help calls standard output.
        OutputFile file(output);
        QString failure = file.open();
        if (failure.isEmpty())
            failure = file.write(exportCsv(people, numbers));
        if (failure.isEmpty())
            failure = file.commit();
        if (!failure.isEmpty())
            return complain(Words::tr("cannot write %1: %2").arg(file.name(), failure), kTrouble);
        return result;
    }

private:
    // Opened only by open(), when a command runs.
    PeopleStore m_store;
    bool m_json;
};

// Qt's own warnings are noise for the user of a command.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Debug, info and warning messages are dropped; critical and fatal ones still reach the user.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        writeMessage(message + QLatin1Char('\n'));
}

} // namespace

// Parses the command line, checks that each option fits its command, and hands off to one Command
// method, whose result is the exit status.
int main(int argc, char *argv[])
{
    // Setting VELOR_DEBUG to anything keeps Qt's default handler and all its messages.
    if (qEnvironmentVariableIsEmpty("VELOR_DEBUG"))
        qInstallMessageHandler(quietMessages);
    QCoreApplication app(argc, argv);
    // The desktop program's names, so that the list is the one the window
    // uses.
    QCoreApplication::setOrganizationName(QStringLiteral("Velor"));
    QCoreApplication::setApplicationName(QStringLiteral("Velor"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
    // The words of the language --language or else LANG (and LANGUAGE,
    // LC_ALL, LC_MESSAGES) names, where the program has them.
    const std::optional<QString> unknownLanguage = useLanguageArgument(QCoreApplication::arguments());
    // The language is chosen above before translations are installed. An unknown name is only
    // reported after parsing, so a malformed command line is reported first.
    installTranslations();
    QtCorePlatform platform;
    // platform lives until main returns, so the pointer stays valid for every command.
    setCorePlatform(&platform);
    // Found before the parser is built so the --database help can show it. It can be empty, which
    // is checked once the path is chosen.
    const QString windowList = defaultPeoplePath();

    QCommandLineParser parser;
    parser.setApplicationDescription(Words::tr(
        "Lists, searches, adds to, removes from, imports into and exports the people list that the Velor People "
        "window shows.\n"
        "\n"
        "Commands:\n"
        "  list                      everyone, one a line: id, name, date of birth, Life\n"
        "                            Path, Destiny, last opened\n"
        "  search TEXT...            the people whose names, notes or tags hold every word\n"
        "  add --first F --last L --month M --day D --year Y\n"
        "                            keeps a new person (--middle, --notes, --tags too)\n"
        "  remove ID...              deletes the people with these ids\n"
        "  import FILE...            adds the people of CSV files (velor-reading's batch\n"
        "                            format, with id, notes and tags) and saved readings\n"
        "  export [ID...]            writes everyone, or these people, as CSV\n"
        "\n"
        "Exit status: 0 done; 1 nobody found, a person kept already, an id not in the\n"
        "list, or an import with rows left out; 2 the list cannot be read or written, or\n"
        "the command line is wrong."));
    parser.addHelpOption();
    parser.addVersionOption();
    // Registered so that --language parses and shows in the help, though it is read earlier
    // through useLanguageArgument.
    parser.addOption(languageOption());
    const QCommandLineOption database(QStringLiteral("database"),
                                      Words::tr("The list to use (default: the one the People window uses, %1).")
                                          .arg(QDir::toNativeSeparators(windowList)),
                                      QStringLiteral("FILE"));
    const QCommandLineOption format(QStringLiteral("format"), Words::tr("text (default) or json."),
                                    QStringLiteral("FORMAT"), QStringLiteral("text"));
    const QCommandLineOption first(QStringLiteral("first"), Words::tr("add: the first name."), QStringLiteral("NAME"));
    const QCommandLineOption middle(QStringLiteral("middle"), Words::tr("add: the middle name."),
                                    QStringLiteral("NAME"));
    const QCommandLineOption last(QStringLiteral("last"), Words::tr("add: the last name."), QStringLiteral("NAME"));
    const QCommandLineOption month(QStringLiteral("month"), Words::tr("add: the month of birth, its name or 1 to 12."),
                                   QStringLiteral("MONTH"));
    const QCommandLineOption day(QStringLiteral("day"), Words::tr("add: the day of birth."), QStringLiteral("DAY"));
    const QCommandLineOption year(QStringLiteral("year"), Words::tr("add: the year of birth, 1900 to 2050."),
                                  QStringLiteral("YEAR"));
    const QCommandLineOption notes(QStringLiteral("notes"), Words::tr("add: notes about the person."),
                                   QStringLiteral("TEXT"));
    const QCommandLineOption tags(QStringLiteral("tags"), Words::tr("add: tags, separated by commas."),
                                  QStringLiteral("TAGS"));
    const QCommandLineOption dryRun(QStringLiteral("dry-run"),
                                    Words::tr("import: show what would be imported, and stop."));
    const QCommandLineOption numbers(
        QStringLiteral("numbers"),
        Words::tr("export: add the core numbers (Life Path, Destiny, Soul Urge, Inner Dreams, "
                  "Birthday, Maturity)."));
    const QCommandLineOption output(QStringLiteral("output"),
                                    Words::tr("export: the file to write (default: standard output)."),
                                    QStringLiteral("FILE"));
    // Every option is accepted for every command at parse time; the owners check below refuses the
    // ones that do not fit.
    parser.addOptions({database, format, first, middle, last, month, day, year, notes, tags, dryRun, numbers, output});
    parser.addPositionalArgument(Words::tr("command", "the name of the argument in the help"),
                                 Words::tr("list, search, add, remove, import or export."),
                                 QStringLiteral("COMMAND [ARGUMENT...]"));

    // parse(), unlike process(), does not exit on its own, so errors go through usageError with
    // status 2 and help and version exit 0 here.
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (unknownLanguage)
        return usageError(languageRefusal(*unknownLanguage));
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        QTextStream(stdout) << parser.helpText();
        return kOk;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << kName << ' ' << QCoreApplication::applicationVersion() << '\n';
        return kOk;
    }
    const QString formatName = parser.value(format);
    if (formatName != QLatin1String("text") && formatName != QLatin1String("json"))
        return usageError(Words::tr("unknown format '%1' (text or json)").arg(formatName));
    // An explicit --database "" is a usage error; an empty default path is a different case,
    // reported below.
    if (parser.isSet(database) && parser.value(database).isEmpty())
        return usageError(Words::tr("--database needs a file"));
    const QString path = parser.isSet(database) ? parser.value(database) : windowList;
    if (path.isEmpty())
        return complain(Words::tr("there is no folder for your own files; give the list with --database"), kTrouble);
    // The store is not touched yet; each command opens it when it runs.
    Command run(path, formatName == QLatin1String("json"));

    const QStringList args = parser.positionalArguments();
    if (args.isEmpty())
        return usageError(Words::tr("no command given (list, search, add, remove, import or export)"));
    const QString command = args.constFirst();
    const QStringList rest = args.mid(1);
    // Each option belongs to its command.
    const QList<std::pair<const QCommandLineOption *, QString>> owners{
        {&first, QStringLiteral("add")},      {&middle, QStringLiteral("add")},   {&last, QStringLiteral("add")},
        {&month, QStringLiteral("add")},      {&day, QStringLiteral("add")},      {&year, QStringLiteral("add")},
        {&notes, QStringLiteral("add")},      {&tags, QStringLiteral("add")},     {&dryRun, QStringLiteral("import")},
        {&numbers, QStringLiteral("export")}, {&output, QStringLiteral("export")}};
    // For example, list --tags x stops with "--tags belongs to add" and exit status 2.
    for (const auto &[option, owner] : owners) {
        if (parser.isSet(*option) && command != owner)
            return usageError(Words::tr("--%1 belongs to %2").arg(option->names().constFirst(), owner));
    }
    // Parses every argument after the command as an id. "0", "-3" or "abc" writes the usage error
    // and sets ok false, so the caller only returns kTrouble. No arguments give an empty list with
    // ok true.
    auto ids = [&](bool &ok) {
        QList<qint64> list;
        ok = true;
        for (const QString &text : rest) {
            bool number = false;
            const qint64 id = text.toLongLong(&number);
            if (!number || id <= 0) {
                usageError(Words::tr("'%1' is not the id of a person (a number, as list shows it)").arg(text));
                ok = false;
                return list;
            }
            list.append(id);
        }
        return list;
    };

    if (command == QLatin1String("list")) {
        if (!rest.isEmpty())
            return usageError(Words::tr("unexpected argument '%1'").arg(rest.constFirst()));
        return run.list(QString(), false);
    }
    if (command == QLatin1String("search")) {
        // The words are joined with single spaces. Arguments that are only spaces trim to empty
        // and are refused.
        const QString text = rest.join(QLatin1Char(' ')).trimmed();
        if (text.isEmpty())
            return usageError(Words::tr("search needs the TEXT to find"));
        return run.list(text, true);
    }
    if (command == QLatin1String("add")) {
        if (!rest.isEmpty())
            return usageError(Words::tr("unexpected argument '%1'").arg(rest.constFirst()));
        // Options not given are empty strings here; checkedPerson decides whether they are
        // allowed.
        return run.add({parser.value(first), parser.value(middle), parser.value(last), parser.value(month),
                        parser.value(day), parser.value(year)},
                       parser.value(notes), parser.value(tags));
    }
    if (command == QLatin1String("remove")) {
        if (rest.isEmpty())
            return usageError(Words::tr("remove needs the ID of each person to remove"));
        bool ok = false;
        const QList<qint64> chosen = ids(ok);
        return ok ? run.remove(chosen) : kTrouble;
    }
    if (command == QLatin1String("import")) {
        if (rest.isEmpty())
            return usageError(Words::tr("import needs a FILE to import"));
        return run.import(rest, parser.isSet(dryRun));
    }
    if (command == QLatin1String("export")) {
        bool ok = false;
        const QList<qint64> chosen = ids(ok);
        // An empty chosen list exports everyone.
        return ok ? run.exportPeople(chosen, parser.isSet(numbers), parser.value(output)) : kTrouble;
    }
    // Anything else, including a command in different letter case, is refused with exit status 2.
    return usageError(Words::tr("unknown command '%1' (list, search, add, remove, import or export)").arg(command));
}
