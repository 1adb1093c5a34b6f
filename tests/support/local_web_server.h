#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

namespace velor::test
{

// A small web server on 127.0.0.1 for the tests of the browser panes: it
// records every request's path and query (as sent, percent-encoded) and
// answers with a page titled "Page " and the path ("Results" for the search
// engine's "/custom" path). "/favicon.ico" is not found, and
// "/status/NNN" answers with that error status and a page titled "Status NNN".
class LocalWebServer : public QObject
{
public:
    LocalWebServer();

    // "http://127.0.0.1:PORT", and the same with a path.
    QString base() const;
    QString url(const QString &path) const;

    QStringList requests; // "/path?query"

    // How many requests went to path (whatever their query).
    int count(const QString &path) const;
    // The fields of the first request to path, in order, as (name, value)
    // pairs decoded from ISO-8859-1.
    QList<QPair<QString, QString>> fields(const QString &path) const;

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

} // namespace velor::test
