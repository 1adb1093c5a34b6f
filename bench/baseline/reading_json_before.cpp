// The JSON line of a batch as velor-reading wrote it before its one plain
// JSON writer: every part measured first and written in place into the
// output's bytes, the parts that never change made once, the labels built
// in one buffer, and the strings escaped eight characters at a time with
// SSE2. Kept here, beside the program, only for bench_json to time against.
#include "reading_json_before.h"

#include "content/texts.h"
#include "report/result_labels.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace velor::before
{

using namespace std::string_view_literals;

namespace
{

struct LabelInfo {
    LabelId id;
    const char *objectName;
    const char *caption;
};

// The label table as it was, in the form's order.
const std::array<LabelInfo, kLabelCount> labelTable = {{
    {LabelId::LifePath, "lblLifePath", "LifePath Number"},
    {LabelId::Destiny, "lblDestiny", "Destiny Number"},
    {LabelId::SoulUrge, "lblSoulUrge", "Soul Urge Number"},
    {LabelId::InnerDreams, "lblInnerDreams", "Inner Dreams"},
    {LabelId::Birthday, "lblBirthDay", "BirthDay Number"},
    {LabelId::Challenge, "lblChallenge", "Challenge Number"},
    {LabelId::PersonalYear, "lblPersonal", "Personal Year"},
    {LabelId::PersonalMonth, "lblPersonalMonth", "Personal Month"},
    {LabelId::PersonalDay, "lblPersonalDay", "Personal Day"},
    {LabelId::LifePathPeriods, "lblLifePathPeriods", "LifePath Periods"},
    {LabelId::PinnaclePhases, "lblPinnaclePhases", "Pinnacle Phase"},
    {LabelId::Maturity, "lblMaturity", "Maturity Number"},
    {LabelId::Essence, "lblEssence", "Essence"},
    {LabelId::PersonalAspects, "lblPersonalAspects", "Personal Aspects"},
    {LabelId::HiddenPassion, "lblHiddenPassionNumber", "Hidden Passion Number"},
    {LabelId::KarmicLessons, "lblKarmicLessonsNumber", "Karmic Lessons Number"},
    {LabelId::KarmicDebt, "lblKarmicDebtNumbers", "Karmic Debt Numbers"},
    {LabelId::Balance, "lblBalanceNumber", "Balanc Number"},
    {LabelId::SubconsciousSelf, "lblSubconsciousSelfNumber", "Subconscious Self Number"},
    {LabelId::RationalThought, "lblRationalThoughtNumber", "Rational Thought Number"},
    {LabelId::LEBridge, "lblLEBridgeNumber", "L/E"},
    {LabelId::HPBridge, "lblHPBridgeNumber", "H/P"},
    {LabelId::MarriageVibration, "lblMarriageVibrationNumber", "Marriage Vibration Number"},
}};

// The ASCII characters that go into a JSON string as they are.
constexpr std::array<bool, 128> kJsonPlain = [] {
    std::array<bool, 128> plain{};
    for (int c = 0x20; c < 0x80; ++c)
        plain[size_t(c)] = c != '"' && c != '\\';
    return plain;
}();

const char kHex[] = "0123456789abcdef";

} // namespace

char *writeJsonString(char *to, QStringView text)
{
    *to++ = '"';
    const char16_t *c = text.utf16();
    const char16_t *const end = c + text.size();
    while (c < end) {
        // Most of it is plain ASCII: eight characters at a time while they
        // are, then one at a time up to the next that is not.
#ifdef __SSE2__
        while (end - c >= 8) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(c));
            // Not plain: below 0x20 or above 0x7F (compared as signed, so
            // 0x8000 and above are below 0x20), a quote, a backslash.
            const __m128i special = _mm_or_si128(
                _mm_or_si128(_mm_cmplt_epi16(x, _mm_set1_epi16(0x20)), _mm_cmpgt_epi16(x, _mm_set1_epi16(0x7F))),
                _mm_or_si128(_mm_cmpeq_epi16(x, _mm_set1_epi16('"')), _mm_cmpeq_epi16(x, _mm_set1_epi16('\\'))));
            if (_mm_movemask_epi8(special) != 0)
                break;
            _mm_storel_epi64(reinterpret_cast<__m128i *>(to), _mm_packus_epi16(x, x));
            to += 8;
            c += 8;
        }
#endif
        while (c < end && *c < 0x80 && kJsonPlain[*c])
            *to++ = char(*c++);
        if (c == end)
            break;
        const char16_t u = *c++;
        if (u < 0x80) {
            *to++ = '\\';
            switch (u) {
            case '"':
            case '\\':
                *to++ = char(u);
                break;
            case '\n':
                *to++ = 'n';
                break;
            case '\r':
                *to++ = 'r';
                break;
            case '\t':
                *to++ = 't';
                break;
            default:
                *to++ = 'u';
                *to++ = '0';
                *to++ = '0';
                *to++ = kHex[u >> 4];
                *to++ = kHex[u & 15];
            }
        } else if (u < 0x800) {
            *to++ = char(0xC0 | (u >> 6));
            *to++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && c < end && QChar::isLowSurrogate(*c)) {
            const char32_t code = QChar::surrogateToUcs4(u, *c++);
            *to++ = char(0xF0 | (code >> 18));
            *to++ = char(0x80 | ((code >> 12) & 0x3F));
            *to++ = char(0x80 | ((code >> 6) & 0x3F));
            *to++ = char(0x80 | (code & 0x3F));
        } else {
            // A lone surrogate has no UTF-8 form: U+FFFD stands for it.
            const char16_t v = QChar::isSurrogate(u) ? char16_t(0xFFFD) : u;
            *to++ = char(0xE0 | (v >> 12));
            *to++ = char(0x80 | ((v >> 6) & 0x3F));
            *to++ = char(0x80 | (v & 0x3F));
        }
    }
    *to++ = '"';
    return to;
}

namespace
{

qsizetype jsonStringBound(QStringView text)
{
    return text.size() * 6 + 2;
}

void appendLabelText(StepLine &line, const Reading &r, LabelId id)
{
    switch (id) {
    case LabelId::LifePath:
        line << r.lifePath;
        return;
    case LabelId::Destiny:
        line << r.destiny;
        return;
    case LabelId::SoulUrge:
        line << r.soulUrge;
        return;
    case LabelId::InnerDreams:
        line << r.innerDreams;
        return;
    case LabelId::Birthday:
        // The day as typed, trimmed.
        line << r.birthdayText;
        return;
    case LabelId::Challenge:
        for (size_t i = 0; i < r.challenges.size(); ++i) {
            if (i > 0)
                line << QLatin1Char(' ');
            line << r.challenges[i];
        }
        return;
    case LabelId::PersonalYear:
        line << u"Your Personal Year is: " << r.personalYear;
        return;
    case LabelId::Maturity:
        if (r.maturityKnown)
            line << r.maturity;
        else
            line << QLatin1StringView(labelTable[indexOf(id)].caption);
        return;
    case LabelId::PersonalAspects:
        for (int p = 0; p < Planes::Count; ++p) {
            if (p > 0)
                line << QLatin1Char(' ');
            line << r.planes.percent[p] << QLatin1Char(' ') << planeRatingText(RatePlane(p, r.planes.percent[p]));
        }
        return;
    case LabelId::HiddenPassion:
        line << r.hiddenPassion;
        return;
    case LabelId::KarmicLessons:
        for (const int value : r.missingLessons)
            line << QLatin1Char(' ') << value;
        return;
    case LabelId::KarmicDebt:
        line << r.karmicDebt;
        return;
    case LabelId::Balance:
        line << r.balance;
        return;
    case LabelId::SubconsciousSelf:
        line << r.subconsciousSelf;
        return;
    case LabelId::RationalThought:
        // The label carries the interpretation after the number.
        line << r.rationalThought << QLatin1Char(' ')
             << content::text(QStringLiteral("RationalThought"), r.rationalThought);
        return;
    case LabelId::LEBridge:
        line << r.leBridge;
        return;
    case LabelId::HPBridge:
        line << r.hpBridge;
        return;
    default:
        // Labels no number writes keep their captions.
        line << QLatin1StringView(labelTable[indexOf(id)].caption);
        return;
    }
}

char *writeRaw(char *to, std::string_view text)
{
    std::memcpy(to, text.data(), text.size());
    return to + text.size();
}

char *writeNumber(char *to, qint64 value)
{
    char digits[24];
    int at = sizeof digits;
    const bool negative = value < 0;
    quint64 rest = negative ? quint64(0) - quint64(value) : quint64(value);
    do {
        digits[--at] = char('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (negative)
        digits[--at] = '-';
    std::memcpy(to, digits + at, sizeof digits - size_t(at));
    return to + (sizeof digits - size_t(at));
}

// The parts of a line that are the same in every line, made once: each
// label's name and each number's id and name, as members.
struct FixedParts {
    std::array<std::string, kLabelCount> labels;   // "lblLifePath":
    std::array<std::string, kNumberCount> numbers; // {"id":"lifePath","name":"Life Path","values":[
    qsizetype size = 0;                            // of all of them together
};

const FixedParts &fixedParts()
{
    static const FixedParts parts = [] {
        FixedParts made;
        for (size_t k = 0; k < made.labels.size(); ++k) {
            made.labels[k] = std::string("\"") + labelTable[k].objectName + "\":";
            made.size += qsizetype(made.labels[k].size());
        }
        for (size_t i = 0; i < made.numbers.size(); ++i) {
            const NumberInfo &info = numberInfo(NumberId(i));
            made.numbers[i] = std::string("{\"id\":\"") + info.key + "\",\"name\":\"" + info.name + "\",\"values\":[";
            made.size += qsizetype(made.numbers[i].size());
        }
        return made;
    }();
    return parts;
}

} // namespace

void appendReadingLine(QByteArray &out, qint64 line, const QString *id, const Reading &reading, const QString *document)
{
    // Everything is measured first, so that the line is written in one
    // piece into bytes already there.
    const FixedParts &fixed = fixedParts();
    qsizetype bound =
        64 + fixed.size + (id ? jsonStringBound(*id) : 0) + (document ? jsonStringBound(*document) + 16 : 0);
    // The texts of the labels one after another, and where each ends.
    StepLine labels;
    std::array<qsizetype, kLabelCount> labelEnds{};
    for (size_t k = 0; k < labelEnds.size(); ++k) {
        appendLabelText(labels, reading, labelTable[k].id);
        labelEnds[k] = labels.view().size();
        bound += 3;
    }
    bound += jsonStringBound(labels.view());
    std::array<NumberValues, kNumberCount> values;
    for (int i = 0; i < kNumberCount; ++i) {
        const auto number = NumberId(i);
        values[size_t(i)] = reading.numberValues(number);
        const StepLines::Span working = reading.workingLines(number);
        bound += 32 + values[size_t(i)].size() * 12 + working.characters() * 6 + working.size() * 3;
    }

    const qsizetype start = out.size();
    out.resize(start + bound);
    char *to = out.data() + start;
    to = writeRaw(to, "{\"line\":"sv);
    to = writeNumber(to, line);
    if (id) {
        to = writeRaw(to, ",\"id\":"sv);
        to = writeJsonString(to, *id);
    }
    to = writeRaw(to, ",\"labels\":{"sv);
    for (size_t k = 0; k < labelEnds.size(); ++k) {
        if (k > 0)
            *to++ = ',';
        to = writeRaw(to, fixed.labels[k]);
        const qsizetype start = k == 0 ? 0 : labelEnds[k - 1];
        to = writeJsonString(to, labels.view().sliced(start, labelEnds[k] - start));
    }
    to = writeRaw(to, "},\"numbers\":["sv);
    for (int i = 0; i < kNumberCount; ++i) {
        if (i > 0)
            *to++ = ',';
        to = writeRaw(to, fixed.numbers[size_t(i)]);
        const NumberValues &numbers = values[size_t(i)];
        for (qsizetype v = 0; v < numbers.size(); ++v) {
            if (v > 0)
                *to++ = ',';
            to = writeNumber(to, numbers[v]);
        }
        to = writeRaw(to, "],\"working\":["sv);
        const StepLines::Span working = reading.workingLines(NumberId(i));
        for (qsizetype s = 0; s < working.size(); ++s) {
            if (s > 0)
                *to++ = ',';
            to = writeJsonString(to, working[s]);
        }
        to = writeRaw(to, "]}"sv);
    }
    *to++ = ']';
    if (document) {
        to = writeRaw(to, ",\"document\":"sv);
        to = writeJsonString(to, *document);
    }
    to = writeRaw(to, "}\n"sv);
    out.resize(to - out.constData());
}

} // namespace velor::before
