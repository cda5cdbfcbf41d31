/*
 * Accepts loopback connections, cuts the incoming bytes into request heads, logs each one and
 * answers it from the route table. Plain and TLS servers share the same path, from accept()
 * through handle() to answer(). Held and paced answers wait in lists until release() moves them
 * on. Everything is driven by socket signals, so the owning thread's event loop must run for
 * requests to be served.
 */
#include "support/localhttpserver.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

namespace fovatest {

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// The status line and the route's own header lines.
QByteArray statusAndHeaders(const LocalHttpServer::Response& r)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reason(r.status) + "\r\n";
    for (const auto& [name, value] : r.headers)
        out += name + ": " + value + "\r\n";
    return out;
}

}  // namespace

LocalHttpServer::LocalHttpServer() : server_(std::make_unique<QTcpServer>())
{
    listen();
}

LocalHttpServer::LocalHttpServer(const QSslCertificate& certificate, const QSslKey& key) : tls_(true)
{
    auto ssl = std::make_unique<QSslServer>();
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setLocalCertificate(certificate);
    conf.setPrivateKey(key);
    // The client is not asked for a certificate; only the server presents one.
    conf.setPeerVerifyMode(QSslSocket::VerifyNone);
    ssl->setSslConfiguration(conf);

    server_ = std::move(ssl);
    listen();
}

LocalHttpServer::~LocalHttpServer()
{
    stop();
}

void LocalHttpServer::listen()
{
    // QSslServer hands a connection over only once its handshake is done, after newConnection.
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalHttpServer::accept);
    // Port 0 lets the system choose a free port. A failure here shows only through isListening().
    server_->listen(QHostAddress::LocalHost, 0);
}

bool LocalHttpServer::isListening() const
{
    return server_ && server_->isListening();
}

quint16 LocalHttpServer::port() const
{
    // A closed server reports port 0, so take the port or a URL before calling stop().
    return server_ ? server_->serverPort() : 0;
}

QString LocalHttpServer::url(const QByteArray& path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port())
        .arg(QString::fromUtf8(path));
}

void LocalHttpServer::route(const QByteArray& path, Response r)
{
    routes_.insert(path, std::move(r));
}

void LocalHttpServer::redirect(const QByteArray& path, const QByteArray& location, int status)
{
    Response r;
    r.status = status;
    r.headers << qMakePair(QByteArray("Location"), location);
    route(path, r);
}

void LocalHttpServer::accept()
{
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        // Makes the socket a child of this object, which is how stop() finds the open connections.
        socket->setParent(this);
        // One buffer per connection, shared with the read handler: a head may arrive in several
        // reads, and one read may hold several heads.
        auto pending = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        const auto read = [this, socket, pending] {
            *pending += socket->readAll();
            // Requests without a body, one after the other on the same connection.
            for (qsizetype end; (end = pending->indexOf("\r\n\r\n")) >= 0;) {
                // The 4 is the length of the blank-line terminator, which is kept in the head and
                // removed from the buffer with it.
                const QByteArray head = pending->left(end + 4);
                pending->remove(0, end + 4);
                handle(socket, head);
            }
        };
        connect(socket, &QIODevice::readyRead, this, read);
        if (socket->bytesAvailable() > 0)  // a request that came with the handshake
            read();
    }
}

// The head is split at line feeds and trimmed, which also takes off the carriage returns. Lines
// without a colon, such as the closing blank one, are skipped, and a repeated header keeps its
// last value.
void LocalHttpServer::handle(QTcpSocket* socket, const QByteArray& head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    Request req;
    req.method = first.value(0);
    req.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            req.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    requests_ << req;
    Response r;
    r.status = 404;
    // The lookup uses the request target exactly as sent, query string included. An unknown path
    // gets the 404 with an empty body.
    r = routes_.value(req.path, r);
    // Held is tested before paced, so a route with both set waits and then goes out through
    // answer(), which does not pace. The response is copied, so changing the route later leaves a
    // waiting answer as it was.
    if (r.held) {
        held_ << qMakePair(QPointer<QTcpSocket>(socket), r);
    } else if (r.paced) {
        socket->write(statusAndHeaders(r) + "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n\r\n" +
                      r.body.left(*r.paced));
        // With a 25-byte body and paced at 10, 10 bytes go out now and 15 wait; successive
        // releases send 10 and then 5.
        paced_ << Paced{socket, r.body.mid(*r.paced), *r.paced};
    } else {
        answer(socket, r);
    }
    // Emitted after the request is logged and its answer written or queued, so a slot can already
    // read requests() or call release().
    emit requestReceived();
}

void LocalHttpServer::answer(QTcpSocket* socket, const Response& r)
{
    QByteArray out = statusAndHeaders(r);
    if (r.chunked) {
        out += "Transfer-Encoding: chunked\r\n\r\n";
        // A 2500-byte body goes out as pieces of 1024, 1024 and 452 bytes, whose sizes are written
        // in hexadecimal as 400, 400 and 1c4. The zero-size piece ends the body.
        for (qsizetype at = 0; at < r.body.size(); at += 1024) {
            const QByteArray piece = r.body.mid(at, 1024);
            out += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
        }
        out += "0\r\n\r\n";
    } else {
        // The length is that of the whole body even when cutAfter shortens it, so the client sees
        // the connection end too early.
        out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n\r\n";
        out += r.cutAfter ? r.body.left(*r.cutAfter) : r.body;
    }
    socket->write(out);
    if (r.cutAfter) {
        // Let the bytes go out, then drop the line without closing the body.
        socket->flush();
        connect(socket, &QIODevice::bytesWritten, socket, [socket] {
            if (socket->bytesToWrite() == 0)
                socket->abort();
        });
        // If flush() has already sent everything, no further bytesWritten would come to trigger
        // the abort.
        if (socket->bytesToWrite() == 0)
            socket->abort();
    }
}

void LocalHttpServer::release()
{
    // The list is emptied before answering, so a request held meanwhile waits for the next
    // release().
    const auto held = std::exchange(held_, {});
    for (const auto& [socket, r] : held) {
        // Null once the client has gone and its socket was deleted; that answer is dropped.
        if (socket)
            answer(socket, r);
    }
    for (Paced& p : paced_) {
        if (p.socket)
            p.socket->write(p.rest.left(p.step));
        p.rest.remove(0, p.step);
    }
    paced_.removeIf([](const Paced& p) { return p.rest.isEmpty() || !p.socket; });
}

void LocalHttpServer::stop()
{
    if (server_)
        server_->close();
    // Aborting emits disconnected, which schedules the socket's deletion.
    for (QTcpSocket* s : findChildren<QTcpSocket*>())
        s->abort();
    held_.clear();
    paced_.clear();
}

}  // namespace fovatest
