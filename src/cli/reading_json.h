#pragma once

#include "numerology/compatibility.h"
#include "numerology/forecast.h"
#include "numerology/reading.h"
#include "platform/escaping.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QVarLengthArray>
#include <charconv>
#include <cstring>

// velor-reading's JSON (schema 2), for one reading and for a batch's lines:
// one writer, so that a batch line holds what the single reading holds.
namespace velor::cli
{

// Writes JSON into bytes: compact (one line), or indented by four spaces
// as QJsonDocument writes it (members in the order they are written).
// Strings are UTF-8, with quotes, backslashes and control characters
// escaped. The bytes go straight into the output's own buffer, which grows
// geometrically and is cut to what was written when the writer goes.
class JsonWriter
{
public:
    enum class Layout { Compact, Indented };
    JsonWriter(QByteArray &out, Layout layout);
    ~JsonWriter() { m_out.resize(m_at - m_out.data()); }
    JsonWriter(const JsonWriter &) = delete;
    JsonWriter &operator=(const JsonWriter &) = delete;

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // An object member's name (a name of the schema, which needs no
    // escaping); its value follows.
    void name(QLatin1StringView name);
    void value(QStringView text);
    // A text of the program's own that needs no escaping (an id, a name).
    void value(QLatin1StringView text);
    void value(qint64 number);
    void null();
    // The end of the text: a line break.
    void end() { put('\n'); }

private:
    // Before a value: the comma after the one before, the line break and
    // indentation of its place, or nothing after a member's name.
    void item()
    {
        if (m_afterName) {
            m_afterName = false;
            return;
        }
        if (m_hasItems.isEmpty())
            return;
        if (m_hasItems.last())
            put(',');
        m_hasItems.last() = true;
        if (m_layout == Layout::Indented)
            indent(m_hasItems.size());
    }
    void open(char bracket);
    void close(char bracket);
    void indent(qsizetype depth);
    // Room for bytes more at the end; returns where they go.
    char *room(qsizetype bytes) { return m_end - m_at >= bytes ? m_at : grow(bytes); }
    char *grow(qsizetype bytes);
    void put(char c) { *room(1) = c, ++m_at; }

    QByteArray &m_out;
    const Layout m_layout;
    char *m_at = nullptr;                // the end of what was written, in m_out
    char *m_end = nullptr;               // the end of m_out
    QVarLengthArray<bool, 8> m_hasItems; // whether each open object or array has an item yet
    bool m_afterName = false;
};

inline void JsonWriter::name(QLatin1StringView name)
{
    item();
    char *to = room(name.size() + 4);
    *to++ = '"';
    std::memcpy(to, name.data(), size_t(name.size()));
    to += name.size();
    *to++ = '"';
    *to++ = ':';
    if (m_layout == Layout::Indented)
        *to++ = ' ';
    m_at = to;
    m_afterName = true;
}

inline void JsonWriter::value(QStringView text)
{
    item();
    m_at = writeJsonString(room(jsonStringBound(text)), text);
}

inline void JsonWriter::value(QLatin1StringView text)
{
    item();
    char *to = room(text.size() + 2);
    *to++ = '"';
    std::memcpy(to, text.data(), size_t(text.size()));
    to += text.size();
    *to++ = '"';
    m_at = to;
}

inline void JsonWriter::value(qint64 number)
{
    item();
    char *const start = room(24);
    m_at = std::to_chars(start, start + 24, number).ptr;
}

inline void JsonWriter::null()
{
    item();
    char *to = room(4);
    std::memcpy(to, "null", 4);
    m_at = to + 4;
}

// The members "labels" and "numbers" of a reading.
void writeReadingMembers(JsonWriter &json, const Reading &reading);

// The reading as one JSON object, indented: the document (as plain text),
// the labels, the numbers, the schema.
QByteArray readingJson(const Reading &reading, const QString &document);

// Appends a batch's line: {"line", "id" (unless id is null), "labels",
// "numbers", "document" (unless document is null)} and a line break.
void appendReadingLine(QByteArray &out, qint64 line, const QString *id, const Reading &reading,
                       const QString *document);

// A forecast as one JSON object, indented: the schema, "kind": "forecast",
// the person, a note when it reaches back before the birth year, and the
// years, each with its working.
QByteArray forecastJson(const Forecast &forecast);

// Appends a batch's line of a forecast: {"line", "id" (unless id is null),
// "kind", "person", "note" (when there is one), "years", "document" (unless
// document is null)} and a line break.
void appendForecastLine(QByteArray &out, qint64 line, const QString *id, const Forecast &forecast,
                        const QString *document);

// A month's Personal Days as one JSON object, indented: the schema, "kind":
// "calendar", the person, the year, the month and the days.
QByteArray calendarJson(const Person &person, int year, int month, const QList<CalendarDay> &days);
// The members of a compatibility reading: "schema", "kind", "people" (each
// person's name, date of birth, labels and numbers), "pairs", the
// relationship number, the overall score and its band, with their working.
void writeCompatibilityMembers(JsonWriter &json, const Compatibility &compatibility);

// The compatibility reading as one JSON object, indented: the document (as
// plain text) and the members above.
QByteArray compatibilityJson(const Compatibility &compatibility, const QString &document);

// Appends a batch's line of a pair: {"line", "id" (unless id is null), the
// members above, "document" (unless document is null)} and a line break.
void appendCompatibilityLine(QByteArray &out, qint64 line, const QString *id, const Compatibility &compatibility,
                             const QString *document);

} // namespace velor::cli
