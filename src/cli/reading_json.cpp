#include "reading_json.h"

#include "platform/escaping.h"
#include "report/renderer.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace velor::cli
{

using namespace std::string_view_literals;

namespace
{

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
            made.labels[k] = std::string("\"") + labelTable()[k].objectName + "\":";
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
        appendLabelText(labels, reading, labelTable()[k].id);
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

} // namespace velor::cli
