#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

class QFileDevice;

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

// What a failed WriteNewFile() stands in the way of.
enum class NewFileFailure {
    None,
    Exists,   // the name is taken, and not to be replaced
    ThisFile, // this file alone: its name is too long or not allowed, or what holds it is no regular file
    AnyFile,  // any file in that folder: the folder is gone or cannot be written, the disk is full
};

// Writes bytes as a new file at path, whole or not at all. An existing file
// is left alone unless replace is true, and then only a regular file is
// replaced. Returns an empty text on success, otherwise the reason; failure
// tells what the reason stands in the way of.
QString WriteNewFile(const QString &path, const QByteArray &bytes, bool replace, NewFileFailure *failure = nullptr);

// The file name a save dialog suggests for something about a person:
// "THOMAS CRUISE MAPOTHER chart.pdf" from the name, what (may be empty) and
// the suffix. Characters a file name cannot hold (separators, control
// characters, the signs some systems refuse) become spaces; empty when the
// name leaves nothing.
QString suggestedFileName(const QString &name, const QString &what, const QString &suffix);

// A system error text as a sentence: its first letter capitalised and a
// full stop at the end ("file too large" gives "File too large.").
QString asSentence(const QString &reason);

// The output of a command, written as it is made: to standard output for
// "-" (or an empty path), directly to anything that is not a regular file (a
// named pipe, a terminal, /dev/null), and to a regular file whole or not at
// all: the bytes go to a temporary file beside it that replaces it only on
// commit(). On a terminal, the bytes (UTF-8 text) are shown as
// terminalText() shows them; everywhere else they go byte for byte.
class OutputFile
{
public:
    explicit OutputFile(const QString &path);
    ~OutputFile(); // without commit(), a regular file is left as it was
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // Each returns an empty text on success, otherwise the reason as a
    // sentence; after a failure the output takes nothing more.
    QString open();
    QString write(QByteArrayView bytes);
    // Sends what is held back so far on its way (not to a regular file's
    // place, which only commit() fills).
    QString flush();
    QString commit();

    // "standard output", or the path.
    QString name() const;

private:
    QString fail(const QString &reason);
    QString put(QByteArrayView bytes);

    QString m_path;
    std::unique_ptr<QFileDevice> m_device;
    QByteArray m_pending;
    QString m_failure;
    bool m_terminal = false;
};

} // namespace velor
