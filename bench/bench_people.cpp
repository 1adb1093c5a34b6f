// The People window on a list of many people (100,000 by default): the time
// from making the window to its list painted, and the time each keystroke of
// a search takes, from the key to the list painted again. Offscreen:
//
//     QT_QPA_PLATFORM=offscreen build/bin/bench_people [--people N] [--runs R]
#include "people/people_list.h"
#include "people/people_model.h"
#include "people/people_store.h"
#include "people/people_window.h"
#include "platform/qt_platform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

using namespace velor;
using namespace velor::people;

namespace
{

const char *const Syllables[] = {"ka", "lo", "mi", "ra", "ne", "so", "ta", "vi", "da", "me", "ri", "an",
                                 "el", "jo", "lu", "pa", "se", "to", "ma", "ni", "ro", "sa", "be", "li",
                                 "ha", "ze", "mo", "ga", "fi", "de", "wa", "ke", "bo", "ti", "na", "re"};
constexpr quint32 SyllableCount = sizeof Syllables / sizeof *Syllables;

// A made-up name of two or three syllables, the same for the same seed.
QString nameOf(quint32 seed)
{
    QString name;
    const int parts = 2 + int(seed % 2);
    for (int i = 0; i < parts; ++i) {
        name += QString::fromLatin1(Syllables[seed % SyllableCount]).toUpper();
        seed = seed / SyllableCount + seed * 2654435761u;
    }
    return name;
}

QList<PersonRecord> crowd(int count)
{
    static const char *const Words[] = {"client", "family", "friend", "lisbon", "workshop", "referral", "online"};
    QList<PersonRecord> people;
    people.reserve(count);
    for (int i = 0; i < count; ++i) {
        PersonRecord p;
        const quint32 seed = quint32(i) * 2246822519u + 3266489917u;
        p.first = nameOf(seed);
        p.middle = i % 3 == 0 ? nameOf(seed ^ 0x9e3779b9u) : QString();
        p.last = nameOf(seed * 668265263u + 374761393u) + QString::number(i % 97);
        p.day = 1 + i % 28;
        p.month = 1 + (i / 28) % 12;
        p.year = 1900 + (i / 7) % 151;
        p.notes = QStringLiteral("Met at the %1; asked about %2").arg(Words[i % 7], Words[(i / 7) % 7]);
        p.tags = QString::fromLatin1(Words[(i / 3) % 7]);
        people.append(p);
    }
    return people;
}

// Waits until the list's viewport has been painted since this was made.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *viewport) : m_viewport(viewport) { viewport->installEventFilter(this); }
    ~PaintWatch() override { m_viewport->removeEventFilter(this); }
    void reset() { m_painted = false; }
    bool waitForPaint()
    {
        QElapsedTimer limit;
        limit.start();
        while (!m_painted && limit.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return m_painted;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_viewport && event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    QWidget *m_viewport;
    bool m_painted = false;
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// From making the window to its list painted.
double openWindow(const QString &path, int &rows)
{
    QElapsedTimer timer;
    timer.start();
    PeopleWindow window(path);
    PaintWatch watch(window.list()->view()->viewport());
    window.start();
    watch.waitForPaint();
    const double took = msSince(timer);
    rows = window.list()->model()->rowCount();
    return took;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtPlatform platform;
    setPlatform(&platform);
    int count = 100000;
    int runs = 7;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (qstrcmp(argv[i], "--people") == 0)
            count = QByteArray(argv[i + 1]).toInt();
        else if (qstrcmp(argv[i], "--runs") == 0)
            runs = QByteArray(argv[i + 1]).toInt();
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("people.db"));
    const QString empty = dir.filePath(QStringLiteral("empty.db"));
    {
        QElapsedTimer timer;
        timer.start();
        PeopleStore store(path);
        int added = 0;
        if (!store.open().ok() || !store.addAll(crowd(count), &added).ok()) {
            std::fprintf(stderr, "bench_people: the list could not be made\n");
            return 1;
        }
        std::printf("made a list of %d people in %.0f ms (%lld bytes)\n", added, msSince(timer),
                    qint64(QFileInfo(path).size()));
        PeopleStore none(empty);
        none.open();
    }

    // The store's search alone, for the prefixes typed below.
    {
        PeopleStore store(path);
        store.open();
        std::printf("\n| the store's search alone | found | median |\n|---|---|---|\n");
        for (const QString &text :
             {QStringLiteral("k"), QStringLiteral("ka"), QStringLiteral("kal"), QStringLiteral("kalo"),
              QStringLiteral("lisbon"), QStringLiteral("ro 4"), QString()}) {
            QList<double> times;
            QList<qint64> ids;
            for (int run = 0; run < runs; ++run) {
                QElapsedTimer timer;
                timer.start();
                store.findIds(text, SortColumn::Name, Qt::AscendingOrder, ids);
                times.append(msSince(timer));
            }
            std::printf("| '%s' | %lld | %.1f ms |\n", qPrintable(text), qint64(ids.size()), median(times));
        }
    }

    // The window, opened over the empty list (the floor) and over the
    // full one, taking turns.
    QList<double> floor;
    QList<double> full;
    int rows = 0;
    int none = 0;
    for (int run = 0; run < runs; ++run) {
        floor.append(openWindow(empty, none));
        full.append(openWindow(path, rows));
    }
    std::printf("\n| window opens, list painted | median | best | first |\n|---|---|---|---|\n");
    std::printf("| over an empty list (the floor) | %.0f ms | %.0f ms | %.0f ms |\n", median(floor),
                *std::min_element(floor.begin(), floor.end()), floor.first());
    std::printf("| over %d people | %.0f ms | %.0f ms | %.0f ms |\n", rows, median(full),
                *std::min_element(full.begin(), full.end()), full.first());

    // Each keystroke of a search, from the key to the list painted.
    PeopleWindow window(path);
    PaintWatch watch(window.list()->view()->viewport());
    window.start();
    watch.waitForPaint();
    QLineEdit *box = window.list()->searchBox();
    const QStringList searches{QStringLiteral("kalo"), QStringLiteral("mira"), QStringLiteral("lisbon"),
                               QStringLiteral("ro 42"), QStringLiteral("zezeze")};
    QMap<int, QList<double>> byLength;
    QList<double> erase;
    QList<double> all;
    for (int run = 0; run < runs; ++run) {
        for (const QString &search : searches) {
            for (int i = 0; i < search.size(); ++i) {
                watch.reset();
                QElapsedTimer timer;
                timer.start();
                QTest::keyClick(box, search.at(i).toLatin1());
                watch.waitForPaint();
                const double took = msSince(timer);
                byLength[i + 1].append(took);
                all.append(took);
            }
            // Back to everyone, a keystroke at a time.
            for (int i = 0; i < search.size(); ++i) {
                watch.reset();
                QElapsedTimer timer;
                timer.start();
                QTest::keyClick(box, Qt::Key_Backspace);
                watch.waitForPaint();
                erase.append(msSince(timer));
                all.append(erase.last());
            }
        }
    }
    std::printf("\n| keystroke, %d people | median | worst |\n|---|---|---|\n", rows);
    for (auto it = byLength.cbegin(); it != byLength.cend(); ++it)
        std::printf("| the %d%s character of a search | %.1f ms | %.1f ms |\n", it.key(),
                    it.key() == 1   ? "st"
                    : it.key() == 2 ? "nd"
                    : it.key() == 3 ? "rd"
                                    : "th",
                    median(it.value()), *std::max_element(it.value().begin(), it.value().end()));
    std::printf("| Backspace (the last one lists everyone) | %.1f ms | %.1f ms |\n", median(erase),
                *std::max_element(erase.begin(), erase.end()));
    std::printf("| every keystroke | %.1f ms | %.1f ms |\n", median(all), *std::max_element(all.begin(), all.end()));
    return 0;
}
