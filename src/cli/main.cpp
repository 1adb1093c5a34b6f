// velor-reading: the comprehensive reading of one person, or of every person
// in a CSV file, without a window.
#include "batch.h"
#include "numerology/errors.h"
#include "numerology/reading.h"
#include "pdf_module.h"
#include "platform/escaping.h"
#include "platform/file_writing.h"
#include "platform/language.h"
#include "platform/qt_core_platform.h"
#include "platform/version.h"
#include "reading_input.h"
#include "reading_json.h"
#include "report/compatibility_report.h"
#include "report/forecast_report.h"
#include "report/renderer.h"
#include "report/report_outputs.h"
#include "report/saved_reading.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <functional>
#include <memory>

using namespace velor;

namespace
{

// Exit statuses: kOk on success, kFailed when the drawing module cannot be loaded, a calculation
// throws or the output cannot be written, and kUsage when the command line or its names and dates
// are refused.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// The command's messages and help.
struct Words {
    // The macro gives Words a static tr() that looks up every message under the one context
    // velor::ReadingCommand, so all the command's words share that context in the translations.
    Q_DECLARE_TR_FUNCTIONS(velor::ReadingCommand)
};

// Returns kUsage so that a caller can end main with a single `return usageError(...)`; the reason
// comes first and the pointer to --help follows on its own line.
int usageError(const QString &reason)
{
    writeMessage(Words::tr("velor-reading: %1\nTry 'velor-reading --help'.").arg(reason) + QLatin1Char('\n'));
    return kUsage;
}

// Writes the message of a check made before the application object exists
// (the checks that decide which one to make): one is made for the words of
// the user's language.
void writeEarlyMessage(int &argc, char **argv, const std::function<QString()> &message)
{
    // This application object lives only until the function returns. Both callers return right
    // after this call, so no second application object is made in that run.
    const QCoreApplication app(argc, argv);
    useLanguageArgument(QCoreApplication::arguments());
    installTranslations();
    // The message is given as a function, not as text, so that its tr() runs only now, after the
    // user's translations are installed; text built by the caller would still be in the
    // untranslated words.
    writeMessage(message() + QLatin1Char('\n'));
}

// Writes the output: to standard output for "-" or no path, directly to a
// named pipe or a device, whole or not at all to a regular file. Returns an
// empty text on success, otherwise the reason.
QString writeOutput(OutputFile &out, const QByteArray &bytes)
{
    // Each step runs only when the one before it succeeded, so the first failure is the one
    // reported. Commit comes last, so a failed open or write never replaces a regular file.
    QString failure = out.open();
    if (failure.isEmpty())
        failure = out.write(bytes);
    if (failure.isEmpty())
        failure = out.commit();
    return failure;
}

// Qt's own warnings (a missing runtime folder and the like) are noise for
// the user of a command; the reading's own messages go to standard error
// directly.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Debug, info and warning messages are dropped; only critical and fatal ones are written. main
    // installs this handler only while VELOR_DEBUG is unset or empty.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        writeMessage(message + QLatin1Char('\n'));
}

// The PDF output, loaded only for a PDF.
cli::PdfModule pdfModule;

// The reading in one of the file formats (text, html, json, pdf, or svg for
// the chart alone), from its document, built once. Throws the reading's
// first calculation error before anything is made; a number's message goes
// to notice.
QByteArray readingBytes(const Reading &reading, const QString &formatName, const RenderOptions &render,
                        const std::function<void(const QString &)> &notice)
{
    // For svg no document is built, so the reading's first error is checked and thrown here before
    // the chart is drawn, and no notices are reported. The html branch below asks for the same
    // chart with true instead of false.
    if (formatName == QLatin1String("svg")) {
        if (const auto error = reading.firstError())
            throw *error;
        return pdfModule.writeChart(reading, false);
    }
    // One document serves text, html, json and pdf. Its notices are handed to notice before the
    // format is chosen, so each of those four formats reports them once.
    const ReportDocument document = renderComprehensive(reading, render);
    for (const QString &message : document.notices)
        notice(message);
    if (formatName == QLatin1String("text"))
        return reportText(document).toUtf8();
    // reportHtml is given a function that turns a reading into the chart's SVG, and the bytes are
    // taken as UTF-8 text to be placed in the page.
    if (formatName == QLatin1String("html")) {
        // The chart as inline SVG at the page's top.
        return reportHtml(document, [](const Reading &r) { return QString::fromUtf8(pdfModule.writeChart(r, true)); })
            .toUtf8();
    }
    // The json output holds the reading's own data together with the plain-text rendering of the
    // same document.
    if (formatName == QLatin1String("json"))
        return cli::readingJson(reading, reportText(document));
    // Every format name other than svg, text, html and json reaches the PDF writer.
    return pdfModule.writeReading(document);
}

// A forecast in one of the file formats (text, html, json, pdf). Throws the
// first calculation error of its years before anything is made.
QByteArray forecastBytes(const Forecast &forecast, const QString &formatName, const RenderOptions &render)
{
    // All years are checked before anything is built, so one failing year stops the whole forecast
    // instead of giving a partial one. The error thrown is that of the earliest failing row in the
    // list.
    for (const ForecastYear &row : forecast.years) {
        if (row.error)
            throw *row.error;
    }
    // json is made from the forecast itself, without a document. For that reason main builds the
    // forecast with the working whenever the format is json, whatever --working says.
    if (formatName == QLatin1String("json"))
        return cli::forecastJson(forecast);
    const ReportDocument document = forecastDocument(forecast, render);
    if (formatName == QLatin1String("text"))
        return reportText(document).toUtf8();
    if (formatName == QLatin1String("html"))
        return reportHtml(document).toUtf8();
    // Every name other than json, text and html reaches the PDF writer.
    return pdfModule.writeReading(document);
}

// A month's calendar in one of the file formats: the days as text, html or
// json, or the wall calendar as a PDF.
QByteArray calendarBytes(const Person &person, const cli::CalendarMonth &month, const QDate &today,
                         const QString &formatName, const RenderOptions &render)
{
    // The wall calendar is drawn from the person and the month directly, and today is passed so
    // that it can be marked. No days are computed in this branch.
    if (formatName == QLatin1String("pdf"))
        return pdfModule.writeCalendar(person, month.year, month.month, today);
    if (formatName == QLatin1String("json")) {
        // For json the month's days are computed here and checked in order; the first failing day
        // is thrown before any json is made.
        const QList<CalendarDay> days = calendar(person, month.year, month.month);
        for (const CalendarDay &day : days) {
            if (day.error)
                throw *day.error;
        }
        return cli::calendarJson(person, month.year, month.month, days);
    }
    // text and html come from the month's document, which is built without today's date.
    const ReportDocument document = calendarDocument(person, month.year, month.month, render);
    if (formatName == QLatin1String("text"))
        return reportText(document).toUtf8();
    // Every name that is not pdf, json or text ends up as html.
    return reportHtml(document).toUtf8();
}

// The compatibility reading of two people in one of the same formats (svg:
// the pair chart). Throws the first calculation error of either reading
// before anything is made.
QByteArray compatibilityBytes(const Compatibility &compatibility, const QString &formatName,
                              const RenderOptions &render, const std::function<void(const QString &)> &notice)
{
    // Reading a is checked before reading b, so when both people fail, the first person's error is
    // the one thrown.
    for (const Reading *reading : {&compatibility.a, &compatibility.b}) {
        if (const auto error = reading->firstError())
            throw *error;
    }
    // svg is the pair chart alone. No document is built, so there are no notices for it.
    if (formatName == QLatin1String("svg"))
        return pdfModule.writeCompatibilityChart(compatibility, false);
    const ReportDocument document = compatibilityDocument(compatibility, render);
    for (const QString &message : document.notices)
        notice(message);
    if (formatName == QLatin1String("text"))
        return reportText(document).toUtf8();
    if (formatName == QLatin1String("html")) {
        // The slot for a single reading's chart is left null and the pair chart is given instead.
        // The compatibility document is drawn from the pair, so only the pair's function is
        // supplied.
        return reportHtml(
                   document, nullptr,
                   [](const Compatibility &c) { return QString::fromUtf8(pdfModule.writeCompatibilityChart(c, true)); })
            .toUtf8();
    }
    // As for one reading, json holds the data together with the document's plain text.
    if (formatName == QLatin1String("json"))
        return cli::compatibilityJson(compatibility, reportText(document));
    // Every name other than svg, text, html and json reaches the PDF writer.
    return pdfModule.writeReading(document);
}

// The options of the command; the same set is read twice (see main).
struct Options {
    // Each option's help text is translated when an Options is constructed. main therefore builds
    // one set before the translations are installed and a second set (helpOptions) after, and only
    // the second shows translated help.
    QCommandLineOption first{QStringLiteral("first"), Words::tr("First name."), QStringLiteral("TEXT")};
    QCommandLineOption middle{QStringLiteral("middle"), Words::tr("Middle name."), QStringLiteral("TEXT")};
    QCommandLineOption last{QStringLiteral("last"), Words::tr("Last name."), QStringLiteral("TEXT")};
    QCommandLineOption month{QStringLiteral("month"),
                             Words::tr("Month of birth: its name in any case (July, july) or its number, 1 to 12."),
                             QStringLiteral("MONTH")};
    QCommandLineOption day{QStringLiteral("day"), Words::tr("Day of birth, 1 to 31."), QStringLiteral("N")};
    QCommandLineOption year{QStringLiteral("year"), Words::tr("Year of birth, 1900 to 2050."), QStringLiteral("YYYY")};
    QCommandLineOption today{QStringLiteral("today"), Words::tr("Today's date (default: the system clock)."),
                             QStringLiteral("YYYY-MM-DD")};
    // The default "text" makes parser.value(format) return "text" even when --format is absent.
    // main therefore uses isSet, not the value, to decide whether a batch falls back to jsonl.
    QCommandLineOption format{QStringLiteral("format"),
                              Words::tr("text (default), html, json, pdf or svg (the chart alone); with --batch, "
                                        "jsonl (default) or one file per person in text, html, json, pdf or "
                                        "svg."),
                              QStringLiteral("FORMAT"), QStringLiteral("text")};
    QCommandLineOption output{QStringLiteral("output"),
                              Words::tr("Write to FILE instead of standard output (needed for pdf; - is standard "
                                        "output). A regular file is replaced whole or not at all."),
                              QStringLiteral("FILE")};
    // A flag without a value name: the parser only records whether it was given.
    QCommandLineOption working{QStringLiteral("working"),
                               Words::tr("Add \"How it was calculated\" to every number (text, html, pdf; the "
                                         "json output always carries the working).")};
    QCommandLineOption batch{QStringLiteral("batch"),
                             Words::tr("Read every person in the CSV file FILE (- for standard input), with a "
                                       "header naming the columns first, last, month, day and year, and "
                                       "optionally middle, today and id, in any order."),
                             QStringLiteral("FILE")};
    QCommandLineOption outputDir{QStringLiteral("output-dir"),
                                 Words::tr("With --batch and a format other than jsonl: write one file per "
                                           "person into DIR, named like 0042-SMITH-JOHN.pdf."),
                                 QStringLiteral("DIR")};
    QCommandLineOption force{QStringLiteral("force"),
                             Words::tr("With --output-dir: replace files that are already there.")};
    QCommandLineOption withDocument{QStringLiteral("with-document"),
                                    Words::tr("With --batch and jsonl: add the reading as plain text to every line.")};
    // The value is parsed and clamped in main, not by the parser, so any text is accepted here.
    QCommandLineOption jobs{QStringLiteral("jobs"),
                            Words::tr("With --batch: compute N rows at once (default: one per processor; "
                                      "at most four per processor)."),
                            QStringLiteral("N")};
    QCommandLineOption chart{QStringLiteral("chart"),
                             Words::tr("Write the chart of the reading alone to FILE as SVG (- is standard "
                                       "output), as --format svg --output FILE does; with --batch, one chart per "
                                       "person into the folder FILE, as --format svg --output-dir FILE does. The "
                                       "html and pdf readings open with the chart."),
                             QStringLiteral("FILE")};
    QCommandLineOption forecast{
        QStringLiteral("forecast"),
        Words::tr("Write the forecast of the year YEAR, or of the years FROM to TO (at most 100), in place of the "
                  "reading: each year's Personal Year, Universal Year, Essence, transits and the Pinnacle, "
                  "Challenge and Life Path Period in force. With --batch, for every person."),
        QStringLiteral("YEAR|FROM-TO")};
    QCommandLineOption calendar{QStringLiteral("calendar"),
                                Words::tr("Write the Personal Days of the month YYYY-MM in place of the reading; "
                                          "as pdf, a wall calendar on one page with --today marked."),
                                QStringLiteral("YYYY-MM")};
    QCommandLineOption partnerFirst{QStringLiteral("partner-first"),
                                    Words::tr("The partner's first name: with the other --partner- options, writes "
                                              "the compatibility reading of the two people instead."),
                                    QStringLiteral("TEXT")};
    QCommandLineOption partnerMiddle{QStringLiteral("partner-middle"), Words::tr("The partner's middle name."),
                                     QStringLiteral("TEXT")};
    QCommandLineOption partnerLast{QStringLiteral("partner-last"), Words::tr("The partner's last name."),
                                   QStringLiteral("TEXT")};
    QCommandLineOption partnerMonth{QStringLiteral("partner-month"),
                                    Words::tr("The partner's month of birth, as --month takes it."),
                                    QStringLiteral("MONTH")};
    QCommandLineOption partnerDay{QStringLiteral("partner-day"), Words::tr("The partner's day of birth, 1 to 31."),
                                  QStringLiteral("N")};
    QCommandLineOption partnerYear{QStringLiteral("partner-year"),
                                   Words::tr("The partner's year of birth, 1900 to 2050."), QStringLiteral("YYYY")};
    QCommandLineOption partner{QStringLiteral("partner"),
                               Words::tr("The partner from a saved reading (a .num file), in place of the "
                                         "--partner- options."),
                               QStringLiteral("FILE")};

    // The options that give the partner by name and date.
    QList<const QCommandLineOption *> partnerFields() const
    {
        // The middle name is in this list, so giving --partner-middle alone counts as giving a
        // partner. main's check of missing fields leaves the middle name out and then reports the
        // other five.
        return {&partnerFirst, &partnerMiddle, &partnerLast, &partnerMonth, &partnerDay, &partnerYear};
    }

    // The options are added as copies, so the same Options can fill both of main's parsers. The
    // language option comes from elsewhere and is added on its own.
    void addTo(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(Words::tr(
            "Writes the comprehensive numerology reading of one person, as the reading form's Comprehensive Reading "
            "button does, or of every person in a CSV file (--batch); or, with --forecast, the years ahead, and with "
            "--calendar, a month's Personal Days. Names are taken as if typed into the entry form. With a partner "
            "(the --partner- options, or --partner FILE), writes the compatibility reading of the two people "
            "instead: their numbers side by side, how each pair meets and why, and the pair chart."));
        parser.addHelpOption();
        parser.addVersionOption();
        // The order here only shapes the help listing. The structured binding in main depends on
        // the order in which the members are declared.
        parser.addOptions({first,        middle,     last,        month,    day,          year,          today,
                           format,       output,     working,     batch,    outputDir,    force,         withDocument,
                           jobs,         chart,      forecast,    calendar, partnerFirst, partnerMiddle, partnerLast,
                           partnerMonth, partnerDay, partnerYear, partner});
        parser.addOption(languageOption());
    }
};

// The command line as it is given, read before the application object
// exists: every byte of an argument is one character (Latin-1), so that a
// value's bytes are at hand as they were typed.
struct RawArguments {
    // This parser never stops the program: parse() neither exits on --help nor reports its errors,
    // so a bad command line is refused later, by main's second parse.
    QCommandLineParser parser;

    RawArguments(const Options &options, int argc, char *argv[])
    {
        QStringList arguments;
        // fromLatin1 maps each byte to one character, so toLatin1 in nameNotUtf8 gets back exactly
        // the bytes that were typed.
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLatin1(argv[i]));
        options.addTo(parser);
        // The result is not looked at here. Unknown options still leave the known ones readable,
        // and the real refusal comes after the application exists.
        parser.parse(arguments);
    }

    // Whether the command draws (a PDF, an HTML page with the chart, the
    // chart): only drawing needs the fonts and painting of a GUI
    // application, and the module that holds them.
    bool needsDrawing(const Options &options) const
    {
        // An unset --format reads as its default "text", so a plain reading needs no drawing. html
        // counts as drawing because its page opens with the chart.
        return QStringList{"pdf", "html", "svg"}.contains(parser.value(options.format)) || parser.isSet(options.chart);
    }

    // The first name option whose value is not UTF-8 text, as a batch
    // refuses such a field; empty when there is none.
    QString nameNotUtf8(const Options &options) const
    {
        // The six name options are checked in this order, and the first one that fails is named by
        // its first name. For example, a bad --partner-last returns "partner-last", which main
        // writes as --partner-last.
        for (const QCommandLineOption *option : {&options.first, &options.middle, &options.last, &options.partnerFirst,
                                                 &options.partnerMiddle, &options.partnerLast}) {
            QString text;
            // Only options that were given are tested. textFromUtf8 reports whether the bytes are
            // UTF-8; the text it fills is not used.
            if (parser.isSet(*option) && !cli::textFromUtf8(parser.value(*option).toLatin1(), text))
                return option->names().constFirst();
        }
        return {};
    }
};

// The options of the command line that ask for help: --help and --help-all
// (which Qt's help option adds) both show the help.
bool asksForHelp(const QCommandLineParser &parser)
{
    // The check is by name, so it works on both the raw parser and main's parser, which each add
    // Qt's help option.
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
}

// The most rows a batch computes at once: more threads than the processors
// can run only take memory.
int jobsLimit()
{
    // For example, 8 ideal threads give a limit of 32 rows. std::max keeps the limit at 4 or more
    // when the thread count is reported as less than one.
    return 4 * std::max(1, QThread::idealThreadCount());
}

} // namespace

int main(int argc, char *argv[])
{
    // With VELOR_DEBUG set to any non-empty value, Qt's handler stays and all its messages appear.
    if (qEnvironmentVariableIsEmpty("VELOR_DEBUG"))
        qInstallMessageHandler(quietMessages);
    const Options options;
    // The first parse comes before any application object because which one to make depends on the
    // options: a plain core application, or the drawing module's application.
    const RawArguments raw(options, argc, argv);
    // The name check runs before the application exists, on the bytes as typed. A help request is
    // let through, so --help still works with a badly encoded name.
    if (const QString option = raw.nameNotUtf8(options); !option.isEmpty() && !asksForHelp(raw.parser)) {
        writeEarlyMessage(argc, argv, [&] { return Words::tr("velor-reading: --%1 is not UTF-8 text").arg(option); });
        return kUsage;
    }
    std::unique_ptr<QCoreApplication> app;
    // The drawing module is loaded only when drawing is needed and help was not asked for. A
    // missing module therefore never stops --help or a text or json reading.
    if (raw.needsDrawing(options) && !asksForHelp(raw.parser)) {
        if (const QString failure = cli::loadPdfModule(pdfModule); !failure.isEmpty()) {
            writeEarlyMessage(argc, argv, [&] {
                return Words::tr("velor-reading: cannot draw (a PDF, an HTML page, a chart): %1").arg(failure);
            });
            return kFailed;
        }
        // app takes ownership of the object the module makes; it is destroyed when main returns.
        app.reset(pdfModule.makeApplication(argc, argv));
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("velor-reading"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
    // The words of the language --language or else LANG (and LANGUAGE,
    // LC_ALL, LC_MESSAGES) names, where the program has them; the options
    // again, with their help in those words.
    const std::optional<QString> unknownLanguage = useLanguageArgument(QCoreApplication::arguments());
    installTranslations();
    // This second set of options is built after installTranslations, so its help text is in the
    // chosen language. It is the set used from here on.
    const Options helpOptions;

    QCommandLineParser parser;
    helpOptions.addTo(parser);
    // The binding takes Options' members in their declared order, so a member added, removed or
    // moved there changes what each name here refers to.
    const auto &[first, middle, last, month, day, year, today, format, output, working, batch, outputDir, force,
                 withDocument, jobs, chart, forecastOption, calendarOption, partnerFirst, partnerMiddle, partnerLast,
                 partnerMonth, partnerDay, partnerYear, partner] = helpOptions;

    // The arguments come from the application object, not from raw argv, and parse errors such as
    // unknown options are reported now.
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (unknownLanguage)
        return usageError(languageRefusal(*unknownLanguage));
    // Help is answered before --version and before any other check, so it shows even alongside
    // options that would be refused.
    if (asksForHelp(parser)) {
        QTextStream(stdout) << parser.helpText();
        return kOk;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << "velor-reading " << QCoreApplication::applicationVersion() << '\n';
        return kOk;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(Words::tr("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));
    const bool isBatch = parser.isSet(batch);
    // --chart already decides the format and the destination, so giving it together with --format,
    // --output or (with --batch) --output-dir is refused rather than one silently winning.
    if (parser.isSet(chart) && (parser.isSet(format) || parser.isSet(output) || (isBatch && parser.isSet(outputDir))))
        return usageError(isBatch ? Words::tr("with --batch, --chart DIR writes the charts alone into DIR: leave "
                                              "out --format, --output and --output-dir")
                                  : Words::tr("--chart writes the chart alone: leave out --format and --output"));
    // An explicit --format wins. Otherwise a single reading takes the option's default "text" and
    // a batch takes "jsonl". For example, --batch people.csv alone gives jsonl, and --first Ann
    // ... alone gives text.
    QString formatName = parser.isSet(format) || !isBatch ? parser.value(format) : QStringLiteral("jsonl");
    const QStringList formats = isBatch ? QStringList{"jsonl", "text", "html", "json", "pdf", "svg"}
                                        : QStringList{"text", "html", "json", "pdf", "svg"};
    if (!formats.contains(formatName))
        return usageError(Words::tr("unknown format '%1' (%2)").arg(formatName, formats.join(QStringLiteral(", "))));
    QString outputPath = parser.value(output);
    QString outputDirPath = parser.value(outputDir);
    // --chart becomes svg, and its FILE becomes the output path for one person or the output
    // folder for a batch. The check above guarantees those values were not also given.
    if (parser.isSet(chart)) {
        formatName = QStringLiteral("svg");
        (isBatch ? outputDirPath : outputPath) = parser.value(chart);
    }
    if (!isBatch) {
        // Options that only mean something for a batch are refused for a single reading, and each
        // is named as given.
        for (const QCommandLineOption *option : {&outputDir, &force, &withDocument, &jobs}) {
            if (parser.isSet(*option))
                return usageError(Words::tr("--%1 goes with --batch").arg(option->names().constFirst()));
        }
    }
    // A forecast or a calendar in place of the reading.
    const bool isForecast = parser.isSet(forecastOption);
    const bool isCalendar = parser.isSet(calendarOption);
    cli::YearRange forecastYears;
    cli::CalendarMonth calendarMonth;
    // A forecast may run for a batch, but a calendar may not. Neither can be svg, and --chart is
    // refused first with its own message.
    if (isForecast || isCalendar) {
        const QString asked = isForecast ? QStringLiteral("forecast") : QStringLiteral("calendar");
        if (isForecast && isCalendar)
            return usageError(Words::tr("--forecast and --calendar do not go together: ask for one of them"));
        if (isCalendar && isBatch)
            return usageError(Words::tr("--calendar does not go with --batch"));
        if (parser.isSet(chart))
            return usageError(Words::tr("--chart draws the reading's chart: it does not go with --%1").arg(asked));
        if (formatName == QLatin1String("svg"))
            return usageError(Words::tr("--%1 is written as text, html, json or pdf, not svg").arg(asked));
        if (isForecast) {
            // The text is checked by forecastYearsFrom, which returns either the year range or a
            // refusal to report as it is.
            const auto years = cli::forecastYearsFrom(parser.value(forecastOption));
            if (const QString *refusal = std::get_if<QString>(&years))
                return usageError(*refusal);
            forecastYears = std::get<cli::YearRange>(years);
        } else {
            const auto checkedMonth = cli::calendarMonthFrom(parser.value(calendarOption));
            if (const QString *refusal = std::get_if<QString>(&checkedMonth))
                return usageError(*refusal);
            calendarMonth = std::get<cli::CalendarMonth>(checkedMonth);
        }
    }
    // Only an empty path is refused. "-" passes this check, so a pdf can be sent to standard
    // output that way. A batch pdf goes to --output-dir and is checked below.
    if (formatName == QLatin1String("pdf") && !isBatch && outputPath.isEmpty())
        return usageError(Words::tr("the pdf format needs --output FILE"));
    // This date serves every later step: the reading, the compatibility, the calendar's marked day
    // and every batch row.
    QDate todayDate = QDate::currentDate();
    if (parser.isSet(today)) {
        const auto date = cli::dateFromText(parser.value(today));
        if (!date)
            return usageError(Words::tr("--today takes a date as YYYY-MM-DD, not '%1'").arg(parser.value(today)));
        todayDate = *date;
    }

    // platform lives in main's frame and its address is handed to setCorePlatform, so it stays in
    // place until main returns.
    QtCorePlatform platform; // only for the settings the program shares with the desktop windows
    setCorePlatform(&platform);
    RenderOptions render;
    // The same render options serve the single reading and, through batchOptions, every row of a
    // batch.
    render.makerSite = creditName();
    render.working = parser.isSet(working);

    if (isBatch) {
        // Every person and partner option is refused in a batch, the saved-reading --partner
        // included, because each row gives its own people.
        for (const QCommandLineOption *option :
             {&first, &middle, &last, &month, &day, &year, &partnerFirst, &partnerMiddle, &partnerLast, &partnerMonth,
              &partnerDay, &partnerYear, &partner}) {
            if (parser.isSet(*option))
                return usageError(Words::tr("--%1 does not go with --batch (the CSV file names the people, and "
                                            "its partner_ columns the partners)")
                                      .arg(option->names().constFirst()));
        }
        cli::BatchOptions batchOptions;
        batchOptions.input = parser.value(batch);
        batchOptions.format = formatName;
        const bool jsonl = formatName == QLatin1String("jsonl");
        // jsonl is one stream: standard output, or --output. Every other batch format is one file
        // per person and needs --output-dir instead.
        if (jsonl && parser.isSet(outputDir))
            return usageError(Words::tr("jsonl goes to standard output or --output FILE, not --output-dir"));
        if (!jsonl && outputDirPath.isEmpty())
            return usageError(
                Words::tr("--batch writes %1 as one file per person: it needs --output-dir DIR").arg(formatName));
        if (!jsonl && parser.isSet(output))
            return usageError(Words::tr("--batch writes %1 into --output-dir, not --output").arg(formatName));
        if (parser.isSet(force) && jsonl)
            return usageError(Words::tr("--force goes with --output-dir"));
        if (parser.isSet(withDocument) && !jsonl)
            return usageError(Words::tr("--with-document goes with the jsonl format"));
        batchOptions.output = outputPath;
        batchOptions.outputDir = outputDirPath;
        batchOptions.force = parser.isSet(force);
        batchOptions.withDocument = parser.isSet(withDocument);
        batchOptions.today = todayDate;
        // By default a batch uses one job per ideal thread. An explicit --jobs must be a whole
        // number of at least 1 and is capped at jobsLimit. For example, with 8 processors --jobs
        // 100 runs 32 rows at once and writes a notice, while --jobs 0 is refused.
        batchOptions.jobs = QThread::idealThreadCount();
        if (parser.isSet(jobs)) {
            bool ok = false;
            const qlonglong asked = parser.value(jobs).toLongLong(&ok);
            if (!ok || asked < 1)
                return usageError(
                    Words::tr("--jobs takes a number of rows, 1 or more, not '%1'").arg(parser.value(jobs)));
            batchOptions.jobs = int(std::min<qlonglong>(asked, jobsLimit()));
            if (asked > jobsLimit())
                writeMessage(Words::tr("velor-reading: --jobs %1 is more than %n processor(s) can use: %2 rows are "
                                       "computed at once",
                                       nullptr, QThread::idealThreadCount())
                                 .arg(asked)
                                 .arg(jobsLimit()) +
                             QLatin1Char('\n'));
        }
        batchOptions.render = render;
        // The batch is given the same functions that make a single output, so each row's bytes are
        // made exactly as for one person.
        batchOptions.writeReading = readingBytes;
        // The year range is set only for --forecast; whether a row is a forecast is told by this
        // field, not by writeForecast, which is always set.
        if (isForecast)
            batchOptions.forecastYears = std::pair(forecastYears.from, forecastYears.to);
        batchOptions.writeForecast = forecastBytes;
        batchOptions.writeCompatibility = compatibilityBytes;
        // The batch's own result becomes the exit status.
        return cli::runBatch(batchOptions);
    }

    // personFrom either checks the six fields as the entry form takes them or returns a refusal.
    // That refusal is written as it stands, without the usage hint, and ends with kUsage.
    const auto checked = cli::personFrom({parser.value(first), parser.value(middle), parser.value(last),
                                          parser.value(month), parser.value(day), parser.value(year)});
    if (const QString *refusal = std::get_if<QString>(&checked)) {
        writeMessage(*refusal + QLatin1Char('\n'));
        return kUsage;
    }
    const Person &person = std::get<Person>(checked);

    // The partner, when one is given: by the options, all but the middle
    // name needed, or from a saved reading; never both ways at once.
    bool partnerGiven = false;
    // A partner counts as given when any one of the six --partner- name and date options is set.
    for (const QCommandLineOption *option : helpOptions.partnerFields())
        partnerGiven = partnerGiven || parser.isSet(*option);
    if (partnerGiven && parser.isSet(partner))
        return usageError(
            Words::tr("give the partner either with --partner FILE or with the --partner- options, not both"));
    std::optional<Person> partnerPerson;
    if (partnerGiven) {
        QStringList missing;
        for (const QCommandLineOption *option :
             {&partnerFirst, &partnerLast, &partnerMonth, &partnerDay, &partnerYear}) {
            if (!parser.isSet(*option))
                missing << QStringLiteral("--") + option->names().constFirst();
        }
        // For example, --partner-first Ann --partner-last Lee alone reports "--partner-month,
        // --partner-day, --partner-year" missing.
        if (!missing.isEmpty())
            //: %1 the options missing, separated by commas ("--partner-day, --partner-year")
            return usageError(
                Words::tr("the partner is given only in part: %1 missing").arg(missing.join(QStringLiteral(", "))));
        const auto partnerChecked =
            cli::personFrom({parser.value(partnerFirst), parser.value(partnerMiddle), parser.value(partnerLast),
                             parser.value(partnerMonth), parser.value(partnerDay), parser.value(partnerYear)});
        if (const QString *refusal = std::get_if<QString>(&partnerChecked)) {
            writeMessage(Words::tr("velor-reading: the partner: %1").arg(*refusal) + QLatin1Char('\n'));
            return kUsage;
        }
        partnerPerson = std::get<Person>(partnerChecked);
    } else if (parser.isSet(partner)) {
        const QString path = parser.value(partner);
        QFile file(path);
        // The file is opened only to tell apart a missing file, an unreadable one and a path that
        // is not a file, such as a folder. It is closed again before ReadSavedReading reads it by
        // its path.
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
            const QString reason = !QFileInfo::exists(path)   ? Words::tr("There is no such file.")
                                   : QFileInfo(path).isFile() ? asSentence(file.errorString())
                                                              : Words::tr("It is not a file.");
            writeMessage(
                Words::tr("velor-reading: cannot read the partner's saved reading '%1': %2").arg(path, reason) +
                QLatin1Char('\n'));
            return kUsage;
        }
        file.close();
        const std::optional<QStringList> fields = ReadSavedReading(path);
        // The saved reading's first six fields are taken as first, middle, last, month, day and
        // year, and are checked like typed options. With no fields, or fewer than six, the file is
        // refused as not a saved reading.
        const auto partnerChecked = fields && fields->size() >= 6
                                        ? cli::personFrom({fields->at(0), fields->at(1), fields->at(2), fields->at(3),
                                                           fields->at(4), fields->at(5)})
                                        : std::variant<Person, QString>(Words::tr("It is not a saved reading."));
        if (const QString *refusal = std::get_if<QString>(&partnerChecked)) {
            writeMessage(
                Words::tr("velor-reading: '%1' is not a saved reading that can be opened: %2").arg(path, *refusal) +
                QLatin1Char('\n'));
            return kUsage;
        }
        partnerPerson = std::get<Person>(partnerChecked);
    }

    // This conflict is checked only after the partner is read, so a bad partner file is reported
    // before the fact that a partner does not go with a forecast or calendar.
    if (partnerPerson && (isForecast || isCalendar))
        return usageError(Words::tr("--%1 is of one person: it does not go with a partner")
                              .arg(isForecast ? QStringLiteral("forecast") : QStringLiteral("calendar")));

    QByteArray bytes;
    // Only calculation errors are caught here. The output is opened only after the bytes are made,
    // so a failed calculation leaves an existing output file untouched.
    try {
        const auto notice = [](const QString &message) { writeMessage(message + QLatin1Char('\n')); };
        if (isForecast) {
            // The json output always carries the working.
            const bool withWorking = render.working || formatName == QLatin1String("json");
            bytes =
                forecastBytes(forecast(person, forecastYears.from, forecastYears.to, withWorking), formatName, render);
        } else if (isCalendar) {
            bytes = calendarBytes(person, calendarMonth, todayDate, formatName, render);
        } else if (partnerPerson) {
            bytes = compatibilityBytes(compare(person, *partnerPerson, todayDate), formatName, render, notice);
        } else {
            bytes = readingBytes(calculate(person, todayDate), formatName, render, notice);
        }
    } catch (const NumerologyError &error) {
        // As the reading form does: the number and description of the error,
        // and no reading.
        writeMessage(Words::tr("velor-reading: error %1: %2").arg(error.number()).arg(error.description()) +
                     QLatin1Char('\n'));
        return kFailed;
    }
    // An empty path, when --output was not given, writes to standard output, as does "-".
    OutputFile out(outputPath);
    if (const QString failure = writeOutput(out, bytes); !failure.isEmpty()) {
        writeMessage(Words::tr("velor-reading: cannot write '%1': %2").arg(out.name(), failure) + QLatin1Char('\n'));
        return kFailed;
    }
    return kOk;
}
