#include "escaping.h"

#include <QChar>
#include <array>
#include <unistd.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace velor
{

namespace
{

// Calls each(code point, UTF-16 units it takes) for every character of
// text; a lone surrogate is a character of its own.
template <typename Each> void forEachCharacter(QStringView text, Each each)
{
    const char16_t *c = text.utf16();
    const char16_t *const end = c + text.size();
    while (c < end) {
        if (QChar::isHighSurrogate(*c) && c + 1 < end && QChar::isLowSurrogate(c[1])) {
            each(QChar::surrogateToUcs4(c[0], c[1]), 2);
            c += 2;
        } else {
            each(char32_t(*c), 1);
            ++c;
        }
    }
}

} // namespace

bool isXmlCharacter(char32_t c)
{
    if (c < 0x20)
        return c == 0x9 || c == 0xA || c == 0xD;
    return c <= 0xD7FF || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

QString xmlEscaped(QStringView text)
{
    QString result;
    result.reserve(text.size() + text.size() / 8);
    const QChar *units = text.data();
    qsizetype at = 0;
    forEachCharacter(text, [&](char32_t c, int size) {
        switch (c) {
        case '&':
            result += QLatin1String("&amp;");
            break;
        case '<':
            result += QLatin1String("&lt;");
            break;
        case '>':
            result += QLatin1String("&gt;");
            break;
        case '"':
            result += QLatin1String("&quot;");
            break;
        default:
            if (isXmlCharacter(c))
                result.append(units + at, size);
        }
        at += size;
    });
    return result;
}

QString xmlCharacters(QStringView text)
{
    QString result;
    result.reserve(text.size());
    const QChar *units = text.data();
    qsizetype at = 0;
    forEachCharacter(text, [&](char32_t c, int size) {
        if (isXmlCharacter(c))
            result.append(units + at, size);
        at += size;
    });
    return result;
}

namespace
{

// The ASCII characters that go into a JSON string as they are.
constexpr std::array<bool, 128> kJsonPlain = [] {
    std::array<bool, 128> plain{};
    for (int c = 0x20; c < 0x80; ++c)
        plain[size_t(c)] = c != '"' && c != '\\';
    return plain;
}();

const char kHex[] = "0123456789abcdef";

// "u" and four hexadecimal digits.
char *hexUnit(char *to, char16_t unit)
{
    *to++ = 'u';
    for (int shift = 12; shift >= 0; shift -= 4)
        *to++ = kHex[(unit >> shift) & 15];
    return to;
}

} // namespace

char *writeJsonString(char *to, QStringView text)
{
    *to++ = '"';
    const char16_t *c = text.utf16();
    const char16_t *const end = c + text.size();
    while (c < end) {
        // Most of it is plain ASCII: eight characters at a time while they
        // are (bench_json: the escaping takes 2.4 times as long one
        // character at a time), then one at a time up to the next that is
        // not.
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
            case '\b':
                *to++ = 'b';
                break;
            case '\f':
                *to++ = 'f';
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
                to = hexUnit(to, u);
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
        } else if (QChar::isSurrogate(u)) {
            // A lone surrogate has no UTF-8 form: it is kept as its escape.
            *to++ = '\\';
            to = hexUnit(to, u);
        } else {
            *to++ = char(0xE0 | (u >> 12));
            *to++ = char(0x80 | ((u >> 6) & 0x3F));
            *to++ = char(0x80 | (u & 0x3F));
        }
    }
    *to++ = '"';
    return to;
}

void appendJsonString(QByteArray &out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + jsonStringBound(text));
    char *const end = writeJsonString(out.data() + start, text);
    out.resize(end - out.constData());
}

bool isHiddenOrControl(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return true;
    if (c < 0xA0)
        return false;
    if (c > 0x10FFFF || QChar::isSurrogate(c) || QChar::isNonCharacter(c))
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Format:        // the direction marks and overrides, zero widths, the byte order mark
    case QChar::Separator_Line:      // U+2028
    case QChar::Separator_Paragraph: // U+2029
        return true;
    default:
        return false;
    }
}

namespace
{

// \uXXXX for a character, as a pair of them beyond U+FFFF, as JSON writes
// it.
void appendShown(QByteArray &out, char32_t c)
{
    auto unit = [&out](char32_t u) {
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            out += kHex[(u >> shift) & 15];
    };
    if (c > 0xFFFF && c <= 0x10FFFF) {
        unit(QChar::highSurrogate(c));
        unit(QChar::lowSurrogate(c));
    } else {
        unit(c);
    }
}

// The length of the UTF-8 sequence at bytes (which holds size of them) and
// the character it makes; 0 when it is no UTF-8.
int decodeUtf8(const unsigned char *bytes, qsizetype size, char32_t &c)
{
    const unsigned char b = bytes[0];
    int length = 0;
    char32_t min = 0;
    if (b < 0x80) {
        c = b;
        return 1;
    }
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        c = b & 0x1F;
        min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        c = b & 0x0F;
        min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        c = b & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (size < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (bytes[i] & 0x3F);
    }
    return c >= min && c <= 0x10FFFF ? length : 0;
}

} // namespace

QByteArray terminalText(QByteArrayView utf8)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(utf8.data());
    const qsizetype size = utf8.size();
    QByteArray out;
    qsizetype copied = 0; // bytes before this are in out
    bool changed = false;
    for (qsizetype at = 0; at < size;) {
        // Printable ASCII, line breaks and tabs go as they are.
        const unsigned char b = bytes[at];
        if ((b >= 0x20 && b < 0x7F) || b == '\n' || b == '\t') {
            ++at;
            continue;
        }
        char32_t c = 0;
        const int length = decodeUtf8(bytes + at, size - at, c);
        if (length > 0 && !isHiddenOrControl(c)) {
            at += length;
            continue;
        }
        if (!changed) {
            out.reserve(size + 16);
            changed = true;
        }
        out.append(utf8.data() + copied, at - copied);
        if (length == 0) {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 15];
            at += 1;
        } else {
            appendShown(out, c);
            at += length;
        }
        copied = at;
    }
    if (!changed)
        return utf8.toByteArray();
    out.append(utf8.data() + copied, size - copied);
    return out;
}

bool isTerminal(int fd)
{
    return ::isatty(fd) == 1;
}

bool writeText(std::FILE *stream, QByteArrayView utf8)
{
    const QByteArray shown = isTerminal(::fileno(stream)) ? terminalText(utf8) : utf8.toByteArray();
    if (!shown.isEmpty() && std::fwrite(shown.constData(), 1, size_t(shown.size()), stream) != size_t(shown.size()))
        return false;
    return std::fflush(stream) == 0;
}

void writeMessage(const QString &text)
{
    writeText(stderr, text.toUtf8());
}

} // namespace velor
