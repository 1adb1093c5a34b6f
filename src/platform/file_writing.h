#pragma once

#include <QByteArray>
#include <QString>

// Writing a file so that nothing is lost: the new content goes to a
// temporary file beside the target, which replaces the target only once every
// byte has reached it. A failure leaves an existing file as it was.
namespace velor
{

// Writes bytes as the whole content of the file at path. Returns an empty
// text on success, otherwise the reason, as a sentence ("File too large.").
// A path that names something other than a regular file (a folder, a device,
// a named pipe) is refused and left alone.
QString WriteWholeFile(const QString &path, const QByteArray &bytes);

// A system error text as a sentence: its first letter capitalised and a
// full stop at the end ("file too large" gives "File too large.").
QString asSentence(const QString &reason);

} // namespace velor
