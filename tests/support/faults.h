#pragma once

#include <QByteArray>
#include <functional>
#include <optional>

// Faults a careful user's machine meets, made so that they bind the
// superuser too: a full disk as a file size limit in a child process.
namespace velor::test
{

// Runs work in a forked child process whose files cannot grow past
// fileSizeLimit bytes (SIGXFSZ ignored, so a write past the limit fails with
// EFBIG as on a full disk); -1 sets no limit. Returns the bytes work
// returned, or nothing when the child did not finish normally.
std::optional<QByteArray> runInChild(const std::function<QByteArray()> &work, qint64 fileSizeLimit = -1);

} // namespace velor::test
