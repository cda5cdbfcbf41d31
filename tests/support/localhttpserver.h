#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace fovatest {

// A small HTTP/1.1 server on 127.0.0.1 at a free port, for network tests: one fixed answer per path
// (404 for any other), a log of the requests, held, paced, chunked and cut answers, redirects. Requests
// without a body, any number per connection. Given a certificate and its key it speaks TLS
// (QSslServer). Runs on the thread that made it, through its event loop; destroying it stops it.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        bool chunked = false;            // Transfer-Encoding: chunked, in pieces of 1 KiB
        std::optional<qint64> cutAfter;  // announce the whole body, send this many bytes, drop the line
        bool held = false;               // answered only by release()
        std::optional<qint64> paced;     // announce the whole body, send this many bytes, and as many more at each release()
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers;  // names in lower case
    };

    LocalHttpServer();
    LocalHttpServer(const QSslCertificate& certificate, const QSslKey& key);
    ~LocalHttpServer() override;

    bool isListening() const;
    quint16 port() const;
    // "http://127.0.0.1:<port><path>" ("https" with TLS).
    QString url(const QByteArray& path) const;

    void route(const QByteArray& path, Response r);
    void redirect(const QByteArray& path, const QByteArray& location, int status = 302);
    QList<Request> requests() const { return requests_; }
    // Sends every held answer, and the next piece of every paced one.
    void release();
    // Closes the listening socket and every connection; the port then refuses connections.
    void stop();

signals:
    void requestReceived();

private:
    void listen();
    void accept();
    void handle(QTcpSocket* socket, const QByteArray& head);
    static void answer(QTcpSocket* socket, const Response& r);

    std::unique_ptr<QTcpServer> server_;
    bool tls_ = false;
    QHash<QByteArray, Response> routes_;
    QList<Request> requests_;
    QList<QPair<QPointer<QTcpSocket>, Response>> held_;
    struct Paced {
        QPointer<QTcpSocket> socket;
        QByteArray rest;
        qint64 step = 0;
    };
    QList<Paced> paced_;
};

}  // namespace fovatest
