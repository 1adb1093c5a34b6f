#include "batch.h"

#include "csv.h"
#include "numerology/errors.h"
#include "numerology/trim.h"
#include "platform/escaping.h"
#include "platform/file_writing.h"
#include "reading_input.h"
#include "reading_json.h"
#include "report/compatibility_report.h"
#include "report/forecast_report.h"
#include "report/report_outputs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace velor::cli
{

namespace
{

constexpr int kAllRead = 0;
constexpr int kSomeRefused = 1;
constexpr int kUnreadable = 2;

// The batch's messages.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(velor::Batch)
};

// Qt's plurals count in int. A count of rows beyond it (over two thousand
// million) takes the form of a number with the same last six digits, all
// that the plural rules of any language look at, and is written in whole.
int pluralCount(qint64 rows)
{
    return rows <= INT_MAX ? int(rows) : int(1000000000 + rows % 1000000);
}

QString wholeCount(QString text, qint64 rows)
{
    if (rows > INT_MAX)
        text.replace(QString::number(pluralCount(rows)), QString::number(rows));
    return text;
}

QString lineMessage(qint64 line, const QString &message)
{
    return Words::tr("velor-reading: line %1: %2").arg(line).arg(message) + QLatin1Char('\n');
}

QString systemReason(int code)
{
    return asSentence(QString::fromLocal8Bit(std::strerror(code)));
}

// Where the header puts each column the batch reads.
struct Columns {
    enum {
        First,
        Middle,
        Last,
        Month,
        Day,
        Year,
        Today,
        Id,
        PartnerFirst,
        PartnerMiddle,
        PartnerLast,
        PartnerMonth,
        PartnerDay,
        PartnerYear,
        Count
    };
    std::array<qsizetype, Count> at{};
    qsizetype fields = 0;
};
const char *const kColumnNames[Columns::Count] = {
    "first", "middle",        "last",           "month",        "day",           "year",        "today",
    "id",    "partner_first", "partner_middle", "partner_last", "partner_month", "partner_day", "partner_year"};

// Reads the header; returns why it cannot be used, or an empty text.
QString readHeader(const CsvRecord &header, Columns &columns)
{
    columns.at.fill(-1);
    columns.fields = header.size();
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString name = QString::fromUtf8(header.field(i)).trimmed().toLower();
        for (int c = 0; c < Columns::Count; ++c) {
            if (name != QLatin1String(kColumnNames[c]))
                continue;
            if (columns.at[c] >= 0)
                return Words::tr("the header names the column '%1' twice").arg(name);
            columns.at[c] = i;
        }
    }
    QStringList missing;
    for (const int c : {Columns::First, Columns::Last, Columns::Month, Columns::Day, Columns::Year}) {
        if (columns.at[c] < 0)
            missing.append(QLatin1Char('\'') + QLatin1String(kColumnNames[c]) + QLatin1Char('\''));
    }
    if (!missing.isEmpty())
        return Words::tr("the header has no column %1 (the columns are first, middle, last, month, day, year, "
                         "today and id, in any order; middle, today and id may be left out; partner_first, "
                         "partner_middle, partner_last, partner_month, partner_day and partner_year make a row a "
                         "pair)")
            .arg(missing.join(QStringLiteral(", ")));
    return {};
}

// A name as part of a file name: spaces at its ends dropped, characters
// that hide or act, are unsafe in a file name or awkward in a shell,
// replaced by "_", and cut to at most 80 characters and maxBytes bytes of
// UTF-8, never inside a character.
QString fileNamePart(const QString &name, qsizetype maxBytes)
{
    const QString trimmed = TrimSpaces(name);
    QString part;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < trimmed.size() && part.size() < 80;) {
        const bool pair = trimmed[i].isHighSurrogate() && i + 1 < trimmed.size() && trimmed[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(trimmed[i], trimmed[i + 1]) : trimmed[i].unicode();
        const bool unsafe = isHiddenOrControl(c) || QChar::isSpace(c) ||
                            (c < 0x80 && std::strchr("/\\:*?\"<>|$`;&()[]{}!#~%", int(c)) != nullptr);
        const int units = pair ? 2 : 1;
        const int size = unsafe || c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (bytes + size > maxBytes || part.size() + units > 80)
            break;
        if (unsafe)
            part += QLatin1Char('_');
        else
            part += trimmed.mid(i, units);
        bytes += size;
        i += units;
    }
    return part;
}

QString extensionOf(const QString &format)
{
    return format == QLatin1String("text") ? QStringLiteral("txt") : format;
}

// Rows handed to a worker together, with what they gave.
struct Chunk {
    std::vector<CsvRecord> records;
    int count = 0;
    QByteArray output;   // jsonl lines
    QString messages;    // for standard error, in the rows' order
    qsizetype input = 0; // bytes of the records
    qint64 read = 0;
    qint64 refused = 0;
    QString fatal;      // an output that failed: the batch stops
    QFuture<void> work; // the processing of the records, once handed in

    void reset()
    {
        count = 0;
        input = 0;
        // What a long row or a long document took is given back.
        constexpr qsizetype kKept = qsizetype(64) << 10;
        for (CsvRecord &record : records) {
            if (record.bytes.capacity() > kKept)
                record = CsvRecord();
        }
        if (output.capacity() > kKept * 64)
            output = QByteArray();
        output.resize(0);
        messages.clear();
        read = refused = 0;
        fatal.clear();
        work = QFuture<void>();
    }
};

// The work on the rows; process() may run on several threads at once.
class Rows
{
public:
    Rows(const BatchOptions &options, const Columns &columns)
        : m_options(options), m_columns(columns), m_jsonl(options.format == QLatin1String("jsonl")),
          m_withWorking(m_jsonl || options.format == QLatin1String("json") || options.render.working),
          m_folder(options.outputDir), m_extension(extensionOf(options.format)), m_nameMax(nameMaxOf(options.outputDir))
    {
    }

    void process(Chunk &chunk)
    {
        for (int i = 0; i < chunk.count && !stopped(); ++i)
            processRow(chunk.records[size_t(i)], chunk);
    }

    void stop() { m_stop.store(true, std::memory_order_relaxed); }
    bool stopped() const { return m_stop.load(std::memory_order_relaxed); }

private:
    void processRow(const CsvRecord &record, Chunk &chunk)
    {
        auto refuse = [&](const QString &message) {
            chunk.messages += lineMessage(record.line, message);
            ++chunk.refused;
        };
        if (!record.error.isEmpty())
            return refuse(record.error);
        if (record.size() != m_columns.fields)
            return refuse(Words::tr("the row has %n field(s) where the header has %1", nullptr, int(record.size()))
                              .arg(m_columns.fields));
        std::array<QString, Columns::Count> texts;
        for (int c = 0; c < Columns::Count; ++c) {
            const qsizetype at = m_columns.at[c];
            if (at >= 0 && !textFromUtf8(record.field(at), texts[c]))
                return refuse(Words::tr("field %1 is not UTF-8 text").arg(at + 1));
        }
        const auto checked = personFrom({texts[Columns::First], texts[Columns::Middle], texts[Columns::Last],
                                         texts[Columns::Month], texts[Columns::Day], texts[Columns::Year]});
        if (const QString *refusal = std::get_if<QString>(&checked))
            return refuse(*refusal);
        const Person &person = std::get<Person>(checked);
        QDate today = m_options.today;
        if (const QString &text = texts[Columns::Today]; !text.isEmpty()) {
            const auto date = dateFromText(text);
            if (!date)
                return refuse(Words::tr("the today column takes a date as YYYY-MM-DD, not '%1'").arg(text));
            today = *date;
        }

        // A row whose partner columns hold anything is a pair.
        bool pair = false;
        for (int c = Columns::PartnerFirst; c <= Columns::PartnerYear; ++c)
            pair = pair || !texts[c].trimmed().isEmpty();
        if (pair && m_options.forecastYears)
            //: A row of a batch with partner columns, when --forecast is given
            return refuse(Words::tr("a forecast is of one person: leave the partner columns empty"));
        if (m_options.forecastYears)
            return processForecast(record, texts[Columns::Id], person, chunk);
        if (pair) {
            const auto partner =
                personFrom({texts[Columns::PartnerFirst], texts[Columns::PartnerMiddle], texts[Columns::PartnerLast],
                            texts[Columns::PartnerMonth], texts[Columns::PartnerDay], texts[Columns::PartnerYear]});
            if (const QString *refusal = std::get_if<QString>(&partner))
                //: A row of a batch whose partner columns are refused; %1 the reason
                return refuse(Words::tr("the partner: %1").arg(*refusal));
            return processPair(record, chunk, texts, person, std::get<Person>(partner), today);
        }

        const Reading reading = calculate(person, today, m_withWorking);
        if (const auto error = reading.firstError())
            return refuse(Words::tr("error %1: %2").arg(error->number()).arg(error->description()));
        const auto notice = [&](const QString &message) { chunk.messages += lineMessage(record.line, message); };

        if (m_jsonl) {
            const QString &id = texts[Columns::Id];
            std::optional<QString> document;
            if (m_options.withDocument) {
                const ReportDocument report = renderComprehensive(reading, m_options.render);
                for (const QString &message : report.notices)
                    notice(message);
                document = reportText(report);
            }
            appendReadingLine(chunk.output, record.line, id.isEmpty() ? nullptr : &id, reading,
                              document ? &*document : nullptr);
            ++chunk.read;
            return;
        }

        QByteArray bytes;
        try {
            bytes = m_options.writeReading(reading, m_options.format, m_options.render, notice);
        } catch (const NumerologyError &error) {
            return refuse(Words::tr("error %1: %2").arg(error.number()).arg(error.description()));
        }
        writeFile(record, person, bytes, chunk);
    }

    // A row's forecast, in place of its reading: a line of its own, or a
    // file.
    void processForecast(const CsvRecord &record, const QString &id, const Person &person, Chunk &chunk)
    {
        const auto &[from, to] = *m_options.forecastYears;
        const Forecast result = forecast(person, from, to, m_withWorking);
        for (const ForecastYear &row : result.years) {
            if (row.error) {
                chunk.messages += lineMessage(
                    record.line, Words::tr("error %1: %2").arg(row.error->number()).arg(row.error->description()));
                ++chunk.refused;
                return;
            }
        }
        if (m_jsonl) {
            std::optional<QString> document;
            if (m_options.withDocument)
                document = reportText(forecastDocument(result, m_options.render));
            appendForecastLine(chunk.output, record.line, id.isEmpty() ? nullptr : &id, result,
                               document ? &*document : nullptr);
            ++chunk.read;
            return;
        }
        writeFile(record, person, m_options.writeForecast(result, m_options.format, m_options.render), chunk);
    }

    // Writes a row's file into the folder, named after the row and the
    // person.
    void writeFile(const CsvRecord &record, const Person &person, const QByteArray &bytes, Chunk &chunk)
    {
        // The names share what the file system allows a file name beside
        // the line number, the dashes and the extension.
        const QString number = QString::number(record.line).rightJustified(4, QLatin1Char('0'));
        const qsizetype room = m_nameMax - number.size() - m_extension.size() - 3;
        const QString name = number + QLatin1Char('-') + fileNamePart(person.lastName(), room / 2) + QLatin1Char('-') +
                             fileNamePart(person.firstName(), room / 2) + QLatin1Char('.') + m_extension;
        writeFile(record, chunk, name, bytes);
    }

    void processPair(const CsvRecord &record, Chunk &chunk, const std::array<QString, Columns::Count> &texts,
                     const Person &person, const Person &partner, const QDate &today)
    {
        auto refuse = [&](const QString &message) {
            chunk.messages += lineMessage(record.line, message);
            ++chunk.refused;
        };
        const Compatibility compatibility =
            compare(calculate(person, today, m_withWorking), calculate(partner, today, m_withWorking));
        for (const Reading *reading : {&compatibility.a, &compatibility.b}) {
            if (const auto error = reading->firstError())
                return refuse(Words::tr("error %1: %2").arg(error->number()).arg(error->description()));
        }
        const auto notice = [&](const QString &message) { chunk.messages += lineMessage(record.line, message); };
        if (m_jsonl) {
            const QString &id = texts[Columns::Id];
            std::optional<QString> document;
            if (m_options.withDocument)
                document = reportText(compatibilityDocument(compatibility, m_options.render));
            appendCompatibilityLine(chunk.output, record.line, id.isEmpty() ? nullptr : &id, compatibility,
                                    document ? &*document : nullptr);
            ++chunk.read;
            return;
        }
        QByteArray bytes;
        try {
            bytes = m_options.writeCompatibility(compatibility, m_options.format, m_options.render, notice);
        } catch (const NumerologyError &error) {
            return refuse(Words::tr("error %1: %2").arg(error.number()).arg(error.description()));
        }
        // Both people's names, as a single reading's file has one person's.
        const QString number = QString::number(record.line).rightJustified(4, QLatin1Char('0'));
        const qsizetype room = m_nameMax - number.size() - m_extension.size() - 8;
        const QString name = number + QLatin1Char('-') + fileNamePart(person.lastName(), room / 4) + QLatin1Char('-') +
                             fileNamePart(person.firstName(), room / 4) + QStringLiteral("-and-") +
                             fileNamePart(partner.lastName(), room / 4) + QLatin1Char('-') +
                             fileNamePart(partner.firstName(), room / 4) + QLatin1Char('.') + m_extension;
        writeFile(record, chunk, name, bytes);
    }

    // Writes a row's file into the folder, and counts it.
    void writeFile(const CsvRecord &record, Chunk &chunk, const QString &name, const QByteArray &bytes)
    {
        auto refuse = [&](const QString &message) {
            chunk.messages += lineMessage(record.line, message);
            ++chunk.refused;
        };
        const QString path = m_folder.filePath(name);
        NewFileFailure failed = NewFileFailure::None;
        const QString failure = WriteNewFile(path, bytes, m_options.force, &failed);
        switch (failed) {
        case NewFileFailure::None:
            ++chunk.read;
            break;
        case NewFileFailure::Exists:
            refuse(Words::tr("'%1' already exists (--force replaces it)").arg(path));
            break;
        case NewFileFailure::ThisFile:
            refuse(Words::tr("cannot write '%1': %2").arg(path, failure));
            break;
        case NewFileFailure::AnyFile:
            // A full disk, a folder gone: every later row would fail the
            // same way.
            ++chunk.refused;
            chunk.fatal = lineMessage(record.line, Words::tr("cannot write '%1': %2").arg(path, failure));
            stop();
            break;
        }
    }

    // The longest file name the folder takes, in bytes.
    static qsizetype nameMaxOf(const QString &folder)
    {
        const long max = folder.isEmpty() ? -1 : ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
        return max > 0 ? qsizetype(std::min(max, 255L)) : 255;
    }

    const BatchOptions &m_options;
    const Columns m_columns;
    const bool m_jsonl;
    const bool m_withWorking;
    const QDir m_folder;
    const QString m_extension;
    const qsizetype m_nameMax;
    std::atomic<bool> m_stop{false};
};

// Processes chunks on a pool of threads; the chunks come back done in any
// order, and the batch takes them in input order. Without threads, a chunk
// is processed as it is handed in.
class Workers
{
public:
    Workers(int threads, Rows &rows) : m_rows(rows), m_inline(threads <= 1) { m_pool.setMaxThreadCount(threads); }
    ~Workers() { m_pool.waitForDone(); }

    void submit(Chunk *chunk)
    {
        if (m_inline) {
            m_rows.process(*chunk);
            chunk->work = QtFuture::makeReadyFuture();
            return;
        }
        chunk->work = QtConcurrent::run(&m_pool, [this, chunk] { m_rows.process(*chunk); });
    }
    static bool isDone(const Chunk *chunk) { return chunk->work.isFinished(); }
    static void waitFor(Chunk *chunk) { chunk->work.waitForFinished(); }

private:
    Rows &m_rows;
    const bool m_inline;
    QThreadPool m_pool;
};

// A line on a terminal that says how far the batch is: rows done, the rate,
// and, for a file, the time left. Nothing when standard error is no
// terminal.
class Progress
{
public:
    explicit Progress(int inputFd) : m_shown(isTerminal(STDERR_FILENO))
    {
        struct stat status {
        };
        if (::fstat(inputFd, &status) == 0 && S_ISREG(status.st_mode))
            m_total = status.st_size;
        m_clock.start();
    }
    ~Progress() { clear(); }

    void update(qint64 rows, qint64 bytesRead)
    {
        const qint64 now = m_clock.elapsed();
        if (!m_shown || now < 500 || now - m_last < 200)
            return;
        m_last = now;
        const QString rate = QString::number(qRound64(rows * 1000.0 / now));
        QString text = wholeCount(Words::tr("%n row(s), %1 rows/s", nullptr, pluralCount(rows)), rows).arg(rate);
        if (m_total > 0 && bytesRead > 0 && bytesRead < m_total) {
            const qint64 left = now * (m_total - bytesRead) / bytesRead / 1000;
            const QString time = left >= 3600
                                     ? QStringLiteral("%1:%2:%3")
                                           .arg(left / 3600)
                                           .arg(left / 60 % 60, 2, 10, QLatin1Char('0'))
                                           .arg(left % 60, 2, 10, QLatin1Char('0'))
                                     : QStringLiteral("%1:%2").arg(left / 60).arg(left % 60, 2, 10, QLatin1Char('0'));
            text = wholeCount(Words::tr("%n row(s), %1 rows/s, %2 left", nullptr, pluralCount(rows)), rows)
                       .arg(rate, time);
        }
        show(QLatin1Char('\r') + text + QStringLiteral("\x1b[K"));
        m_visible = true;
    }
    // Takes the line away before other messages (and at the end).
    void clear()
    {
        if (m_visible)
            show(QStringLiteral("\r\x1b[K"));
        m_visible = false;
    }

private:
    // The line's own controls go to the terminal as they are.
    static void show(const QString &text)
    {
        const QByteArray bytes = text.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        std::fflush(stderr);
    }

    const bool m_shown;
    qint64 m_total = -1;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    bool m_visible = false;
};

// Creates the output folder when it is missing; returns why it cannot be
// used, or an empty text.
QString prepareFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return {};
    if (info.exists())
        return Words::tr("It is not a folder.");
    errno = 0;
    if (QDir().mkpath(path))
        return {};
    return errno ? systemReason(errno) : Words::tr("The folder cannot be created.");
}

} // namespace

int runBatch(const BatchOptions &options)
{
    const bool fromStandardInput = options.input == QLatin1String("-");
    const QString inputName = fromStandardInput ? Words::tr("standard input") : options.input;
    int fd = STDIN_FILENO;
    if (!fromStandardInput) {
        fd = ::open(QFile::encodeName(options.input).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            const QString reason = systemReason(errno);
            writeMessage(Words::tr("velor-reading: cannot read '%1': %2").arg(inputName, reason) + QLatin1Char('\n'));
            return kUnreadable;
        }
    }
    const std::unique_ptr<int, void (*)(int *)> closeInput(fromStandardInput ? nullptr : &fd,
                                                           [](int *f) { ::close(*f); });

    CsvReader reader(fd);
    CsvRecord header;
    if (!reader.next(header, CsvReader::kMaxRecordBytes)) {
        if (reader.gaveUp())
            writeMessage(lineMessage(
                reader.line(),
                Words::tr("the header runs on past %1 bytes (is it a CSV file?)").arg(CsvReader::kMaxRecordBytes)));
        else if (!reader.error().isEmpty())
            writeMessage(Words::tr("velor-reading: cannot read '%1': %2").arg(inputName, asSentence(reader.error())) +
                         QLatin1Char('\n'));
        else
            writeMessage(Words::tr("velor-reading: '%1' has no header row (it names the columns first, middle, last, "
                                   "month, day, year, today and id)")
                             .arg(inputName) +
                         QLatin1Char('\n'));
        return kUnreadable;
    }
    Columns columns;
    const QString headerProblem = header.error.isEmpty() ? readHeader(header, columns) : header.error;
    if (!headerProblem.isEmpty()) {
        writeMessage(lineMessage(header.line, headerProblem));
        return kUnreadable;
    }

    const bool jsonl = options.format == QLatin1String("jsonl");
    std::optional<OutputFile> output;
    if (jsonl) {
        output.emplace(options.output);
        if (const QString failure = output->open(); !failure.isEmpty()) {
            writeMessage(Words::tr("velor-reading: cannot write '%1': %2").arg(output->name(), failure) +
                         QLatin1Char('\n'));
            return kSomeRefused;
        }
    } else if (const QString failure = prepareFolder(options.outputDir); !failure.isEmpty()) {
        writeMessage(Words::tr("velor-reading: cannot write to '%1': %2").arg(options.outputDir, failure) +
                     QLatin1Char('\n'));
        return kSomeRefused;
    }

    Rows rows(options, columns);
    // A PDF, and the chart of the html and svg outputs, are drawn with the
    // fonts of the GUI application, on its thread.
    const bool draws = QStringList{"pdf", "html", "svg"}.contains(options.format);
    const int threads = draws ? 1 : qMax(1, options.jobs);
    // What is in flight at once is bounded over all workers together, not
    // per worker: rows (a line with its document is some 40 KB, without it
    // 8 KB), and the bytes read for them.
    const int rowsInFlight = options.withDocument ? 128 : 1024;
    const int chunkRows = std::clamp(rowsInFlight / (threads * 4), 1, jsonl ? 64 : 4);
    const size_t maxInFlight = size_t(std::max(1, rowsInFlight / chunkRows));
    constexpr qsizetype kChunkInput = qsizetype(1) << 20;
    constexpr qsizetype kInputInFlight = qsizetype(8) << 20;
    qsizetype inputInFlight = 0;
    Progress progress(fd);
    qint64 read = 0;
    qint64 refused = 0;
    bool stopped = false;
    std::vector<std::unique_ptr<Chunk>> chunks;
    std::vector<Chunk *> spare;
    std::deque<Chunk *> inFlight;
    {
        Workers workers(threads, rows);
        auto stop = [&](const QString &message) {
            progress.clear();
            writeMessage(message);
            stopped = true;
            rows.stop();
        };
        // Takes the oldest chunk in flight once it is done: its messages,
        // its counts, its output. After a stop, the rows the workers had
        // already done are still told and counted (their files are
        // written), but no more lines go out.
        auto takeOldest = [&] {
            Chunk *chunk = inFlight.front();
            inFlight.pop_front();
            workers.waitFor(chunk);
            spare.push_back(chunk);
            inputInFlight -= chunk->input;
            if (!chunk->messages.isEmpty()) {
                progress.clear();
                writeMessage(chunk->messages);
            }
            refused += chunk->refused;
            if (output && stopped)
                return;
            if (output && !chunk->output.isEmpty()) {
                if (const QString failure = output->write(chunk->output); !failure.isEmpty())
                    return stop(Words::tr("velor-reading: cannot write '%1': %2").arg(output->name(), failure) +
                                QLatin1Char('\n'));
            }
            read += chunk->read;
            if (!chunk->fatal.isEmpty())
                stop(chunk->fatal);
            else if (!stopped)
                progress.update(read + refused, reader.bytesRead());
        };

        bool more = true;
        while (more && !stopped) {
            Chunk *chunk = nullptr;
            if (spare.empty()) {
                chunks.push_back(std::make_unique<Chunk>());
                chunk = chunks.back().get();
            } else {
                chunk = spare.back();
                spare.pop_back();
            }
            chunk->reset();
            while (chunk->count < chunkRows && chunk->input < kChunkInput && !stopped) {
                if (reader.wouldWait()) {
                    if (chunk->count > 0)
                        break;
                    // Everything so far goes out before the wait for more
                    // input: a reader on the other side may be waiting for
                    // it.
                    while (!inFlight.empty())
                        takeOldest();
                    if (output && !stopped) {
                        if (const QString failure = output->flush(); !failure.isEmpty())
                            stop(Words::tr("velor-reading: cannot write '%1': %2").arg(output->name(), failure) +
                                 QLatin1Char('\n'));
                    }
                    if (stopped)
                        break;
                }
                if (size_t(chunk->count) == chunk->records.size())
                    chunk->records.emplace_back();
                CsvRecord &record = chunk->records[size_t(chunk->count)];
                if (!reader.next(record)) {
                    more = false;
                    break;
                }
                chunk->input += record.bytes.size();
                ++chunk->count;
            }
            if (chunk->count == 0 || stopped) {
                spare.push_back(chunk);
                continue;
            }
            workers.submit(chunk);
            inFlight.push_back(chunk);
            inputInFlight += chunk->input;
            while (!inFlight.empty() && (inFlight.size() >= maxInFlight || inputInFlight >= kInputInFlight ||
                                         workers.isDone(inFlight.front())))
                takeOldest();
        }
        while (!inFlight.empty())
            takeOldest();
    }

    bool unreadable = false;
    if (!stopped && reader.gaveUp()) {
        progress.clear();
        writeMessage(
            lineMessage(reader.line(), Words::tr("the row runs on past %1 bytes: the rest of the input is not read "
                                                 "(is a quote never closed?)")
                                           .arg(CsvReader::kMaxSkippedBytes)));
        unreadable = true;
    } else if (!stopped && !reader.error().isEmpty()) {
        progress.clear();
        writeMessage(Words::tr("velor-reading: cannot read '%1': %2").arg(inputName, asSentence(reader.error())) +
                     QLatin1Char('\n'));
        unreadable = true;
    }
    // A regular file takes the lines only when the whole input was read.
    if (output && !stopped && !unreadable) {
        if (const QString failure = output->commit(); !failure.isEmpty()) {
            progress.clear();
            writeMessage(Words::tr("velor-reading: cannot write '%1': %2").arg(output->name(), failure) +
                         QLatin1Char('\n'));
            stopped = true;
        }
    }
    progress.clear();
    const qint64 total = read + refused;
    writeMessage(wholeCount(Words::tr("%n row(s): %1 read, %2 refused", nullptr, pluralCount(total)), total)
                     .arg(read)
                     .arg(refused) +
                 QLatin1Char('\n'));
    if (unreadable)
        return kUnreadable;
    return stopped || refused > 0 ? kSomeRefused : kAllRead;
}

} // namespace velor::cli
