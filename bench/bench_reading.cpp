// Timing of the reading: its numbers, the comprehensive reading as text, as
// HTML and as a rich-text document, and a whole run of velor-reading.
// Build with -DVELOR_BUILD_BENCH=ON and run bin/bench_reading; to compare
// with an earlier commit, run bench/compare-reading.sh.
#include "numerology/reading.h"
#include "report/renderer.h"
#include "report/report_outputs.h"
#include "report/text_document.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTextDocument>
#include <QTextStream>
#include <functional>

using namespace velor;

namespace
{

const Person person{QStringLiteral("MARY"), QStringLiteral("ANN"),      QStringLiteral("LEE-SMITH"),
                    QStringLiteral("29"),   QStringLiteral("February"), QStringLiteral("2000")};
const QDate today(2026, 12, 13);

RenderOptions options()
{
    RenderOptions o;
    o.makerSite = QStringLiteral("https://www.velor.example");
    return o;
}

// Microseconds per round, the best of five batches.
double microseconds(int rounds, const std::function<void()> &step)
{
    double best = 1e300;
    for (int batch = 0; batch < 5; ++batch) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < rounds; ++i)
            step();
        best = qMin(best, timer.nsecsElapsed() / 1e3 / rounds);
    }
    return best;
}

volatile int sink = 0;

double commandRunMs(int rounds)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/velor-reading");
    const QStringList arguments = {"--first",  "mary",  "--middle", "ann",    "--last", "lee",     "--month",
                                   "February", "--day", "29",       "--year", "2000",   "--today", "2026-12-13"};
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(60000);
        if (process.exitCode() != 0)
            return -1;
    }
    return timer.nsecsElapsed() / 1e6 / rounds;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    auto line = [&](const char *name, double us) {
        out << name << QString::number(us, 'f', 2) << " us\n";
        out.flush();
    };
    line("numbers of one reading:                 ",
         microseconds(20000, [] { sink = sink + calculate(person, today, false).lifePath; }));
    line("numbers with their working:             ",
         microseconds(2000, [] { sink = sink + calculate(person, today, true).lifePath; }));
    line("comprehensive reading, its document:    ", microseconds(2000, [] {
             sink = sink + int(renderComprehensive(calculate(person, today, false), options()).blocks.size());
         }));
    line("comprehensive reading as text:          ", microseconds(2000, [] {
             sink = sink + int(reportText(renderComprehensive(calculate(person, today, false), options())).size());
         }));
    line("comprehensive reading as HTML:          ", microseconds(500, [] {
             sink = sink + int(reportHtml(renderComprehensive(calculate(person, today, false), options())).size());
         }));
    line("comprehensive reading as a rich-text document: ", microseconds(200, [] {
             QTextDocument document;
             appendReport(document, renderComprehensive(calculate(person, today, false), options()));
             sink = sink + document.characterCount();
         }));
    out << "velor-reading, whole run (text):        " << QString::number(commandRunMs(20), 'f', 1) << " ms\n";
    return 0;
}
