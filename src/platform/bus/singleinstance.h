#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

// One running copy of the program per session. The first start owns the application id as its
// bus name and exports org.freedesktop.Application at the id's object path (io.nuv.Fova →
// /io/nuv/Fova); a later start hands its URLs to it (Open) or asks it to come forward (Activate)
// and then ends. Only a local (unix:) session bus serves, as for the test mode: over any other
// transport, or without a bus, each start runs alone. Qt's D-Bus types stay in the .cpp. UI thread;
// requests arrive through the event loop.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        primary,    // this process owns the name and receives the later starts
        forwarded,  // a running copy took the request: this process ends (status 0)
        alone,      // no bus, or the running copy did not answer: runs without the name
    };

    static constexpr int kCallTimeoutMs = 5000;

    // `name` is the bus name to own (the application id unless a test gives another).
    explicit SingleInstance(QString name = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Claims the name on a connection of its own, without queueing for it and without letting a
    // later owner take it over. When another process holds it, calls Open(uris, platformData)
    // there, or Activate(platformData) when there are no URIs, and waits at most kCallTimeoutMs
    // (events are processed meanwhile). Every outcome but primary and forwarded writes one line on
    // stderr. Call once.
    Role start(const QStringList& uris, const QVariantMap& platformData);

    // Gives the name up (a restart calls it so that the new process owns it); requests no longer
    // reach this process. Idempotent.
    void release();

    // The token a caller passed for bringing a window forward: "activation-token", else
    // "desktop-startup-id"; empty when neither is a non-empty text.
    static QString activationToken(const QVariantMap& platformData);
    // "/" and the name's dotted parts as path elements.
    static QString objectPath(const QString& name);

Q_SIGNALS:
    // Activate: come to the front.
    void activateRequested(const QVariantMap& platformData);
    // Open: the URIs as the caller sent them, in order. ActivateAction is answered and ignored.
    void openRequested(const QStringList& uris, const QVariantMap& platformData);

private:
    struct Bus;
    QString name_;
    std::unique_ptr<Bus> bus_;
};
