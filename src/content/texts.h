#pragma once

#include <QString>
#include <QStringList>

// The interpretation texts and fixed paragraphs, compiled in as resources:
// one JSON object per table and language (":/texts/<language>/<Table>.json"),
// keyed by value. A key holds one paragraph, or a list of paragraphs. Each
// entry is taken in the best of the program's languages that has it
// (velor::languages()), English last.
namespace velor::content
{

// The paragraphs stored under key; empty when the table or key is missing.
QStringList paragraphs(const QString &table, const QString &key);
// The text stored under key, its paragraphs joined by CR LF; empty when the
// table or key is missing.
QString text(const QString &table, const QString &key);
QString text(const QString &table, qint64 value);
// Every table name and the keys each holds (for checks and tests).
QStringList tables();
QStringList keys(const QString &table);

} // namespace velor::content
