#pragma once

#include "numerology/reading.h"

#include <QByteArray>
#include <QString>

// One reading as a line of JSON (a batch's output): the members of the
// reading's JSON object, written straight into bytes.
namespace velor::cli
{

// Appends {"line", "id" (unless id is null), "labels", "numbers",
// "document" (unless document is null)} and a line break to out. labels and
// numbers are those of velor-reading's JSON (schema 2).
void appendReadingLine(QByteArray &out, qint64 line, const QString *id, const Reading &reading,
                       const QString *document);

} // namespace velor::cli
