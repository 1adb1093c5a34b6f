#pragma once

#include "numerology/reading.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QVarLengthArray>

// velor-reading's JSON (schema 2), for one reading and for a batch's lines:
// one writer, so that a batch line holds what the single reading holds.
namespace velor::cli
{

// Writes JSON into bytes: compact (one line), or indented by four spaces
// as QJsonDocument writes it (members in the order they are written).
// Strings are UTF-8, with quotes, backslashes and control characters
// escaped.
class JsonWriter
{
public:
    enum class Layout { Compact, Indented };
    JsonWriter(QByteArray &out, Layout layout) : m_out(out), m_layout(layout) {}

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // An object member's name; its value follows.
    void name(QLatin1StringView name);
    void value(QStringView text);
    void value(qint64 number);
    // The end of the text: a line break.
    void end() { m_out += '\n'; }

private:
    void item();
    void open(char bracket);
    void close(char bracket);
    void indent(qsizetype depth);

    QByteArray &m_out;
    const Layout m_layout;
    QVarLengthArray<bool, 8> m_hasItems; // whether each open object or array has an item yet
    bool m_afterName = false;
};

// The members "labels" and "numbers" of a reading.
void writeReadingMembers(JsonWriter &json, const Reading &reading);

// The reading as one JSON object, indented: the document (as plain text),
// the labels, the numbers, the schema.
QByteArray readingJson(const Reading &reading, const QString &document);

// Appends a batch's line: {"line", "id" (unless id is null), "labels",
// "numbers", "document" (unless document is null)} and a line break.
void appendReadingLine(QByteArray &out, qint64 line, const QString *id, const Reading &reading,
                       const QString *document);

} // namespace velor::cli
