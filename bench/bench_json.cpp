// Timing of the JSON a batch writes for each row, before and after its one
// plain JSON writer, side by side in one run: the line as it was written
// (every part measured first and written in place, labels in one buffer,
// strings escaped eight characters at a time with SSE2; kept in
// baseline/reading_json_before.cpp) against the JsonWriter that writes the
// single reading and the batch alike. Then the escaping alone, SSE2 against
// one character at a time, on the strings of a line.
// Build with -DVELOR_BUILD_BENCH=ON; run bin/bench_json (--rows N: 2,000 by
// default).
#include "baseline/reading_json_before.h"
#include "numerology/reading.h"
#include "platform/escaping.h"
#include "reading_json.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>
#include <ctime>
#include <functional>

using namespace velor;

namespace
{

// The same people every time, as bench_batch makes them.
QList<Person> people(int count)
{
    const QStringList firsts = {"JOHN", "MARY", "ANNA", "PETER", "LUCAS", "ZOE", "MARIA", "JOS\u00c9", "LI", "OMAR"};
    const QStringList middles = {"", "ANN", "LEE", "JAMES", "ROSE"};
    const QStringList lasts = {"SMITH", "LEE-SMITH", "GARCIA", "M\u00dcLLER", "NGUYEN", "O'BRIEN", "KOWALSKI"};
    const QStringList months = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
    quint32 state = 12345;
    auto next = [&](int n) {
        state = state * 1103515245u + 12345u;
        return int((state >> 8) % quint32(n));
    };
    QList<Person> result;
    for (int i = 0; i < count; ++i) {
        result.append({firsts[next(firsts.size())], middles[next(middles.size())], lasts[next(lasts.size())],
                       QString::number(1 + next(28)), months[next(12)], QString::number(1900 + next(151))});
    }
    return result;
}

double cpuNow()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// Processor microseconds per round of step over count items: the best of
// five batches.
double best(int count, const std::function<void()> &step)
{
    double result = 1e300;
    for (int batch = 0; batch < 5; ++batch) {
        const double start = cpuNow();
        step();
        result = std::min(result, (cpuNow() - start) / count);
    }
    return result;
}

volatile qsizetype sink = 0;

// The escaping one character at a time: writeJsonString without its SSE2
// loop (control characters, quotes and backslashes escaped, the rest UTF-8).
char *escapePlain(char *to, QStringView text)
{
    static const char hex[] = "0123456789abcdef";
    *to++ = '"';
    const char16_t *c = text.utf16();
    const char16_t *const end = c + text.size();
    while (c < end) {
        const char16_t u = *c++;
        if (u >= 0x20 && u < 0x80 && u != '"' && u != '\\') {
            *to++ = char(u);
        } else if (u < 0x80) {
            *to++ = '\\';
            switch (u) {
            case '"':
            case '\\':
                *to++ = char(u);
                break;
            case '\n':
                *to++ = 'n';
                break;
            default:
                *to++ = 'u';
                for (int shift = 12; shift >= 0; shift -= 4)
                    *to++ = hex[(u >> shift) & 15];
            }
        } else if (u < 0x800) {
            *to++ = char(0xC0 | (u >> 6));
            *to++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && c < end && QChar::isLowSurrogate(*c)) {
            const char32_t code = QChar::surrogateToUcs4(u, *c++);
            *to++ = char(0xF0 | (code >> 18));
            *to++ = char(0x80 | ((code >> 12) & 0x3F));
            *to++ = char(0x80 | ((code >> 6) & 0x3F));
            *to++ = char(0x80 | (code & 0x3F));
        } else {
            *to++ = char(0xE0 | (u >> 12));
            *to++ = char(0x80 | ((u >> 6) & 0x3F));
            *to++ = char(0x80 | (u & 0x3F));
        }
    }
    *to++ = '"';
    return to;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    int rows = 2000;
    if (const qsizetype at = app.arguments().indexOf(QStringLiteral("--rows")); at > 0)
        rows = app.arguments().value(at + 1).toInt();
    const QDate today(2026, 12, 13);
    QList<Reading> readings;
    for (const Person &person : people(rows))
        readings.append(calculate(person, today, true));

    // The two lines hold the same JSON.
    QByteArray before, after;
    for (qsizetype i = 0; i < readings.size(); ++i) {
        before.resize(0);
        after.resize(0);
        before::appendReadingLine(before, i + 2, nullptr, readings[i], nullptr);
        cli::appendReadingLine(after, i + 2, nullptr, readings[i], nullptr);
        if (QJsonDocument::fromJson(before).object() != QJsonDocument::fromJson(after).object())
            qFatal("the lines of row %lld differ", qlonglong(i + 2));
    }

    QByteArray lines;
    lines.reserve(qsizetype(readings.size()) * 9000);
    const auto writeAll = [&](auto write) {
        return [&, write] {
            lines.resize(0);
            for (qsizetype i = 0; i < readings.size(); ++i)
                write(lines, i + 2, readings[i]);
            sink = sink + lines.size();
        };
    };
    const auto beforeStep = writeAll(
        [](QByteArray &o, qint64 line, const Reading &r) { before::appendReadingLine(o, line, nullptr, r, nullptr); });
    const auto afterStep = writeAll(
        [](QByteArray &o, qint64 line, const Reading &r) { cli::appendReadingLine(o, line, nullptr, r, nullptr); });
    // The cases take turns, so that whatever else the machine does falls on
    // both.
    double beforeUs = 1e300, afterUs = 1e300;
    for (int round = 0; round < 5; ++round) {
        beforeUs = std::min(beforeUs, best(int(readings.size()), beforeStep));
        afterUs = std::min(afterUs, best(int(readings.size()), afterStep));
    }
    const auto us = [](double value) { return QString::number(value, 'f', 2) + QStringLiteral(" \u00b5s"); };
    out << "A batch's JSON line (" << after.size() << " bytes), processor time per row, best of 25 batches of "
        << readings.size() << " rows:\n";
    out << "  before (in place, SSE2):       " << us(beforeUs) << '\n';
    out << "  after (JsonWriter, plain):     " << us(afterUs) << "  (" << QString::number(afterUs / beforeUs, 'f', 2)
        << " of before)\n";

    // The escaping alone, on every string of the lines: the working's lines
    // and the labels.
    QList<QString> strings;
    for (const Reading &r : readings) {
        for (int n = 0; n < kNumberCount; ++n) {
            const StepLines::Span working = r.workingLines(NumberId(n));
            for (qsizetype s = 0; s < working.size(); ++s)
                strings.append(working[s].toString());
        }
    }
    qsizetype characters = 0;
    for (const QString &s : strings)
        characters += s.size();
    QByteArray buffer(characters * 6 + strings.size() * 2, Qt::Uninitialized);
    const auto escapeAll = [&](char *(*escape)(char *, QStringView)) {
        return [&, escape] {
            char *to = buffer.data();
            for (const QString &s : strings)
                to = escape(to, s);
            sink = sink + (to - buffer.constData());
        };
    };
    double sse2 = 1e300, plain = 1e300;
    for (int round = 0; round < 5; ++round) {
        sse2 = std::min(sse2, best(int(readings.size()), escapeAll(writeJsonString)));
        plain = std::min(plain, best(int(readings.size()), escapeAll(escapePlain)));
    }
    out << "Escaping the working's strings of a row (" << characters / readings.size() << " characters):\n";
    out << "  SSE2, eight at a time:         " << us(sse2) << '\n';
    out << "  one character at a time:       " << us(plain) << "  (" << QString::number(plain / sse2, 'f', 2)
        << " of SSE2)\n";
    return 0;
}
