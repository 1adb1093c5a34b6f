#include "manual.h"

#include <QFile>

namespace velor::manual
{

namespace
{

const QString Prefix = QStringLiteral("qrc:/manual/");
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
    static const QList<Row> rows = [] {
        QList<Row> result;
        QFile file(QStringLiteral(":/manual/help-map.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            return result;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList fields = lines.at(i).trimmed().split(QLatin1Char('\t'));
            if (fields.size() == 5)
                result.append({fields.at(0), fields.at(1), fields.at(3), fields.at(4)});
        }
        return result;
    }();
    return rows;
}

} // namespace

QUrl address(const QString &target)
{
    return QUrl(Prefix + target);
}

QUrl contents()
{
    return address(QStringLiteral("index.html"));
}

QString target(const QStringList &windows, const QString &control, const QString &pageKey)
{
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
