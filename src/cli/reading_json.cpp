#include "reading_json.h"

#include "report/result_labels.h"

#include <algorithm>
#include <array>

namespace velor::cli
{

JsonWriter::JsonWriter(QByteArray &out, Layout layout) : m_out(out), m_layout(layout)
{
    const qsizetype written = out.size();
    grow(0);
    m_at = m_out.data() + written;
}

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
    char *to = room(1 + depth * 4);
    *to++ = '\n';
    std::memset(to, ' ', size_t(depth * 4));
    m_at = to + depth * 4;
}

void JsonWriter::open(char bracket)
{
    item();
    put(bracket);
    m_hasItems.append(false);
}

void JsonWriter::close(char bracket)
{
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
    QLatin1StringView caption;
};

// In the order of their names.
const std::array<LabelMember, kLabelCount> &labelMembers()
{
    using L = LabelId;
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
        if (hasLabelText(reading, label.id)) {
            text.resize(0);
            appendLabelText(text, reading, label.id);
            json.value(text);
        } else {
            json.value(label.caption);
        }
    }
    json.endObject();
    json.name(QLatin1StringView("numbers"));
    json.beginArray();
    for (int i = 0; i < kNumberCount; ++i) {
        const auto id = NumberId(i);
        const NumberInfo &info = numberInfo(id);
        json.beginObject();
        json.name(QLatin1StringView("id"));
        json.value(QLatin1StringView(info.key));
        json.name(QLatin1StringView("name"));
        json.value(QLatin1StringView(info.name));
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
    json.name(QLatin1StringView("document"));
    json.value(document);
    writeReadingMembers(json, reading);
    json.name(QLatin1StringView("schema"));
    json.value(qint64(2));
    json.endObject();
    json.end();
    return out;
}

void appendReadingLine(QByteArray &out, qint64 line, const QString *id, const Reading &reading, const QString *document)
{
    JsonWriter json(out, JsonWriter::Layout::Compact);
    json.beginObject();
    json.name(QLatin1StringView("line"));
    json.value(line);
    if (id) {
        json.name(QLatin1StringView("id"));
        json.value(*id);
    }
    writeReadingMembers(json, reading);
    if (document) {
        json.name(QLatin1StringView("document"));
        json.value(*document);
    }
    json.endObject();
    json.end();
}

namespace
{

QLatin1StringView relationId(Relation relation)
{
    switch (relation) {
    case Relation::Natural:
        return QLatin1StringView("natural");
    case Relation::Compatible:
        return QLatin1StringView("compatible");
    case Relation::Challenging:
        break;
    }
    return QLatin1StringView("challenging");
}

QLatin1StringView bandId(ScoreBand band)
{
    switch (band) {
    case ScoreBand::Harmony:
        return QLatin1StringView("harmony");
    case ScoreBand::GoodFit:
        return QLatin1StringView("good-fit");
    case ScoreBand::Growth:
        break;
    }
    return QLatin1StringView("growth");
}

void writeLines(JsonWriter &json, const QStringList &lines)
{
    json.beginArray();
    for (const QString &line : lines)
        json.value(line);
    json.endArray();
}

// A person of a pair: the names, the date of birth as given (month 1 to
// 12), and the single reading's labels and numbers.
void writePerson(JsonWriter &json, const Reading &reading)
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
    json.value(qint64(person.month()));
    json.name(QLatin1StringView("day"));
    json.value(qint64(person.day().toLongLong()));
    json.name(QLatin1StringView("year"));
    json.value(qint64(person.year().toLongLong()));
    writeReadingMembers(json, reading);
    json.endObject();
}

} // namespace

void writeCompatibilityMembers(JsonWriter &json, const Compatibility &c)
{
    json.name(QLatin1StringView("schema"));
    json.value(qint64(2));
    json.name(QLatin1StringView("kind"));
    json.value(QLatin1StringView("compatibility"));
    json.name(QLatin1StringView("people"));
    json.beginArray();
    writePerson(json, c.a);
    writePerson(json, c.b);
    json.endArray();
    json.name(QLatin1StringView("pairs"));
    json.beginArray();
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
        if (pair.relation)
            json.value(relationId(*pair.relation));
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
    json.value(bandId(c.band()));
    json.name(QLatin1StringView("score_working"));
    writeLines(json, c.scoreWorking);
}

QByteArray compatibilityJson(const Compatibility &compatibility, const QString &document)
{
    QByteArray out;
    JsonWriter json(out, JsonWriter::Layout::Indented);
    json.beginObject();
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
    JsonWriter json(out, JsonWriter::Layout::Compact);
    json.beginObject();
    json.name(QLatin1StringView("line"));
    json.value(line);
    if (id) {
        json.name(QLatin1StringView("id"));
        json.value(*id);
    }
    writeCompatibilityMembers(json, compatibility);
    if (document) {
        json.name(QLatin1StringView("document"));
        json.value(*document);
    }
    json.endObject();
    json.end();
}

} // namespace velor::cli
