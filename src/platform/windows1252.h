#pragma once

#include <QByteArray>
#include <QString>

// The one place where text meets the single-byte Windows-1252 code page that
// stored texts use. A character the code page cannot hold becomes "?".
namespace velor::windows1252
{

QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);

} // namespace velor::windows1252
