#include "csv.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace velor::cli
{

namespace
{
constexpr qsizetype kBufferSize = 1 << 16;
}

CsvReader::CsvReader(int fd) : m_fd(fd), m_buffer(kBufferSize, Qt::Uninitialized)
{
    // A byte order mark is no part of the first field.
    while (m_filled < 3 && fill()) {
    }
    if (m_filled >= 3 && std::memcmp(m_buffer.constData(), "\xEF\xBB\xBF", 3) == 0) {
        m_position = 3;
        m_consumed = 3;
    }
}

bool CsvReader::fill()
{
    if (m_ended)
        return false;
    if (m_position > 0) {
        std::memmove(m_buffer.data(), m_buffer.constData() + m_position, size_t(m_filled - m_position));
        m_filled -= m_position;
        m_position = 0;
    }
    for (;;) {
        const ssize_t n = ::read(m_fd, m_buffer.data() + m_filled, size_t(m_buffer.size() - m_filled));
        if (n > 0) {
            m_filled += n;
            return true;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            m_error = QString::fromLocal8Bit(std::strerror(errno));
        m_ended = true;
        return false;
    }
}

int CsvReader::peek()
{
    if (m_position == m_filled && !fill())
        return -1;
    return static_cast<unsigned char>(m_buffer.at(m_position));
}

int CsvReader::get()
{
    if (m_consumed == m_stopAt) {
        m_gaveUp = true;
        return -1;
    }
    const int c = peek();
    if (c >= 0) {
        ++m_position;
        ++m_consumed;
        if (c == '\n')
            ++m_line;
    }
    return c;
}

bool CsvReader::wouldWait() const
{
    if (m_position < m_filled || m_ended)
        return false;
    pollfd p{m_fd, POLLIN, 0};
    return ::poll(&p, 1, 0) == 0;
}

bool CsvReader::next(CsvRecord &record, qint64 giveUpAfter)
{
    if (m_gaveUp)
        return false;
    m_stopAt = -1;
    int c;
    // Empty lines are no records.
    for (;;) {
        record.clear();
        record.line = m_line;
        c = get();
        if (c < 0)
            return false;
        if (c == '\n')
            continue;
        if (c == '\r' && peek() == '\n') {
            get();
            continue;
        }
        break;
    }

    const qint64 start = m_consumed - 1;
    m_recordLine = record.line;
    m_stopAt = start + giveUpAfter;
    auto tooLong = [&] { return m_consumed - start > kMaxRecordBytes; };
    auto add = [&](int byte) {
        if (!tooLong())
            record.bytes.append(char(byte));
    };
    auto endField = [&] {
        if (!tooLong())
            record.ends.push_back(record.bytes.size());
    };
    auto finish = [&](const QString &error) {
        if (m_gaveUp) {
            record.clear();
            m_ended = true;
            return false;
        }
        if (tooLong()) {
            record.error = QCoreApplication::translate("velor::Batch",
                                                       "the row is longer than %1 bytes (is a quote never closed?)")
                               .arg(kMaxRecordBytes);
            record.bytes.resize(0);
            record.ends.clear();
        } else {
            record.error = error;
        }
        return m_error.isEmpty();
    };

    for (;;) {
        if (c == '"') {
            for (;;) {
                c = get();
                if (c < 0)
                    return finish(QCoreApplication::translate(
                        "velor::Batch", "a quoted field is not closed before the end of the input"));
                if (c == '"') {
                    if (peek() != '"')
                        break;
                    get();
                }
                add(c);
            }
            endField();
            c = get();
            if (c == '\r' && peek() == '\n')
                c = get();
            if (c == ',') {
                c = get();
                continue;
            }
            if (c == '\n' || c < 0)
                return finish({});
            const QString error =
                QCoreApplication::translate("velor::Batch", "field %1 has text after its closing quote")
                    .arg(qsizetype(record.ends.size()));
            while (c >= 0 && c != '\n')
                c = get();
            return finish(error);
        }
        // An unquoted field runs to the next comma or line end; a quote
        // inside it is kept as it is.
        while (c >= 0 && c != ',' && c != '\n') {
            if (c == '\r' && peek() == '\n') {
                c = get();
                break;
            }
            add(c);
            c = get();
        }
        endField();
        if (c == ',') {
            c = get();
            continue;
        }
        return finish({});
    }
}

} // namespace velor::cli
