#pragma once

#include <QStringList>

class QTextDocument;

namespace velor::test
{

// The lines of a document, each prefixed with its formatting:
// "B" or "-" for bold, then ":teal", ":red" or ":default", then "|" and the
// text. A line whose formatting changes inside it lists each run, joined by
// " + ". Empty lines are "|".
QStringList formattedLines(const QTextDocument &document);
// The plain lines of a document.
QStringList plainLines(const QTextDocument &document);

} // namespace velor::test
