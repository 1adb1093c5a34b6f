#pragma once

#include <QString>
#include <memory>

class QLocalServer;

namespace velor
{

// Tells whether another copy of the program runs for this user. The first
// copy claims a lock file beside its socket (velor.instance.lock), which the
// system holds for it until it ends, however it ends; two copies starting at
// the same moment cannot both have it. The copy that holds it listens on the
// socket and answers every copy that starts after it.
//
// Both live in a folder only this user can write to: a socket or a lock
// there is the user's own. Whatever else lies at the socket's place (a
// socket left by a copy that crashed or was killed, an empty or garbled
// file, a folder) is cleared by the copy that holds the lock. A socket whose
// listener is another user is never taken for a copy of the program.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &socketPath = defaultSocketPath());
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when no other copy runs: this copy now holds the claim and
    // answers the next ones. A place that is not the user's alone, or that
    // cannot be used for any other reason, does not keep the program from
    // starting.
    bool acquire();

    // The socket's place: in $XDG_RUNTIME_DIR when that is a folder of this
    // user's that nobody else can write to, otherwise in a folder the
    // program makes for the user in the temporary folder (velor-UID, mode
    // 0700). Empty when neither can be had (another user owns that name).
    static QString defaultSocketPath();

    // Whether path is a folder (not a link to one) that this user owns and
    // nobody else can write to.
    static bool isPrivateFolder(const QString &path);

private:
    void startAnswering();
    void release();

    QString m_path;
    int m_lock = -1;
    std::unique_ptr<QLocalServer> m_server;
};

// The start-up check: when another copy runs, shows "Application is already
// running", runs EndProgram and returns false.
bool StartAsSingleInstance(SingleInstance &instance);

} // namespace velor
