// The reading benchmark for the program as it was before the reading model
// (commit 313cda3): the same cases as bench_reading.cpp, written against the
// calculations of that time. compare-reading.sh builds it inside a checkout
// of that commit; it is not part of this tree's build.
#include "numerology/calculations.h"
#include "report/document_target.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>
#include <QTextStream>
#include <functional>

using namespace velor;

namespace
{

const PersonProfile person{QStringLiteral("MARY"), QStringLiteral("ANN"),      QStringLiteral("LEE-SMITH"),
                           QStringLiteral("29"),   QStringLiteral("February"), QStringLiteral("2000")};

class NullTarget : public ReportTarget
{
public:
    void setCaption(const QString &) override {}
    void moveCaretToEnd() override {}
    void setBold(bool) override {}
    void setColour(ReportColour) override {}
    void insertText(const QString &) override {}
    void showModal() override {}
    void clear() override {}
};

void prepare(ReadingSession &session, ReportTarget &document, ReportTarget &single)
{
    session.profile = [] { return person; };
    session.today = [] { return QDate(2026, 12, 13); };
    session.comprehensiveDocument = &document;
    session.singleReading = &single;
    session.makerSite = QStringLiteral("https://www.velor.example");
}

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

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    // Every calculation in the comprehensive order, writing nowhere: the
    // nearest the earlier code comes to computing the numbers alone.
    out << "numbers of one reading: "
        << QString::number(microseconds(2000,
                                        [] {
                                            NullTarget document, single;
                                            ReadingSession session;
                                            prepare(session, document, single);
                                            session.ComprehensiveMode = true;
                                            RunAllCalculations(session);
                                            sink = sink + session.state.LifePathResult;
                                        }),
                           'f', 2)
        << " us\n";
    out << "comprehensive reading as text: "
        << QString::number(microseconds(200,
                                        [] {
                                            QTextDocument document, unused;
                                            DocumentTarget target(&document), single(&unused);
                                            ReadingSession session;
                                            prepare(session, target, single);
                                            ComprehensiveReading(session);
                                            sink = sink + int(document.toPlainText().size());
                                        }),
                           'f', 2)
        << " us\n";
    out << "comprehensive reading as a rich-text document: "
        << QString::number(microseconds(200,
                                        [] {
                                            QTextDocument document, unused;
                                            DocumentTarget target(&document), single(&unused);
                                            ReadingSession session;
                                            prepare(session, target, single);
                                            ComprehensiveReading(session);
                                            sink = sink + document.characterCount();
                                        }),
                           'f', 2)
        << " us\n";
    return 0;
}
