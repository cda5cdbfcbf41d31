#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

namespace fovatest {

// A file manager on the session bus for tests: it owns org.freedesktop.FileManager1 on a connection
// of its own and records every ShowItems call (or answers each with an error when failing is set,
// or never answers when silent is set).
class FakeFileManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    FakeFileManager();
    ~FakeFileManager() override;

    // Takes the name; false when there is no session bus or the name is taken.
    bool start();

    QList<QStringList> shown;  // the URIs of every call, in order
    QStringList startupIds;
    bool failing = false;
    bool silent = false;

public Q_SLOTS:
    void ShowItems(const QStringList& uris, const QString& startupId);

private:
    QDBusConnection bus_;
};

}  // namespace fovatest
