/*
 * Turns readings, forecasts, month calendars and compatibility readings into JSON of schema 2, all
 * through one streaming JsonWriter. Each kind has two entries. One builds an indented document in
 * a fresh buffer. The other appends one compact line to a batch's buffer through appendLine, which
 * puts "line" and "id" before the same member writers and "document" after them. The writer needs
 * its calls in JSON order: name() before each member's value, and every begin matched by its end,
 * because item() and close() read the stack of open containers to place commas and indentation.
 * Members come out in the order they are written, so the order of calls here is the order of the
 * output.
 */
#include "reading_json.h"

#include "report/forecast_report.h"
#include "report/result_labels.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <functional>

namespace velor::cli
{

// Writing starts after whatever out already holds, which is how batch lines pile up in one buffer.
// grow(0) runs while m_at is still null, so it measures from out.size() and sets m_end to the end
// of the enlarged buffer.
JsonWriter::JsonWriter(QByteArray &out, Layout layout) : m_out(out), m_layout(layout)
{
    const qsizetype written = out.size();
    grow(0);
    m_at = m_out.data() + written;
}

// Offsets are taken before the resize because resizing can move the data, which would leave m_at
// and m_end dangling; both are rebuilt from the new data() afterwards. The size is raised to at
// least the capacity, so room already allocated is used before the next resize. For example, with
// 10 bytes written, a capacity of 64 and 20 bytes needed, the size becomes 64 and m_end - m_at is
// 54.
char *JsonWriter::grow(qsizetype bytes)
{
    // All the room the buffer has, or more, which it grows geometrically.
    const qsizetype written = m_at ? m_at - m_out.data() : m_out.size();
    m_out.resize(std::max(written + bytes, m_out.capacity()));
    m_at = m_out.data() + written;
    m_end = m_out.data() + m_out.size();
    return m_at;
}

void JsonWriter::indent(qsizetype depth)
{
    // All of it is reserved in one call: a line break and four spaces per open level, so depth 2
    // takes nine bytes.
    char *to = room(1 + depth * 4);
    *to++ = '\n';
    std::memset(to, ' ', size_t(depth * 4));
    m_at = to + depth * 4;
}

void JsonWriter::open(char bracket)
{
    // item() comes first so that a container which is itself an array element gets its comma and
    // indentation; straight after name() it adds nothing.
    item();
    put(bracket);
    // The new level starts with no items, so its first child gets no comma.
    m_hasItems.append(false);
}

void JsonWriter::close(char bracket)
{
    // The level is popped before indenting so that the closing bracket lines up with the level
    // that holds it, one step out from the items. In Indented layout an empty container still gets
    // this line break, so it spans two lines.
    m_hasItems.removeLast();
    if (m_layout == Layout::Indented)
        indent(m_hasItems.size());
    put(bracket);
}

namespace
{

// The labels of schema 2: each label's member name, and the text it has
// where the reading gives it none.
struct LabelMember {
    LabelId id;
    QLatin1StringView name;
    // translate() reads the caption as a C string, so each caption must point at a terminated
    // string literal, as every entry in the table does.
    QLatin1StringView caption;
};

// In the order of their names.
const std::array<LabelMember, kLabelCount> &labelMembers()
{
    using L = LabelId;
    // Built and sorted once, on first use; C++ runs a local static's initialisation only once,
    // even when several threads reach it together.
    static const std::array<LabelMember, kLabelCount> members = [] {
        std::array<LabelMember, kLabelCount> list = {{
            {L::LifePath, QLatin1StringView("lblLifePath"), QLatin1StringView("LifePath Number")},
            {L::Destiny, QLatin1StringView("lblDestiny"), QLatin1StringView("Destiny Number")},
            {L::SoulUrge, QLatin1StringView("lblSoulUrge"), QLatin1StringView("Soul Urge Number")},
            {L::InnerDreams, QLatin1StringView("lblInnerDreams"), QLatin1StringView("Inner Dreams")},
            {L::Birthday, QLatin1StringView("lblBirthDay"), QLatin1StringView("BirthDay Number")},
            {L::Challenge, QLatin1StringView("lblChallenge"), QLatin1StringView("Challenge Number")},
            {L::PersonalYear, QLatin1StringView("lblPersonal"), QLatin1StringView("Personal Year")},
            {L::PersonalMonth, QLatin1StringView("lblPersonalMonth"), QLatin1StringView("Personal Month")},
            {L::PersonalDay, QLatin1StringView("lblPersonalDay"), QLatin1StringView("Personal Day")},
            {L::LifePathPeriods, QLatin1StringView("lblLifePathPeriods"), QLatin1StringView("LifePath Periods")},
            {L::PinnaclePhases, QLatin1StringView("lblPinnaclePhases"), QLatin1StringView("Pinnacle Phase")},
            {L::Maturity, QLatin1StringView("lblMaturity"), QLatin1StringView("Maturity Number")},
            {L::Essence, QLatin1StringView("lblEssence"), QLatin1StringView("Essence")},
            {L::PersonalAspects, QLatin1StringView("lblPersonalAspects"), QLatin1StringView("Personal Aspects")},
            {L::HiddenPassion, QLatin1StringView("lblHiddenPassionNumber"), QLatin1StringView("Hidden Passion Number")},
            {L::KarmicLessons, QLatin1StringView("lblKarmicLessonsNumber"), QLatin1StringView("Karmic Lessons Number")},
            {L::KarmicDebt, QLatin1StringView("lblKarmicDebtNumbers"), QLatin1StringView("Karmic Debt Numbers")},
            {L::Balance, QLatin1StringView("lblBalanceNumber"), QLatin1StringView("Balanc Number")},
            {L::SubconsciousSelf, QLatin1StringView("lblSubconsciousSelfNumber"),
             QLatin1StringView("Subconscious Self Number")},
            {L::RationalThought, QLatin1StringView("lblRationalThoughtNumber"),
             QLatin1StringView("Rational Thought Number")},
            {L::LEBridge, QLatin1StringView("lblLEBridgeNumber"), QLatin1StringView("L/E")},
            {L::HPBridge, QLatin1StringView("lblHPBridgeNumber"), QLatin1StringView("H/P")},
            {L::MarriageVibration, QLatin1StringView("lblMarriageVibrationNumber"),
             QLatin1StringView("Marriage Vibration Number")},
        }};
        // Sorting by member name makes "labels" list its members in name order, whatever the order
        // of LabelId; "lblBalanceNumber", for instance, comes before "lblBirthDay".
        std::sort(list.begin(), list.end(), [](const LabelMember &a, const LabelMember &b) { return a.name < b.name; });
        return list;
    }();
    return members;
}

} // namespace

void writeReadingMembers(JsonWriter &json, const Reading &reading)
{
    json.name(QLatin1StringView("labels"));
    json.beginObject();
    // One text for every label's, with room for the longest (Rational
    // Thought's, which carries its interpretation).
    QString text;
    text.reserve(2048);
    for (const LabelMember &label : labelMembers()) {
        json.name(label.name);
        // A label that has no text in the reading still gets its member, holding the form's
        // caption, so every one of the kLabelCount members is always written.
        if (hasLabelText(reading, label.id)) {
            // The text is emptied first because appendLabelText appends to what the string already
            // holds.
            text.resize(0);
            appendLabelText(text, reading, label.id);
            json.value(text);
        } else {
            // The caption the reading form's label shows, in its words.
            json.value(QCoreApplication::translate("velor::ReadingWindow", label.caption.data()));
        }
    }
    json.endObject();
    json.name(QLatin1StringView("numbers"));
    json.beginArray();
    // The array follows NumberId order, so a number's place in "numbers" equals its id's integer
    // value.
    for (int i = 0; i < kNumberCount; ++i) {
        const auto id = NumberId(i);
        const NumberInfo &info = numberInfo(id);
        json.beginObject();
        json.name(QLatin1StringView("id"));
        json.value(QLatin1StringView(info.key));
        // The id stays English; the name is in the reader's language.
        json.name(QLatin1StringView("name"));
        json.value(QCoreApplication::translate("Working", info.name));
        json.name(QLatin1StringView("values"));
        json.beginArray();
        for (const int value : reading.numberValues(id))
            json.value(qint64(value));
        json.endArray();
        json.name(QLatin1StringView("working"));
        json.beginArray();
        const StepLines::Span working = reading.workingLines(id);
        for (qsizetype s = 0; s < working.size(); ++s)
            json.value(working[s]);
        json.endArray();
        json.endObject();
    }
    json.endArray();
}

QByteArray readingJson(const Reading &reading, const QString &document)
{
    QByteArray out;
    JsonWriter json(out, JsonWriter::Layout::Indented);
    json.beginObject();
    // The order here is document, labels, numbers and then schema last, unlike forecastJson and
    // calendarJson, which open with schema.
    json.name(QLatin1StringView("document"));
    json.value(document);
    writeReadingMembers(json, reading);
    json.name(QLatin1StringView("schema"));
    json.value(qint64(2));
    json.endObject();
    json.end();
    return out;
}

namespace
{

// Appends a batch's line: {"line", "id" (unless id is null), the members
// written by members, "document" (unless document is null)} and a line
// break.
void appendLine(QByteArray &out, qint64 line, const QString *id, const QString *document,
                const std::function<void(JsonWriter &)> &members)
{
    // Compact layout keeps the whole object on one line, so the buffer holds one JSON object per
    // line. This writer starts after the lines already in out.
    JsonWriter json(out, JsonWriter::Layout::Compact);
    json.beginObject();
    json.name(QLatin1StringView("line"));
    json.value(line);
    // A null id leaves the member out entirely rather than writing null; document is handled the
    // same way below.
    if (id) {
        json.name(QLatin1StringView("id"));
        json.value(*id);
    }
    // The callback's members land on the object's own level, between "id" and "document", so a
    // member writer must write name and value pairs and must not open an object of its own.
    members(json);
    if (document) {
        json.name(QLatin1StringView("document"));
        json.value(*document);
    }
    json.endObject();
    json.end();
}

} // namespace

void appendReadingLine(QByteArray &out, qint64 line, const QString *id, const Reading &reading, const QString *document)
{
    appendLine(out, line, id, document, [&](JsonWriter &json) { writeReadingMembers(json, reading); });
}

namespace
{

// The view keeps only the pointer it is given, so the name must outlive its use, as the string
// literals passed here do.
QLatin1StringView member(const char *name)
{
    return QLatin1StringView(name);
}

// "person": the names as counted and the date of birth (YYYY-MM-DD, or
// null when the entry gives no date).
void writePerson(JsonWriter &json, const Person &person)
{
    json.name(member("person"));
    json.beginObject();
    json.name(member("first"));
    json.value(person.firstName());
    json.name(member("middle"));
    json.value(person.middleName());
    json.name(member("last"));
    json.value(person.lastName());
    json.name(member("date_of_birth"));
    // A day or year that is not a number reads as 0 through toInt(), and QDate rejects dates that
    // cannot exist, so both cases give null. Year "1990", month 2 and day "30" make an invalid
    // QDate, and "date_of_birth" is written as null.
    const QDate birth(person.year().toInt(), person.month(), person.day().toInt());
    if (birth.isValid())
        json.value(birth.toString(Qt::ISODate));
    else
        json.null();
    json.endObject();
}

void writeTransit(JsonWriter &json, const char *name, const Transit &transit)
{
    json.name(member(name));
    json.beginObject();
    json.name(member("letter"));
    // With no letter the member is null, not an empty string.
    if (transit.letter.isNull())
        json.null();
    else
        json.value(QString(transit.letter));
    json.name(member("value"));
    json.value(qint64(transit.value));
    json.endObject();
}

// A place in force and its value, or null when none is.
void writeInForce(JsonWriter &json, const char *name, int place, Number value)
{
    json.name(member(name));
    // Place 0 means nothing is in force, and the value is then not written at all, whatever it
    // holds.
    if (place == 0) {
        json.null();
        return;
    }
    json.beginObject();
    json.name(member("place"));
    json.value(qint64(place));
    json.name(member("value"));
    json.value(qint64(value));
    json.endObject();
}

void writeLines(JsonWriter &json, const char *name, const QStringList &lines)
{
    json.name(member(name));
    json.beginArray();
    for (const QString &line : lines)
        json.value(line);
    json.endArray();
}

void writeYear(JsonWriter &json, const ForecastYear &row)
{
    json.beginObject();
    json.name(member("year"));
    json.value(qint64(row.year));
    json.name(member("age"));
    json.value(qint64(row.age));
    json.name(member("personal_year"));
    json.value(qint64(row.personalYear));
    json.name(member("universal_year"));
    json.value(qint64(row.universalYear));
    json.name(member("transits"));
    json.beginObject();
    // The three transits nest under one "transits" object, in the order physical, mental,
    // spiritual.
    writeTransit(json, "physical", row.physical);
    writeTransit(json, "mental", row.mental);
    writeTransit(json, "spiritual", row.spiritual);
    json.endObject();
    json.name(member("essence"));
    json.value(qint64(row.essence));
    writeInForce(json, "pinnacle", row.pinnacle, row.pinnacleValue);
    writeInForce(json, "challenge", row.challenge, row.challengeValue);
    writeInForce(json, "period", row.period, row.periodValue);
    json.name(member("working"));
    json.beginObject();
    // Each working list is written as an array even when it is empty, so every year row always has
    // all six.
    writeLines(json, "personal_year", row.personalYearWorking);
    writeLines(json, "universal_year", row.universalYearWorking);
    writeLines(json, "essence", row.essenceWorking);
    writeLines(json, "pinnacle", row.pinnacleWorking);
    writeLines(json, "challenge", row.challengeWorking);
    writeLines(json, "period", row.periodWorking);
    json.endObject();
    json.endObject();
}

// "kind", "person", "note" (when there is one) and "years".
void writeForecastMembers(JsonWriter &json, const Forecast &forecast)
{
    json.name(member("kind"));
    json.value(member("forecast"));
    writePerson(json, forecast.person);
    // The member appears only when beforeBirthNote returns text; an empty note leaves it out
    // instead of writing an empty string.
    if (const QString note = beforeBirthNote(forecast); !note.isEmpty()) {
        json.name(member("note"));
        json.value(note);
    }
    json.name(member("years"));
    json.beginArray();
    for (const ForecastYear &row : forecast.years)
        writeYear(json, row);
    json.endArray();
}

// This overload writes only the array. The caller writes the member name first, as the
// compatibility members do.
void writeLines(JsonWriter &json, const QStringList &lines)
{
    json.beginArray();
    for (const QString &line : lines)
        json.value(line);
    json.endArray();
}

// A person of a pair: the names, the date of birth as given (month 1 to
// 12), and the single reading's labels and numbers.
void writePairPerson(JsonWriter &json, const Reading &reading)
{
    const Person &person = reading.person;
    json.beginObject();
    json.name(QLatin1StringView("name"));
    json.value(person.DisplayName());
    json.name(QLatin1StringView("first"));
    json.value(person.firstName());
    json.name(QLatin1StringView("middle"));
    json.value(person.middleName());
    json.name(QLatin1StringView("last"));
    json.value(person.lastName());
    json.name(QLatin1StringView("month"));
    // The month is written as its number. Day and year are held as text and converted with
    // toLongLong(), which gives 0 for text that is not a number.
    json.value(qint64(person.month()));
    json.name(QLatin1StringView("day"));
    json.value(qint64(person.day().toLongLong()));
    json.name(QLatin1StringView("year"));
    json.value(qint64(person.year().toLongLong()));
    // The reading's labels and numbers are nested inside the person's own object, so each of the
    // two people carries a full reading.
    writeReadingMembers(json, reading);
    json.endObject();
}

} // namespace

QByteArray forecastJson(const Forecast &forecast)
{
    QByteArray out;
    JsonWriter json(out, JsonWriter::Layout::Indented);
    json.beginObject();
    json.name(member("schema"));
    // Here schema comes first, before the forecast's members.
    json.value(qint64(2));
    writeForecastMembers(json, forecast);
    json.endObject();
    json.end();
    return out;
}

void appendForecastLine(QByteArray &out, qint64 line, const QString *id, const Forecast &forecast,
                        const QString *document)
{
    appendLine(out, line, id, document, [&](JsonWriter &json) { writeForecastMembers(json, forecast); });
}

QByteArray calendarJson(const Person &person, int year, int month, const QList<CalendarDay> &days)
{
    QByteArray out;
    JsonWriter json(out, JsonWriter::Layout::Indented);
    json.beginObject();
    json.name(member("schema"));
    json.value(qint64(2));
    json.name(member("kind"));
    json.value(member("calendar"));
    writePerson(json, person);
    json.name(member("year"));
    json.value(qint64(year));
    json.name(member("month"));
    json.value(qint64(month));
    json.name(member("days"));
    json.beginArray();
    // Days are written in the order of the given list. Each date is in ISO form, and its keyword
    // is looked up from its Personal Day number.
    for (const CalendarDay &day : days) {
        json.beginObject();
        json.name(member("date"));
        json.value(day.date.toString(Qt::ISODate));
        json.name(member("personal_day"));
        json.value(qint64(day.personalDay));
        json.name(member("keyword"));
        json.value(personalDayKeyword(day.personalDay));
        json.endObject();
    }
    json.endArray();
    json.endObject();
    json.end();
    return out;
}

void writeCompatibilityMembers(JsonWriter &json, const Compatibility &c)
{
    // Schema and kind are part of these members, so a pair's batch line carries them too, unlike a
    // reading's batch line.
    json.name(QLatin1StringView("schema"));
    json.value(qint64(2));
    json.name(QLatin1StringView("kind"));
    json.value(QLatin1StringView("compatibility"));
    json.name(QLatin1StringView("people"));
    json.beginArray();
    writePairPerson(json, c.a);
    writePairPerson(json, c.b);
    json.endArray();
    json.name(QLatin1StringView("pairs"));
    json.beginArray();
    // Pairs follow the order of pairTable(). Each pair's weight comes from the table entry, not
    // from the computed score.
    for (const PairInfo &info : pairTable()) {
        const PairScore &pair = c.pair(info.id);
        json.beginObject();
        json.name(QLatin1StringView("id"));
        json.value(QLatin1StringView(info.key));
        json.name(QLatin1StringView("values"));
        json.beginArray();
        json.value(qint64(pair.a));
        json.value(qint64(pair.b));
        json.endArray();
        json.name(QLatin1StringView("relation"));
        // A pair without a relation gets null here, and its score is still written.
        if (pair.relation)
            json.value(relationKey(*pair.relation));
        else
            json.null();
        json.name(QLatin1StringView("score"));
        json.value(qint64(pair.score));
        json.name(QLatin1StringView("weight"));
        json.value(qint64(info.weight));
        json.name(QLatin1StringView("working"));
        writeLines(json, pair.working);
        json.endObject();
    }
    json.endArray();
    json.name(QLatin1StringView("relationship_number"));
    json.value(qint64(c.relationshipNumber));
    json.name(QLatin1StringView("relationship_working"));
    writeLines(json, c.relationshipWorking);
    json.name(QLatin1StringView("score"));
    json.value(qint64(c.score));
    json.name(QLatin1StringView("band"));
    json.value(bandKey(c.band()));
    json.name(QLatin1StringView("score_working"));
    writeLines(json, c.scoreWorking);
}

QByteArray compatibilityJson(const Compatibility &compatibility, const QString &document)
{
    QByteArray out;
    JsonWriter json(out, JsonWriter::Layout::Indented);
    json.beginObject();
    // The document comes before the members, so in this output it precedes "schema".
    json.name(QLatin1StringView("document"));
    json.value(document);
    writeCompatibilityMembers(json, compatibility);
    json.endObject();
    json.end();
    return out;
}

void appendCompatibilityLine(QByteArray &out, qint64 line, const QString *id, const Compatibility &compatibility,
                             const QString *document)
{
    appendLine(out, line, id, document, [&](JsonWriter &json) { writeCompatibilityMembers(json, compatibility); });
}

} // namespace velor::cli
