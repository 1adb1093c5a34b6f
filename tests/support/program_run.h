#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Runs one of the program's command-line tools as a user's shell would and
// keeps what it wrote.
namespace velor::test
{

struct ProgramRun {
    int status = -1; // -1 when the program did not exit normally
    QByteArray out;
    QByteArray err;
};

struct ProgramOptions {
    QByteArray input{};        // written to standard input, which is then closed
    qint64 fileSizeLimit = -1; // the files it writes cannot grow past this, as on a full disk
    // When set: no display is reachable, and QT_QPA_PLATFORM names this
    // plugin (none when empty). Unset: the test's own environment.
    std::optional<QString> platform{};
    // Standard output and standard error are one terminal (a raw
    // pseudo-terminal): out holds what it showed, err stays empty.
    bool terminal = false;
};

// The tool called name, built beside the test.
QString toolPath(const QString &name);

// Runs program with arguments to its end (a minute at most, else the test
// stops).
ProgramRun runProgram(const QString &program, const QStringList &arguments, const ProgramOptions &options = {});

} // namespace velor::test
