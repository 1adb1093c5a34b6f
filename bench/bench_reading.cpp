// Timing of one comprehensive reading in the core, and of a whole run of
// velor-reading. Build with -DVELOR_BUILD_BENCH=ON and run bin/bench_reading.
#include "numerology/calculations.h"
#include "report/document_target.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTextDocument>
#include <QTextStream>

using namespace velor;

namespace
{

double comprehensiveReadingMs(int rounds)
{
    const PersonProfile person{QStringLiteral("MARY"), QStringLiteral("ANN"),      QStringLiteral("LEE-SMITH"),
                               QStringLiteral("29"),   QStringLiteral("February"), QStringLiteral("2000")};
    QElapsedTimer timer;
    qint64 total = 0;
    for (int i = 0; i < rounds; ++i) {
        QTextDocument document;
        QTextDocument unused;
        DocumentTarget target(&document);
        DocumentTarget single(&unused);
        ReadingSession session;
        session.profile = [&] { return person; };
        session.today = [] { return QDate(2026, 12, 13); };
        session.comprehensiveDocument = &target;
        session.singleReading = &single;
        session.makerSite = QStringLiteral("https://www.velor.example");
        timer.start();
        ComprehensiveReading(session);
        total += timer.nsecsElapsed();
    }
    return total / 1e6 / rounds;
}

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
    comprehensiveReadingMs(3); // warm the texts and fonts
    QTextStream out(stdout);
    out << "comprehensive reading in the core: " << QString::number(comprehensiveReadingMs(200), 'f', 2)
        << " ms per reading (200 rounds)\n";
    out << "velor-reading, whole run:          " << QString::number(commandRunMs(20), 'f', 1)
        << " ms per run (20 runs)\n";
    return 0;
}
