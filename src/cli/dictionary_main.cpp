// velor-dictionary: the numerology dictionary from a terminal. The same store,
// searches and update as the dictionary window, with no window at all.
#include "dictionary/dictionary_merge.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/key_matching.h"
#include "numerology/trim.h"
#include "platform/dictionary_location.h"
#include "platform/escaping.h"
#include "platform/language.h"
#include "platform/qt_core_platform.h"
#include "platform/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <cstdio>
#include <string>

using namespace velor;

namespace
{

// Exit statuses: found or done; nothing found (or nothing to update, or an
// update file that is the wrong one or cannot be read); trouble: a
// dictionary that cannot be read or written, or a command line that makes
// no sense.
constexpr int kOk = 0;
constexpr int kNothing = 1;
constexpr int kTrouble = 2;

const char kName[] = "velor-dictionary";

// The command's messages and help.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(velor::DictionaryCommand)
};

// A page or an object goes to standard output in one piece, so that a failed
// write (a closed pipe, a full disk) is noticed. A term or a definition is
// written as it is stored, except to a terminal, which shows its control
// characters (and the characters that hide) as \uXXXX.
class Output
{
public:
    explicit Output(bool json) : m_json(json) {}

    void setObject(const QJsonObject &object) { m_object = object; }
    void setText(const QString &text) { m_text = text; }

    bool write() const
    {
        const QByteArray bytes = m_json ? QJsonDocument(m_object).toJson() : m_text.toUtf8();
        return writeText(stdout, bytes) && !std::ferror(stdout);
    }

private:
    bool m_json;
    QJsonObject m_object;
    QString m_text;
};

int complain(const QString &text, int status)
{
    writeMessage(QStringLiteral("%1: %2\n").arg(QLatin1String(kName), text));
    return status;
}

int usageError(const QString &reason)
{
    writeMessage(Words::tr("%1: %2\nTry '%1 --help'.").arg(QLatin1String(kName), reason) + QLatin1Char('\n'));
    return kTrouble;
}

// The window's messages join their lines with a carriage return.
QString asLines(const QString &message)
{
    QString text = message;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

int finish(const Output &output, int status)
{
    if (!output.write())
        return complain(Words::tr("cannot write to standard output"), kTrouble);
    return status;
}

// Terms written to standard output as they are found, one a line or as the
// elements of a JSON array, through one buffer that goes out whenever it
// fills, so that a list of any length takes little memory and little time.
// The buffer goes out at the end of a term, as Output's text does.
class TermStream
{
public:
    explicit TermStream(bool json) : m_json(json) { m_buffer.reserve(Flush + 4096); }

    void add(QByteArrayView term)
    {
        if (m_json) {
            // The element as QJsonDocument writes it, less the brackets.
            const QByteArray element =
                QJsonDocument(QJsonArray{QString::fromUtf8(term)}).toJson(QJsonDocument::Compact);
            m_buffer += m_count == 0 ? "[\n    " : ",\n    ";
            m_buffer.append(element.constData() + 1, size_t(element.size() - 2));
        } else {
            m_buffer.append(term.data(), size_t(term.size()));
            m_buffer += '\n';
        }
        ++m_count;
        if (m_buffer.size() >= Flush)
            put();
    }
    qint64 count() const { return m_count; }
    // Ends the output; false when anything failed to be written.
    bool close()
    {
        if (m_json)
            m_buffer += m_count == 0 ? "[\n]\n" : "\n]\n";
        put();
        return m_ok && std::fflush(stdout) == 0 && !std::ferror(stdout);
    }

private:
    static constexpr size_t Flush = 1 << 16;

    void put()
    {
        m_ok = m_ok && (m_buffer.empty() || writeText(stdout, QByteArrayView(m_buffer.data(), m_buffer.size())));
        m_buffer.clear();
    }

    bool m_json;
    std::string m_buffer;
    qint64 m_count = 0;
    bool m_ok = true;
};

int cannotRead(const DictionaryStore &store, const QString &reason)
{
    return complain(Words::tr("cannot read the dictionary %1: %2").arg(store.path(), reason), kTrouble);
}

// Lists the terms a search finds, in the dictionary's order.
int listKeys(const DictionaryStore &store, KeyMatch match, const QString &term, bool json, qint64 &found)
{
    if (!store.exists())
        return cannotRead(store, Words::tr("The file does not exist."));
    TermStream output(json);
    const DictionaryStatus status =
        store.findKeysUtf8(match, term, KeyOrder::Table, [&output](qint64, QByteArrayView key) {
            output.add(key);
            return true;
        });
    if (!status.ok())
        return cannotRead(store, status.reason);
    found = output.count();
    if (!output.close())
        return complain(Words::tr("cannot write to standard output"), kTrouble);
    return kOk;
}

int list(const DictionaryStore &store, bool json)
{
    qint64 found = 0;
    return listKeys(store, KeyMatch::All, QString(), json, found);
}

int search(const DictionaryStore &store, const QString &text, bool wildcard, bool json)
{
    // As the window takes the search box: lower-cased, trimmed of spaces.
    const QString term = TrimSpaces(text.toLower());
    if (term.isEmpty())
        return usageError(Words::tr("search needs a term to find"));
    qint64 found = 0;
    const int status = listKeys(store, wildcard ? KeyMatch::Anywhere : KeyMatch::Start, term, json, found);
    if (status == kOk && found == 0)
        return complain(Words::tr("no term found for '%1'").arg(TrimSpaces(text)), kNothing);
    return status;
}

int show(const DictionaryStore &store, const QString &text, bool json)
{
    if (!store.exists())
        return cannotRead(store, Words::tr("The file does not exist."));
    // As the window's Display: the first record whose Key is the trimmed
    // text exactly, letter case included.
    const QString key = TrimSpaces(text);
    DictionaryStatus status;
    const std::optional<DictionaryRecord> record = store.find(key, &status);
    if (!status.ok())
        return cannotRead(store, status.reason);
    if (!record)
        return complain(Words::tr("no term '%1' in the dictionary").arg(key), kNothing);
    Output output(json);
    if (json) {
        output.setObject({{QStringLiteral("term"), record->Key},
                          {QStringLiteral("definition"), record->definition},
                          {QStringLiteral("related"), QJsonArray::fromStringList(record->relatedTerms())},
                          {QStringLiteral("link"), record->link}});
    } else {
        QString page = record->Key + QStringLiteral("\n\n");
        page += record->definition.isEmpty() ? Words::tr("No definition is stored for this term.") : record->definition;
        page += QLatin1Char('\n');
        if (!record->relatedTerms().isEmpty())
            page += QLatin1Char('\n') +
                    Words::tr("Related terms: %1").arg(record->relatedTerms().join(QStringLiteral("; "))) +
                    QLatin1Char('\n');
        if (!record->link.isEmpty())
            page += QLatin1Char('\n') + Words::tr("Read more on the web: %1").arg(record->link) + QLatin1Char('\n');
        output.setText(page);
    }
    return finish(output, kOk);
}

int update(const WritableDictionary &target, const QString &file, bool json)
{
    DictionaryUpdateResult result = UpdateDictionary(DictionaryStore(target.path), file);
    // A fresh copy of a shipped dictionary is kept only when it was added to.
    if (const QString kept = keepWritableDictionary(target, result.added > 0 || result.defined > 0); !kept.isEmpty())
        result = {DictionaryUpdateResult::WriteFailed, 0, kept};
    const QString message = asLines(UpdateMessage(result));
    int status = kOk;
    QString outcome;
    switch (result.outcome) {
    case DictionaryUpdateResult::Updated:
        outcome = QStringLiteral("updated");
        break;
    case DictionaryUpdateResult::NothingToUpdate:
        outcome = QStringLiteral("nothing to update");
        status = kNothing;
        break;
    case DictionaryUpdateResult::WrongFile:
        outcome = QStringLiteral("wrong file");
        status = kNothing;
        break;
    case DictionaryUpdateResult::UpdateUnreadable:
        outcome = QStringLiteral("cannot read the update");
        status = kNothing;
        break;
    case DictionaryUpdateResult::WriteFailed:
        outcome = QStringLiteral("cannot write");
        status = kTrouble;
        break;
    }
    if (json) {
        Output output(true);
        output.setObject({{QStringLiteral("outcome"), outcome},
                          {QStringLiteral("added"), result.added},
                          {QStringLiteral("defined"), result.defined},
                          {QStringLiteral("message"), message}});
        const int written = finish(output, status);
        if (status != kOk)
            complain(message, status);
        return written;
    }
    if (status != kOk)
        return complain(message, status);
    Output output(false);
    output.setText(message + QLatin1Char('\n') +
                   Words::tr("Terms added: %1. Terms given a definition: %2.").arg(result.added).arg(result.defined) +
                   QLatin1Char('\n'));
    return finish(output, kOk);
}

// Qt's own warnings are noise for the user of a command.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        writeMessage(message + QLatin1Char('\n'));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("VELOR_DEBUG"))
        qInstallMessageHandler(quietMessages);
    QCoreApplication app(argc, argv);
    // The desktop program's names, so that the data folders (the user's copy
    // of the dictionary) are the ones the window uses.
    QCoreApplication::setOrganizationName(QStringLiteral("Velor"));
    QCoreApplication::setApplicationName(QStringLiteral("Velor"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
    // The words of the language --language or else LANG (and LANGUAGE,
    // LC_ALL, LC_MESSAGES) names, where the program has them.
    const std::optional<QString> unknownLanguage = useLanguageArgument(QCoreApplication::arguments());
    installTranslations();
    QtCorePlatform platform;
    setCorePlatform(&platform);
    const QString windowDictionary = mainDictionaryPath();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        Words::tr("Looks up, searches and updates the numerology dictionary that the Velor dictionary window shows.\n"
                  "\n"
                  "Commands:\n"
                  "  list                     every term, one a line, in the dictionary's order\n"
                  "  search [--wildcard] TEXT the terms that begin with TEXT, or with --wildcard\n"
                  "                           contain it, ignoring letter case\n"
                  "  show TERM                the term's definition, related terms and web page;\n"
                  "                           TERM is matched exactly, letter case included\n"
                  "  update FILE              adds the terms of the dictionary file FILE that the\n"
                  "                           dictionary lacks\n"
                  "\n"
                  "Exit status: 0 done; 1 nothing found, nothing to update, or an update file that\n"
                  "is the wrong one or cannot be read; 2 the dictionary cannot be read or\n"
                  "written, or the command line is wrong."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(languageOption());
    const QCommandLineOption database(
        QStringLiteral("database"),
        Words::tr("The dictionary file to use (default: the one the dictionary window uses, now %1).")
            .arg(QDir::toNativeSeparators(windowDictionary)),
        QStringLiteral("FILE"));
    const QCommandLineOption format(QStringLiteral("format"), Words::tr("text (default) or json."),
                                    QStringLiteral("FORMAT"), QStringLiteral("text"));
    const QCommandLineOption wildcard(QStringLiteral("wildcard"),
                                      Words::tr("search: find TEXT anywhere in a term, not only at its start."));
    parser.addOptions({database, format, wildcard});
    parser.addPositionalArgument(Words::tr("command", "the name of the argument in the help"),
                                 Words::tr("list, search, show or update."), QStringLiteral("COMMAND [ARGUMENT]"));

    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (unknownLanguage)
        return usageError(languageRefusal(*unknownLanguage));
    // --help-all (which Qt's help option adds) shows the same help.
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
    const bool json = formatName == QLatin1String("json");
    if (parser.isSet(database) && parser.value(database).isEmpty())
        return usageError(Words::tr("--database needs a file"));
    const DictionaryStore store(parser.isSet(database) ? parser.value(database) : windowDictionary);

    const QStringList args = parser.positionalArguments();
    if (args.isEmpty())
        return usageError(Words::tr("no command given (list, search, show or update)"));
    const QString command = args.constFirst();
    // A command given too few arguments says what it needs; too many, the
    // first one too many.
    const auto wrongCount = [&](int count, const QString &needs) {
        if (args.size() - 1 < count)
            return usageError(needs);
        return usageError(Words::tr("unexpected argument '%1'").arg(args.at(count + 1)));
    };
    if (parser.isSet(wildcard) && command != QLatin1String("search"))
        return usageError(Words::tr("--wildcard belongs to search"));
    if (command == QLatin1String("list")) {
        if (args.size() != 1)
            return wrongCount(0, QString());
        return list(store, json);
    }
    if (command == QLatin1String("search")) {
        if (args.size() != 2)
            return wrongCount(1, Words::tr("search needs the TEXT to find"));
        return search(store, args.at(1), parser.isSet(wildcard), json);
    }
    if (command == QLatin1String("show")) {
        if (args.size() != 2)
            return wrongCount(1, Words::tr("show needs the TERM to show"));
        return show(store, args.at(1), json);
    }
    if (command == QLatin1String("update")) {
        if (args.size() != 2)
            return wrongCount(1, Words::tr("update needs the FILE to update from"));
        if (parser.isSet(database))
            return update(WritableDictionary{store.path(), {}, {}}, args.at(1), json);
        // As the window does: a shipped dictionary is never written; the
        // update goes to the user's own copy of it.
        const WritableDictionary writable = writableDictionary(store.path(), dictionaryFolders());
        if (writable.path.isEmpty())
            return complain(asLines(writable.error), kTrouble);
        return update(writable, args.at(1), json);
    }
    return usageError(Words::tr("unknown command '%1' (list, search, show or update)").arg(command));
}
