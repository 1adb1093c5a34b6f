#include "document_lines.h"

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>

namespace velor::test
{

namespace
{
QString describe(const QTextCharFormat &format)
{
    const bool bold = format.fontWeight() >= QFont::Bold;
    QString colour = QStringLiteral("default");
    if (format.hasProperty(QTextFormat::ForegroundBrush)) {
        const QColor c = format.foreground().color();
        if (c == QColor(0, 128, 128))
            colour = QStringLiteral("teal");
        else if (c == QColor(128, 0, 0))
            colour = QStringLiteral("red");
        else
            colour = c.name();
    }
    return (bold ? QStringLiteral("B:") : QStringLiteral("-:")) + colour;
}
} // namespace

QStringList formattedLines(const QTextDocument &document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QStringList runs;
        QString lastFormat;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString format = describe(fragment.charFormat());
            if (format == lastFormat && !runs.isEmpty())
                runs.last() += fragment.text();
            else
                runs.append(format + QLatin1Char('|') + fragment.text());
            lastFormat = format;
        }
        lines.append(runs.isEmpty() ? QStringLiteral("|") : runs.join(QStringLiteral(" + ")));
    }
    return lines;
}

QStringList plainLines(const QTextDocument &document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

} // namespace velor::test
