#include "local_web_server.h"

#include <QTcpSocket>

namespace velor::test
{

LocalWebServer::LocalWebServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
    });
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("the local web server cannot listen: %s", qPrintable(m_server.errorString()));
}

QString LocalWebServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

QString LocalWebServer::url(const QString &path) const
{
    return base() + path;
}

int LocalWebServer::count(const QString &path) const
{
    int n = 0;
    for (const QString &r : requests)
        n += r.section(QLatin1Char('?'), 0, 0) == path;
    return n;
}

QList<QPair<QString, QString>> LocalWebServer::fields(const QString &path) const
{
    QList<QPair<QString, QString>> result;
    for (const QString &r : requests) {
        if (r.section(QLatin1Char('?'), 0, 0) != path)
            continue;
        for (const QString &pair : r.section(QLatin1Char('?'), 1).split(QLatin1Char('&'))) {
            auto decode = [](QString s) {
                return QString::fromLatin1(QByteArray::fromPercentEncoding(s.replace('+', ' ').toLatin1()));
            };
            result.append({decode(pair.section('=', 0, 0)), decode(pair.section('=', 1))});
        }
        break;
    }
    return result;
}

void LocalWebServer::serve(QTcpSocket *socket)
{
    m_pending[socket] += socket->readAll();
    const QByteArray &data = m_pending[socket];
    if (!data.contains("\r\n\r\n"))
        return;
    const QString target = QString::fromLatin1(data.split(' ').value(1));
    m_pending.remove(socket);
    requests.append(target);
    const QString path = target.section(QLatin1Char('?'), 0, 0);
    QByteArray body;
    QByteArray status = "200 OK";
    if (path == QLatin1String("/favicon.ico")) {
        status = "404 Not Found";
    } else if (path.startsWith(QLatin1String("/status/"))) {
        status = path.mid(8).toLatin1() + " Error";
        body = "<html><head><title>Status " + path.mid(8).toLatin1() + "</title></head><body>sorry</body></html>";
    } else if (path == QLatin1String("/custom")) {
        body = "<html><head><title>Results</title></head><body>results</body></html>";
    } else {
        body = "<html><head><title>Page " + path.mid(1).toLatin1() + "</title></head><body>page</body></html>";
    }
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=ISO-8859-1\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

} // namespace velor::test
