/*
 * Resolves help targets to addresses in the manual compiled in as resources, choosing for each
 * file the best of the program's languages that has it. map() reads help-map.tsv once into rows
 * that target() searches, first by window and control and then by page key. address() and
 * inLanguage() then turn a target, or a link inside a page, into a qrc address through
 * fileAddress().
 */
#include "manual.h"

#include "platform/language.h"

#include <QFile>
#include <QFileInfo>

namespace velor::manual
{

namespace
{

const QString Folder = QStringLiteral(":/manual/");
const QString AnyWindow = QStringLiteral("*");

struct Row {
    QString window;
    QString control;
    QString pageKey;
    QString target;
};

// The map, read once: a header line, then tab-separated rows of window,
// control, caption, page key and target.
const QList<Row> &map()
{
    // The file is read once, on first use. If it cannot be opened, the map stays empty and every
    // target() falls back to the contents page.
    static const QList<Row> rows = [] {
        QList<Row> result;
        QFile file(QStringLiteral(":/manual/help-map.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            return result;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // Reading starts at 1 to skip the header. trimmed() drops the CR of a CRLF line but also
        // trailing tabs, so a row whose last field is empty ends with four fields and is dropped,
        // like any other row that does not have exactly five.
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList fields = lines.at(i).trimmed().split(QLatin1Char('\t'));
            if (fields.size() == 5)
                result.append({fields.at(0), fields.at(1), fields.at(3), fields.at(4)});
        }
        return result;
    }();
    return rows;
}

// The file (a page, its style sheet) in the best of the program's
// languages that has it, as "qrc:/manual/<language>/<file>"; English when
// none has it.
QUrl fileAddress(const QString &file)
{
    const QStringList wanted = languages();
    // The last language is the fallback when no folder has the file, and constLast() needs
    // languages() to be non-empty. With languages de then en, and about.html present only under
    // en, the result is qrc:/manual/en/about.html.
    QString language = wanted.constLast();
    for (const QString &each : wanted) {
        if (QFileInfo::exists(Folder + each + QLatin1Char('/') + file)) {
            language = each;
            break;
        }
    }
    return QUrl(QStringLiteral("qrc") + Folder + language + QLatin1Char('/') + file);
}

} // namespace

QUrl address(const QString &target)
{
    // Only the first '#' splits the page from its fragment: "about.html#updates" looks up
    // about.html and keeps "updates".
    const qsizetype hash = target.indexOf(QLatin1Char('#'));
    QUrl url = fileAddress(hash < 0 ? target : target.left(hash));
    if (hash >= 0)
        url.setFragment(target.mid(hash + 1));
    return url;
}

QUrl inLanguage(const QUrl &url)
{
    // qrc:/manual/<language>/<file>
    const QString path = url.path();
    if (url.scheme() != QLatin1String("qrc") || !path.startsWith(Folder.mid(1)))
        return url;
    // For qrc:/manual/de/x.html the path is /manual/de/x.html, and cutting eight characters leaves
    // de/x.html, which is two parts. Deeper paths fail the check below and are returned unchanged.
    const QStringList parts = path.mid(Folder.size() - 1).split(QLatin1Char('/'));
    if (parts.size() != 2)
        return url;
    QUrl result = fileAddress(parts.constLast());
    result.setFragment(url.fragment());
    result.setQuery(url.query());
    return result;
}

QUrl contents()
{
    return address(QStringLiteral("index.html"));
}

QString target(const QStringList &windows, const QString &control, const QString &pageKey)
{
    // Windows are the outer loop, so a row for an inner window wins over one for an outer window,
    // whatever the order of rows in the file.
    for (const QString &window : windows) {
        for (const Row &row : map()) {
            if (row.window == window && row.control == control)
                return row.target;
        }
    }
    for (const Row &row : map()) {
        if (row.window == AnyWindow && row.pageKey == pageKey)
            return row.target;
    }
    return QStringLiteral("index.html");
}

QStringList rows()
{
    QStringList result;
    for (const Row &row : map())
        result.append(QStringList{row.window, row.control, row.pageKey, row.target}.join(QLatin1Char('|')));
    return result;
}

} // namespace velor::manual
