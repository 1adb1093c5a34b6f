#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Faults a careful user's machine meets, made so that they bind the
// superuser too: a full disk as a file size limit in a child process, a
// process killed part way.
namespace velor::test
{

// Runs work in a forked child process whose files cannot grow past
// fileSizeLimit bytes (SIGXFSZ ignored, so a write past the limit fails with
// EFBIG as on a full disk); -1 sets no limit. Returns the bytes work
// returned, or nothing when the child did not finish normally.
std::optional<QByteArray> runInChild(const std::function<QByteArray()> &work, qint64 fileSizeLimit = -1);

// Runs work in a forked child process and kills it with SIGKILL as soon as
// `when` holds (checked about every millisecond), as a crash or the user
// would. Returns true when the child was killed before work finished.
bool killChildWhen(const std::function<void()> &work, const std::function<bool()> &when, int timeoutMs = 60000);

// A second database connection that holds an SQLite file locked for its
// whole life, as another program would: nobody else can read or write it,
// or, with OthersMayRead, others can read it but not write it.
class DatabaseLock
{
public:
    enum Scope { NobodyElse, OthersMayRead };
    explicit DatabaseLock(const QString &path, Scope scope = NobodyElse);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock &) = delete;
    DatabaseLock &operator=(const DatabaseLock &) = delete;

    bool locked = false;

private:
    QString m_name;
};

} // namespace velor::test
