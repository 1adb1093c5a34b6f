#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// Reading CSV (RFC 4180) one record at a time from a file descriptor, so that
// a file of any size is read in flat memory: fields separated by commas,
// quoted fields holding commas, quotes ("" for one) and line breaks, records
// ending with CR LF or LF, a UTF-8 byte order mark at the start skipped.
namespace velor::cli
{

// One record: its fields as bytes, unquoted, and the line it starts on.
struct CsvRecord {
    qint64 line = 0;
    // The fields' bytes one after another, and where each ends.
    QByteArray bytes;
    std::vector<qsizetype> ends;
    // Why the record could not be read (text after a closing quote, a
    // record too long); empty when it was read.
    QString error;

    qsizetype size() const { return qsizetype(ends.size()); }
    QByteArrayView field(qsizetype i) const
    {
        const qsizetype begin = i == 0 ? 0 : ends[size_t(i - 1)];
        return QByteArrayView(bytes).sliced(begin, ends[size_t(i)] - begin);
    }
    // Empties the record and keeps its memory for the next.
    void clear()
    {
        bytes.resize(0);
        ends.clear();
        error.clear();
    }
};

class CsvReader
{
public:
    // Reads from fd, which the caller keeps open.
    explicit CsvReader(int fd);

    // The next record that is not an empty line. Returns false at the end of
    // the input, on a read error (then error() says why), or when the record
    // runs on past giveUpAfter bytes: then gaveUp() is true and the rest of
    // the input is not read.
    bool next(CsvRecord &record, qint64 giveUpAfter = kMaxSkippedBytes);
    // Whether reading on would wait for more input (a pipe or a terminal
    // that has nothing more yet).
    bool wouldWait() const;
    QString error() const { return m_error; }
    bool gaveUp() const { return m_gaveUp; }
    // The line the last record began on.
    qint64 line() const { return m_recordLine; }
    qint64 bytesRead() const { return m_consumed; }

    // A record longer than this is refused (most likely a quote that is
    // never closed) and skipped without being kept.
    static constexpr qsizetype kMaxRecordBytes = 1 << 20;
    // A record still running on after this many bytes is no record of a
    // CSV file (a quote never closed in a huge file, a device such as
    // /dev/zero): the reading stops there.
    static constexpr qint64 kMaxSkippedBytes = qint64(64) << 20;

private:
    // The next byte, or -1 at the end of the input or on a read error.
    int get();
    int peek();
    // Reads more input after what is still unread; false at the end.
    bool fill();

    int m_fd;
    QByteArray m_buffer;
    qsizetype m_position = 0;
    qsizetype m_filled = 0;
    qint64 m_consumed = 0;
    qint64 m_line = 1;
    qint64 m_recordLine = 1;
    qint64 m_stopAt = -1; // get() gives nothing from this byte on (-1: no limit)
    bool m_ended = false;
    bool m_gaveUp = false;
    QString m_error;
};

} // namespace velor::cli
