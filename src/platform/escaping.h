#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdio>

// The one place where text from outside (a name, a term) is made safe for
// where it goes: XML and HTML, JSON, a terminal, a file name. Whatever a
// person typed comes out as the same text, never as markup, a control
// sequence or a disguised name.
namespace velor
{

// ----- XML and HTML -----

// Whether XML can hold the character: not most control characters, U+FFFE,
// U+FFFF or a lone surrogate.
bool isXmlCharacter(char32_t c);

// text as XML or HTML character data or attribute value: &, <, > and " as
// references, and the characters XML cannot hold left out.
QString xmlEscaped(QStringView text);

// text with the characters XML cannot hold left out, nothing else changed:
// for a writer that escapes the markup itself.
QString xmlCharacters(QStringView text);

// ----- JSON -----

// The most bytes text can take as a JSON string, quotes included.
inline qsizetype jsonStringBound(QStringView text)
{
    return text.size() * 6 + 2;
}

// Writes text as a JSON string in quotes at to, which has room for
// jsonStringBound(text) bytes; returns the end. Control characters, quotes
// and backslashes are escaped, everything else is UTF-8 (a lone surrogate,
// which has no UTF-8 form, is kept as its \uXXXX escape): as QJsonDocument
// writes a string.
char *writeJsonString(char *to, QStringView text);

// Appends text as a JSON string, in quotes.
void appendJsonString(QByteArray &out, QStringView text);

// ----- what a person sees -----

// Whether the character does something other than show a sign, or shows
// nothing: control characters (line breaks and tabs included), the marks
// that turn the direction of text, characters of no width, line and
// paragraph separators, lone surrogates and noncharacters. Such a character
// can hide or disguise what a name says.
bool isHiddenOrControl(char32_t c);

// UTF-8 text for a terminal: every character isHiddenOrControl() says
// acts or hides is shown as \uXXXX (as JSON writes it, so JSON stays
// JSON), except line breaks and tabs; a byte that is no UTF-8 is shown as
// \xXX. Text with nothing to show is returned as it is.
QByteArray terminalText(QByteArrayView utf8);

// Whether the file descriptor is a terminal.
bool isTerminal(int fd);

// Writes UTF-8 bytes to a stream (standard output, standard error): on a
// terminal as terminalText() shows them, elsewhere byte for byte. False when
// they could not all be written.
bool writeText(std::FILE *stream, QByteArrayView utf8);

// Writes a message to standard error, as writeText() does.
void writeMessage(const QString &text);

} // namespace velor
