#include "reading_json.h"

#include "report/renderer.h"

namespace velor::cli
{

void appendJsonString(QByteArray &out, QStringView text)
{
    static const char hex[] = "0123456789abcdef";
    out.append('"');
    const qsizetype count = text.size();
    const QChar *chars = text.data();
    qsizetype i = 0;
    while (i < count) {
        // Runs of plain ASCII go over as they are.
        qsizetype j = i;
        while (j < count) {
            const char16_t u = chars[j].unicode();
            if (u >= 0x80 || u < 0x20 || u == '"' || u == '\\')
                break;
            ++j;
        }
        if (j > i) {
            const qsizetype start = out.size();
            out.resize(start + (j - i));
            char *to = out.data() + start;
            for (qsizetype k = i; k < j; ++k)
                *to++ = char(chars[k].unicode());
            i = j;
            if (i == count)
                break;
        }
        const char16_t u = chars[i].unicode();
        if (u == '"' || u == '\\') {
            out.append('\\').append(char(u));
            ++i;
        } else if (u < 0x20) {
            switch (u) {
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                out.append("\\u00").append(hex[u >> 4]).append(hex[u & 15]);
            }
            ++i;
        } else {
            // Everything else as UTF-8, up to the next plain character.
            qsizetype k = i + 1;
            while (k < count && chars[k].unicode() >= 0x80)
                ++k;
            out.append(text.sliced(i, k - i).toUtf8());
            i = k;
        }
    }
    out.append('"');
}

namespace
{

void appendLatin1(QByteArray &out, const char *key)
{
    out.append('"').append(key).append('"');
}

} // namespace

void appendReadingLine(QByteArray &out, qint64 line, const QString *id, const Reading &reading, const QString *document)
{
    out.append("{\"line\":").append(QByteArray::number(line));
    if (id) {
        out.append(",\"id\":");
        appendJsonString(out, *id);
    }
    out.append(",\"labels\":{");
    bool first = true;
    for (const LabelInfo &label : labelTable()) {
        if (!first)
            out.append(',');
        first = false;
        appendLatin1(out, label.objectName);
        out.append(':');
        appendJsonString(out, labelText(reading, label.id));
    }
    out.append("},\"numbers\":[");
    for (int i = 0; i < kNumberCount; ++i) {
        const auto number = NumberId(i);
        const NumberInfo &info = numberInfo(number);
        if (i > 0)
            out.append(',');
        out.append("{\"id\":");
        appendLatin1(out, info.key);
        out.append(",\"name\":");
        appendLatin1(out, info.name);
        out.append(",\"values\":[");
        bool firstValue = true;
        for (const int value : reading.values(number)) {
            if (!firstValue)
                out.append(',');
            firstValue = false;
            out.append(QByteArray::number(value));
        }
        out.append("],\"working\":[");
        bool firstStep = true;
        for (const QString &step : reading.workingOf(number)) {
            if (!firstStep)
                out.append(',');
            firstStep = false;
            appendJsonString(out, step);
        }
        out.append("]}");
    }
    out.append(']');
    if (document) {
        out.append(",\"document\":");
        appendJsonString(out, *document);
    }
    out.append("}\n");
}

} // namespace velor::cli
