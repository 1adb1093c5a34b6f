// velor-reading: the comprehensive reading of one person, without a window.
#include "numerology/entry.h"
#include "numerology/errors.h"
#include "numerology/reading.h"
#include "platform/file_writing.h"
#include "platform/qt_core_platform.h"
#include "platform/version.h"
#include "report/document_target.h"
#include "report/renderer.h"
#include "report/report_pdf.h"
#include "report/string_targets.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextDocument>
#include <QTextStream>
#include <memory>

using namespace velor;

namespace
{

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

int usageError(const QString &reason)
{
    QTextStream(stderr) << "velor-reading: " << reason << "\nTry 'velor-reading --help'.\n";
    return kUsage;
}

// Writes the output whole; returns an empty text on success, otherwise the
// reason.
QString writeOutput(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty()) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
            return asSentence(out.errorString());
        return {};
    }
    return WriteWholeFile(path, bytes);
}

// Qt's own warnings (a missing runtime folder and the like) are noise for
// the user of a command; the reading's own messages go to standard error
// directly.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << '\n';
}

// The reading as JSON (schema 2): the result labels, the document as text,
// and every number with its values and working.
QJsonObject readingJson(const Reading &reading, const QString &document)
{
    QJsonObject labels;
    for (const LabelInfo &label : labelTable())
        labels.insert(QLatin1String(label.objectName), labelText(reading, label.id));
    QJsonArray numbers;
    for (int i = 0; i < kNumberCount; ++i) {
        const auto id = NumberId(i);
        const NumberInfo &info = numberInfo(id);
        QJsonArray values;
        for (const int value : reading.values(id))
            values.append(value);
        numbers.append(QJsonObject{{QStringLiteral("id"), QLatin1String(info.key)},
                                   {QStringLiteral("name"), QLatin1String(info.name)},
                                   {QStringLiteral("values"), values},
                                   {QStringLiteral("working"), QJsonArray::fromStringList(reading.workingOf(id))}});
    }
    return {{QStringLiteral("schema"), 2},
            {QStringLiteral("labels"), labels},
            {QStringLiteral("document"), document},
            {QStringLiteral("numbers"), numbers}};
}

// The options of the command; the same set is read twice (see main).
struct Options {
    QCommandLineOption first{QStringLiteral("first"), QStringLiteral("First name."), QStringLiteral("TEXT")};
    QCommandLineOption middle{QStringLiteral("middle"), QStringLiteral("Middle name."), QStringLiteral("TEXT")};
    QCommandLineOption last{QStringLiteral("last"), QStringLiteral("Last name."), QStringLiteral("TEXT")};
    QCommandLineOption month{QStringLiteral("month"), QStringLiteral("Month of birth, January to December."),
                             QStringLiteral("NAME")};
    QCommandLineOption day{QStringLiteral("day"), QStringLiteral("Day of birth, 1 to 31."), QStringLiteral("N")};
    QCommandLineOption year{QStringLiteral("year"), QStringLiteral("Year of birth, 1900 to 2050."),
                            QStringLiteral("YYYY")};
    QCommandLineOption today{QStringLiteral("today"), QStringLiteral("Today's date (default: the system clock)."),
                             QStringLiteral("YYYY-MM-DD")};
    QCommandLineOption format{QStringLiteral("format"), QStringLiteral("text (default), html, json or pdf."),
                              QStringLiteral("FORMAT"), QStringLiteral("text")};
    QCommandLineOption output{QStringLiteral("output"),
                              QStringLiteral("Write to FILE instead of standard output (needed for pdf)."),
                              QStringLiteral("FILE")};
    QCommandLineOption working{QStringLiteral("working"),
                               QStringLiteral("Add \"How it was calculated\" to every number (text, html, pdf; the "
                                              "json output always carries the working).")};

    void addTo(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(QStringLiteral(
            "Writes the comprehensive numerology reading of one person, as the reading form's Comprehensive Reading "
            "button does. Names are taken as if typed into the entry form; the month is an English month name."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions({first, middle, last, month, day, year, today, format, output, working});
    }
};

// Whether the command asks for a PDF, read from the raw arguments before the
// application object exists: only a PDF needs the fonts and painting of a GUI
// application.
bool wantsPdf(const Options &options, int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    options.addTo(parser);
    parser.parse(arguments);
    return parser.value(options.format) == QLatin1String("pdf");
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("VELOR_DEBUG"))
        qInstallMessageHandler(quietMessages);
    const Options options;
    std::unique_ptr<QCoreApplication> app;
    if (wantsPdf(options, argc, argv)) {
        // Never needs a screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("velor-reading"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));

    QCommandLineParser parser;
    options.addTo(parser);
    const auto &[first, middle, last, month, day, year, today, format, output, working] = options;

    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return kOk;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << "velor-reading " << QCoreApplication::applicationVersion() << '\n';
        return kOk;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));
    const QString formatName = parser.value(format);
    if (!QStringList{"text", "html", "json", "pdf"}.contains(formatName))
        return usageError(QStringLiteral("unknown format '%1' (text, html, json or pdf)").arg(formatName));
    const QString outputPath = parser.value(output);
    if (formatName == QLatin1String("pdf") && outputPath.isEmpty())
        return usageError(QStringLiteral("the pdf format needs --output FILE"));
    QDate todayDate = QDate::currentDate();
    if (parser.isSet(today)) {
        todayDate = QDate::fromString(parser.value(today), Qt::ISODate);
        if (!todayDate.isValid())
            return usageError(QStringLiteral("--today takes a date as YYYY-MM-DD"));
    }

    // The entry as the form would hold it: typed names, and list texts that
    // are selected only when they are entries of their list.
    auto pick = [](const QStringList &list, const QString &text, int &index) {
        index = list.indexOf(text);
        return index < 0 ? QString() : text;
    };
    entry::Entry entry;
    entry.firstName = entry::typedText(parser.value(first));
    entry.lastName = entry::typedText(parser.value(last));
    entry.dayText = pick(entry::dayTexts(), parser.value(day), entry.dayIndex);
    entry.monthText = pick(entry::monthTexts(), parser.value(month), entry.monthIndex);
    int yearIndex = -1;
    entry.yearText = pick(entry::yearTexts(), parser.value(year), yearIndex);
    if (const auto refusal = entry::validate(entry)) {
        QTextStream(stderr) << refusal->message << '\n';
        return kUsage;
    }

    const PersonProfile person{entry.firstName, entry::typedText(parser.value(middle)),
                               entry.lastName,  entry.dayText,
                               entry.monthText, entry.yearText};
    QtCorePlatform platform; // only for the settings the program shares with the desktop windows
    setCorePlatform(&platform);
    const Reading reading = calculate(person, todayDate);
    RenderOptions render;
    render.single = false;
    render.makerSite = makerSite();
    render.notice = [](const QString &message) { QTextStream(stderr) << message << '\n'; };
    render.working = parser.isSet(working);
    StyledText styled;
    PlainText plain;
    ReportTarget &target = formatName == QLatin1String("html") ? static_cast<ReportTarget &>(styled) : plain;
    try {
        renderComprehensive(reading, target, render);
    } catch (const NumerologyError &error) {
        // As the reading form does: the number and description of the error,
        // and no reading.
        QTextStream(stderr) << "velor-reading: error " << error.number() << ": " << error.description() << '\n';
        return kFailed;
    }

    QByteArray bytes;
    if (formatName == QLatin1String("text")) {
        bytes = plain.text().toUtf8();
    } else if (formatName == QLatin1String("html")) {
        bytes = styled.toHtml().toUtf8();
    } else if (formatName == QLatin1String("json")) {
        bytes = QJsonDocument(readingJson(reading, plain.text())).toJson();
    } else {
        QTextDocument document;
        // The font a screenless GUI application lays text out in.
        document.setDefaultFont(QFont(QStringLiteral("Sans Serif"), 9));
        DocumentTarget documentTarget(&document);
        renderComprehensive(reading, documentTarget, render);
        bytes = ReportPdf(document, QStringLiteral("Numerology reading"));
    }
    const QString failure = writeOutput(outputPath, bytes);
    if (!failure.isEmpty()) {
        QTextStream(stderr) << "velor-reading: cannot write '"
                            << (outputPath.isEmpty() ? QStringLiteral("standard output") : outputPath)
                            << "': " << failure << '\n';
        return kFailed;
    }
    return kOk;
}
