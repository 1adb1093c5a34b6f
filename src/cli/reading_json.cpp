#include "reading_json.h"

#include "platform/escaping.h"
#include "report/result_labels.h"

#include <algorithm>
#include <array>

namespace velor::cli
{

void JsonWriter::indent(qsizetype depth)
{
    m_out += '\n';
    m_out.append(depth * 4, ' ');
}

void JsonWriter::item()
{
    if (m_afterName) {
        m_afterName = false;
        return;
    }
    if (m_hasItems.isEmpty())
        return;
    if (m_hasItems.last())
        m_out += ',';
    m_hasItems.last() = true;
    if (m_layout == Layout::Indented)
        indent(m_hasItems.size());
}

void JsonWriter::open(char bracket)
{
    item();
    m_out += bracket;
    m_hasItems.append(false);
}

void JsonWriter::close(char bracket)
{
    m_hasItems.removeLast();
    if (m_layout == Layout::Indented)
        indent(m_hasItems.size());
    m_out += bracket;
}

void JsonWriter::name(QLatin1StringView name)
{
    item();
    appendJsonString(m_out, QString(name));
    m_out += m_layout == Layout::Indented ? ": " : ":";
    m_afterName = true;
}

void JsonWriter::value(QStringView text)
{
    item();
    appendJsonString(m_out, text);
}

void JsonWriter::value(qint64 number)
{
    item();
    m_out += QByteArray::number(number);
}

namespace
{

// The labels of schema 2: each label's member name, and the text it has
// where the reading gives it none.
struct LabelMember {
    LabelId id;
    const char *name;
    const char *caption;
};

// In the order of their names.
const std::array<LabelMember, kLabelCount> &labelMembers()
{
    using L = LabelId;
    static const std::array<LabelMember, kLabelCount> members = [] {
        std::array<LabelMember, kLabelCount> list = {{
            {L::LifePath, "lblLifePath", "LifePath Number"},
            {L::Destiny, "lblDestiny", "Destiny Number"},
            {L::SoulUrge, "lblSoulUrge", "Soul Urge Number"},
            {L::InnerDreams, "lblInnerDreams", "Inner Dreams"},
            {L::Birthday, "lblBirthDay", "BirthDay Number"},
            {L::Challenge, "lblChallenge", "Challenge Number"},
            {L::PersonalYear, "lblPersonal", "Personal Year"},
            {L::PersonalMonth, "lblPersonalMonth", "Personal Month"},
            {L::PersonalDay, "lblPersonalDay", "Personal Day"},
            {L::LifePathPeriods, "lblLifePathPeriods", "LifePath Periods"},
            {L::PinnaclePhases, "lblPinnaclePhases", "Pinnacle Phase"},
            {L::Maturity, "lblMaturity", "Maturity Number"},
            {L::Essence, "lblEssence", "Essence"},
            {L::PersonalAspects, "lblPersonalAspects", "Personal Aspects"},
            {L::HiddenPassion, "lblHiddenPassionNumber", "Hidden Passion Number"},
            {L::KarmicLessons, "lblKarmicLessonsNumber", "Karmic Lessons Number"},
            {L::KarmicDebt, "lblKarmicDebtNumbers", "Karmic Debt Numbers"},
            {L::Balance, "lblBalanceNumber", "Balanc Number"},
            {L::SubconsciousSelf, "lblSubconsciousSelfNumber", "Subconscious Self Number"},
            {L::RationalThought, "lblRationalThoughtNumber", "Rational Thought Number"},
            {L::LEBridge, "lblLEBridgeNumber", "L/E"},
            {L::HPBridge, "lblHPBridgeNumber", "H/P"},
            {L::MarriageVibration, "lblMarriageVibrationNumber", "Marriage Vibration Number"},
        }};
        std::sort(list.begin(), list.end(),
                  [](const LabelMember &a, const LabelMember &b) { return qstrcmp(a.name, b.name) < 0; });
        return list;
    }();
    return members;
}

} // namespace

void writeReadingMembers(JsonWriter &json, const Reading &reading)
{
    json.name(QLatin1StringView("labels"));
    json.beginObject();
    for (const LabelMember &label : labelMembers()) {
        json.name(QLatin1StringView(label.name));
        json.value(hasLabelText(reading, label.id) ? labelText(reading, label.id) : QString::fromLatin1(label.caption));
    }
    json.endObject();
    json.name(QLatin1StringView("numbers"));
    json.beginArray();
    for (int i = 0; i < kNumberCount; ++i) {
        const auto id = NumberId(i);
        const NumberInfo &info = numberInfo(id);
        json.beginObject();
        json.name(QLatin1StringView("id"));
        json.value(QString::fromLatin1(info.key));
        json.name(QLatin1StringView("name"));
        json.value(QString::fromLatin1(info.name));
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

} // namespace velor::cli
