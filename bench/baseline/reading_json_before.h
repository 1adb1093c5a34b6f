#pragma once

#include "numerology/reading.h"

#include <QByteArray>
#include <QString>

// The batch's JSON line as it was written before the one JSON writer, for
// bench_json to time against the writer that replaced it.
namespace velor::before
{

// A JSON string, ASCII escaped eight characters at a time.
char *writeJsonString(char *to, QStringView text);

void appendReadingLine(QByteArray &out, qint64 line, const QString *id, const Reading &reading,
                       const QString *document);

} // namespace velor::before
