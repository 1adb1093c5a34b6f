#include "primitives.h"

#include "errors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <array>
#include <atomic>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace velor
{

using namespace std::string_view_literals;

Number checked16(qint64 value)
{
    if (value < -32768 || value > 32767)
        throw NumerologyError::overflow();
    return static_cast<Number>(value);
}

Number add16(qint64 a, qint64 b)
{
    return checked16(a + b);
}
Number sub16(qint64 a, qint64 b)
{
    return checked16(a - b);
}
Number mul16(qint64 a, qint64 b)
{
    return checked16(a * b);
}
Number abs16(qint64 value)
{
    return checked16(value < 0 ? -value : value);
}

Number toNumber(const QString &text)
{
    const QString t = TrimSpaces(text);
    if (t.isEmpty())
        throw NumerologyError::typeMismatch();
    int i = 0;
    bool negative = false;
    if (t[0] == QLatin1Char('+') || t[0] == QLatin1Char('-')) {
        negative = t[0] == QLatin1Char('-');
        ++i;
    }
    if (i >= t.size())
        throw NumerologyError::typeMismatch();
    qint64 value = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw NumerologyError::typeMismatch();
        value = value * 10 + (c.unicode() - '0');
        if (value > 100000)
            throw NumerologyError::overflow();
    }
    return checked16(negative ? -value : value);
}

namespace
{
// The first "%" in from..end, or end.
const char16_t *findPercent(const char16_t *from, const char16_t *end)
{
#ifdef __SSE2__
    // Eight characters at a time while there are eight.
    for (; end - from >= 8; from += 8) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        if (const int found = _mm_movemask_epi8(_mm_cmpeq_epi16(x, _mm_set1_epi16('%'))))
            return from + __builtin_ctz(unsigned(found)) / 2;
    }
#endif
    while (from < end && *from != u'%')
        ++from;
    return from;
}
} // namespace

StepLine stepText(QStringView pattern, std::initializer_list<StepArgument> arguments)
{
    StepLine line;
    const qsizetype count = pattern.size();
    const char16_t *const from = pattern.utf16();
    qsizetype start = 0;
    for (qsizetype i = 0; i + 1 < count; ++i) {
        // A "%" in the last place has nothing after it.
        i = findPercent(from + i, from + count - 1) - from;
        if (i + 1 >= count)
            break;
        // "%1".."%9" for which there is an argument; a "%" before anything
        // else stays as it is.
        const int n = from[i + 1] - u'1';
        if (n < 0 || n >= int(arguments.size()))
            continue;
        line << pattern.sliced(start, i - start);
        const StepArgument &argument = arguments.begin()[n];
        switch (argument.kind) {
        case StepArgument::Integer:
            line << argument.integer;
            break;
        case StepArgument::Text:
            line << argument.text;
            break;
        case StepArgument::Latin1:
            line << argument.latin1;
            break;
        case StepArgument::Character:
            line << argument.character;
            break;
        }
        start = i + 2;
        ++i;
    }
    line << pattern.sliced(start);
    return line;
}

StepLine StepLines::Span::joined(QStringView separator) const
{
    StepLine line;
    for (qsizetype i = 0; i < size(); ++i)
        line << (i > 0 ? separator : QStringView()) << (*this)[i];
    return line;
}

QStringList StepLines::Span::toList() const
{
    QStringList list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list.append((*this)[i].toString());
    return list;
}

void StepLines::truncate(qsizetype lines)
{
    if (lines >= size())
        return;
    m_text.truncate(startOf(lines));
    m_ends.resize(lines);
}

StepLine StepLines::takeFrom(qsizetype line, QStringView separator)
{
    StepLine taken = span(line, size()).joined(separator);
    truncate(line);
    return taken;
}

namespace
{
// Counts the changes of language: the application is told of every
// translator installed or removed.
std::atomic<unsigned> g_language{0};

class LanguageWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The application's own, not the copies its windows are sent.
        if (event->type() == QEvent::LanguageChange && watched == parent())
            g_language.fetch_add(1, std::memory_order_acq_rel);
        return QObject::eventFilter(watched, event);
    }
};

// Runs as the application is made, before any translator can be installed.
void watchLanguage()
{
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new LanguageWatch(application));
}
Q_COREAPP_STARTUP_FUNCTION(watchLanguage)
} // namespace

WorkingText::WorkingText(QString text) : m_text(std::move(text))
{
    const qsizetype count = m_text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i + 1 < count; ++i) {
        if (m_text[i] != QLatin1Char('%') || m_text[i + 1] < QLatin1Char('1') || m_text[i + 1] > QLatin1Char('9'))
            continue;
        m_pieces.append({start, i - start, m_text[i + 1].unicode() - '0'});
        start = i + 2;
        ++i;
    }
    m_pieces.append({start, count - start, 0});
}

StepLine WorkingText::filled(std::initializer_list<StepArgument> arguments) const
{
    StepLine line;
    const QStringView text = m_text;
    for (const Piece &piece : m_pieces) {
        line << text.sliced(piece.from, piece.size);
        if (piece.argument == 0)
            continue;
        // A "%" and a digit with no argument for it stay as they are.
        if (piece.argument > int(arguments.size())) {
            line << text.sliced(piece.from + piece.size, 2);
            continue;
        }
        const StepArgument &argument = arguments.begin()[piece.argument - 1];
        switch (argument.kind) {
        case StepArgument::Integer:
            line << argument.integer;
            break;
        case StepArgument::Text:
            line << argument.text;
            break;
        case StepArgument::Latin1:
            line << argument.latin1;
            break;
        case StepArgument::Character:
            line << argument.character;
            break;
        }
    }
    return line;
}

namespace
{
// The texts of the working one thread was given, by where their source is,
// in the language they were given in; the last one of each slot at hand
// first. The texts of a language left stay until the thread ends: one
// taken just before the change stays valid.
struct WorkingTexts {
    using Texts = std::unordered_map<const char *, WorkingText>;
    unsigned language = 0;
    std::vector<std::unique_ptr<Texts>> languages;
    std::array<std::pair<const char *, const WorkingText *>, 256> recent{};
    // The texts with a count, by source and count: a few hundred at most
    // for any number of readings, which the limit keeps so.
    struct CountedKey {
        size_t operator()(const std::pair<const char *, int> &key) const
        {
            return size_t(quintptr(key.first) * 0x9E3779B97F4A7C15ull) ^ size_t(key.second);
        }
    };
    std::unordered_map<std::pair<const char *, int>, QString, CountedKey> counted;

    void check()
    {
        const unsigned now = g_language.load(std::memory_order_acquire);
        if (now != language || languages.empty())
            startLanguage(now);
    }
    Q_NEVER_INLINE void startLanguage(unsigned now)
    {
        languages.push_back(std::make_unique<Texts>());
        recent.fill({});
        counted.clear();
        language = now;
    }
    Q_NEVER_INLINE const WorkingText &look(const char *source, std::pair<const char *, const WorkingText *> &slot)
    {
        Texts &texts = *languages.back();
        auto known = texts.find(source);
        if (known == texts.end())
            known = texts.emplace(source, WorkingText(QCoreApplication::translate("Working", source))).first;
        slot = {source, &known->second};
        return known->second;
    }
};

thread_local WorkingTexts t_workingTexts;

} // namespace

const WorkingText &workingText(const char *source)
{
    WorkingTexts &texts = t_workingTexts;
    texts.check();
    auto &slot = texts.recent[(quintptr(source) * 0x9E3779B97F4A7C15ull) >> 56];
    return slot.first == source ? *slot.second : texts.look(source, slot);
}

QString workingCount(const char *source, int n)
{
    WorkingTexts &texts = t_workingTexts;
    texts.check();
    const std::pair<const char *, int> key{source, n};
    if (const auto known = texts.counted.find(key); known != texts.counted.end())
        return known->second;
    if (texts.counted.size() >= 4096)
        texts.counted.clear();
    return texts.counted.emplace(key, QCoreApplication::translate("Working", source, nullptr, n)).first->second;
}

bool isTableLetter(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

Number LetterValue(QChar c)
{
    if (!isTableLetter(c))
        return 0;
    // A=1 .. I=9, J=1 .. R=9, S=1 .. Z=8
    return static_cast<Number>((c.unicode() - 'A') % 9 + 1);
}

namespace
{

// A Latin letter with marks: its canonical decomposition starts with the
// base letter, followed by the marks. Like any letter it counts only in upper
// case, as the entry form types it. Any other character stays itself.
QChar decomposedBase(QChar c)
{
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
    const QChar base = decomposed.front();
    return decomposed.size() > 1 && base.unicode() < 0x80 && base.isLetter() ? base : c;
}

// The same, kept for the Latin letters names mostly hold once it is made
// (a decomposition is slow to make for every letter of every reading).
QChar baseLetter(QChar c)
{
    constexpr char16_t first = 0xC0;
    constexpr char16_t last = 0x24F;
    static std::array<std::atomic<char16_t>, last - first + 1> bases{}; // 0: not made yet
    const char16_t u = c.unicode();
    if (u < first || u > last)
        return decomposedBase(c);
    std::atomic<char16_t> &base = bases[u - first];
    char16_t known = base.load(std::memory_order_relaxed);
    if (known == 0) {
        known = decomposedBase(c).unicode();
        base.store(known, std::memory_order_relaxed);
    }
    return QChar(known);
}

} // namespace

QString CountingText(const QString &text)
{
    // Plain ASCII counts as it is.
    bool plain = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            plain = false;
            break;
        }
    }
    if (plain)
        return text;
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            result.append(c);
            continue;
        }
        switch (c.unicode()) {
        case 0x00DF: // ß
        case 0x1E9E: // ẞ
            result.append(QLatin1String("SS"));
            continue;
        case 0x00C6: // Æ
            result.append(QLatin1String("AE"));
            continue;
        case 0x0152: // Œ
            result.append(QLatin1String("OE"));
            continue;
        case 0x00D8: // Ø
            result.append(QLatin1Char('O'));
            continue;
        case 0x0141: // Ł
            result.append(QLatin1Char('L'));
            continue;
        case 0x0110: // Đ
            result.append(QLatin1Char('D'));
            continue;
        default:
            break;
        }
        result.append(baseLetter(c));
    }
    return result;
}

Number NameValue(const QString &text, Steps steps)
{
    const QString counted = CountingText(text);
    Number total = 0;
    // "JOHN: J 1 + O 6 + H 8 + N 5 = 20"
    StepLine sum;
    int terms = 0;
    for (const QChar c : counted) {
        const Number value = LetterValue(c);
        total = add16(total, value);
        if (steps && value > 0)
            sum << (terms++ > 0 ? u" + "sv : u""sv) << c << QLatin1Char(' ') << value;
    }
    if (steps) {
        const QString name = TrimSpaces(text);
        if (terms == 0)
            steps->append(stepText(workingText(QT_TRANSLATE_NOOP("Working", "%1: no letter to count, 0")), name));
        else if (terms == 1)
            steps->append(stepText(workingText(QT_TRANSLATE_NOOP("Working", "%1: %2")), name, sum));
        else
            steps->append(stepText(workingText(QT_TRANSLATE_NOOP("Working", "%1: %2 = %3")), name, sum, total));
    }
    return total;
}

Number DigitSum(QStringView digits, Steps steps)
{
    Number total = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw NumerologyError::typeMismatch();
        total = add16(total, c.unicode() - '0');
    }
    if (steps && digits.size() > 1) {
        // "1985: digits 1 + 9 + 8 + 5 = 23"
        StepLine sum;
        for (qsizetype i = 0; i < digits.size(); ++i)
            sum << (i > 0 ? u" + "sv : u""sv) << digits[i];
        steps->append(stepText(workingText(QT_TRANSLATE_NOOP("Working", "%1: digits %2 = %3")), digits, sum, total));
    }
    return total;
}

Number FirstPlusLast(Number value, Steps steps)
{
    if (value >= 0 && value <= 9)
        return value;
    // A negative value never reaches here from the calculations; its sign is
    // read as a non-digit.
    if (value < 0)
        throw NumerologyError::typeMismatch();
    int first = value;
    int digits = 1;
    for (; first >= 10; first /= 10)
        ++digits;
    const int last = value % 10;
    const Number result = add16(first, last);
    if (steps) {
        steps->append(
            digits == 2
                ? stepText(workingText(QT_TRANSLATE_NOOP("Working", "%1: %2 + %3 = %4")), value, first, last, result)
                : stepText(workingText(QT_TRANSLATE_NOOP("Working", "%1: first and last digits %2 + %3 = %4")), value,
                           first, last, result));
    }
    return result;
}

namespace
{
void masterKept(Number value, Steps steps)
{
    if (steps)
        steps->append(stepText(workingText(QT_TRANSLATE_NOOP("Working", "%1 is a master number and is kept")), value));
}
} // namespace

Number MasterReduction(Number s, Steps steps)
{
    if (s == 11 || s == 22) {
        masterKept(s, steps);
        return s;
    }
    return FirstPlusLast(FirstPlusLast(s, steps), steps);
}

Number ReduceDigits(QStringView digits, Steps steps)
{
    return MasterReduction(DigitSum(digits, steps), steps);
}

Number ReduceNumber(Number value, Steps steps)
{
    if (value == 11 || value == 22) {
        masterKept(value, steps);
        return value;
    }
    return ReduceDigits(DecimalText(value), steps);
}

Number ReduceDigitsOnce(QStringView digits, Steps steps)
{
    const Number s = DigitSum(digits, steps);
    if (s == 11 || s == 22) {
        masterKept(s, steps);
        return s;
    }
    return FirstPlusLast(s, steps);
}

Number MonthValue(int month)
{
    if (month < 1 || month > 12)
        return 0;
    return static_cast<Number>(month <= 9 ? month : month - 9);
}

} // namespace velor
