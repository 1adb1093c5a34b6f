#pragma once

#include <QString>
#include <memory>

class QLocalServer;

namespace velor
{

// Tells whether another copy of the program runs for this user by asking it:
// the first copy listens on a local socket in the user's runtime folder and
// answers every copy that starts after it. Whatever else lies at that place
// (a socket left by a copy that crashed or was killed, an empty or garbled
// file, an old lock naming another computer) gets no live answer, is stale
// and is taken over.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &socketPath = defaultSocketPath());
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when no other copy answers: this copy now answers the next ones.
    // A place for the socket that cannot be made for any other reason does
    // not keep the program from starting.
    bool acquire();

    static QString defaultSocketPath();

private:
    QString m_path;
    std::unique_ptr<QLocalServer> m_server;
};

// The start-up check: when another copy runs, shows "Application is already
// running", runs EndProgram and returns false.
bool StartAsSingleInstance(SingleInstance &instance);

} // namespace velor
