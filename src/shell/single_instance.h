#pragma once

#include <QLockFile>
#include <QString>

namespace velor
{

// Tells whether another copy of the program runs for this user: a lock file
// in the user's runtime folder, held while the program runs. A copy that
// crashed or was killed leaves a lock naming a process that is gone; such a
// lock is stale and is taken over.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &lockPath = defaultLockPath());

    // True when this is the only running copy (the lock is now ours). A lock
    // that cannot be made for any other reason than another copy holding it
    // does not keep the program from starting.
    bool acquire();

    static QString defaultLockPath();

private:
    QLockFile m_lock;
};

// The start-up check: when another copy runs, shows "Application is already
// running", runs EndProgram and returns false.
bool StartAsSingleInstance(SingleInstance &instance);

} // namespace velor
