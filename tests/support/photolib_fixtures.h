#pragma once

#include "platform/photolib/photolibrary.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace fovatest {

// A photo library built by the layer's fixture writer from a JSON description, in a temporary
// folder of its own (under TMPDIR, so make it after a TempEnv) that goes away with the object. The
// library object it hands out is not gated by consent.
class FixtureLibrary {
public:
    explicit FixtureLibrary(const QJsonObject& spec, const QString& baseDir = {});
    explicit FixtureLibrary(const QByteArray& specJson, const QString& baseDir = {});
    FixtureLibrary(const FixtureLibrary&) = delete;
    FixtureLibrary& operator=(const FixtureLibrary&) = delete;

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    QString folder() const { return folder_; }
    // Identifiers by the description's asset names and album titles; empty when unknown.
    QString id(const QString& name) const { return assets_.value(name); }
    QString albumId(const QString& title) const { return albums_.value(title); }
    photolib::PhotoLibrary::Config config() const;
    photolib::PhotoLibrary& library();

private:
    QTemporaryDir dir_;
    QString folder_;
    QString error_;
    QHash<QString, QString> assets_;
    QHash<QString, QString> albums_;
    std::unique_ptr<photolib::PhotoLibrary> library_;
};

// Runs f on a thread of its own while this (the UI) thread handles events, as a blocking library
// call that may ask the user needs. False when it had not ended within the time-out (the thread is
// waited for all the same).
bool runOffUi(const std::function<void()>& f, int timeoutMs = 20000);

// Every file below the folder, relative to it, sorted.
QStringList filesBelow(const QString& dir);

}  // namespace fovatest
