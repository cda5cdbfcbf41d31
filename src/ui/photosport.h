#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// What the frame reads of the Photos engine and asks of it. The frame, its test mode and its tests
// see the engine only through this port, so they need no photo library. changed() follows every
// change of what the reads give (one signal; readers coalesce). UI thread only.
class PhotosPort : public QObject {
    Q_OBJECT
public:
    // The photo library's authorisation; the numbers are the state file's.
    enum class Access { notDetermined = 0, restricted = 1, denied = 2, authorized = 3, limited = 4 };
    enum class Job { similar, videos, quality, faces };

    // A group of asset identifiers, best first when it has one.
    struct Group {
        QStringList items;
        std::optional<QString> best;
    };
    // One entry of the pending album plan: folder titles under the top folder, the album, its items.
    struct AlbumLine {
        QStringList path;
        QString album;
        qint64 items = 0;
        friend bool operator==(const AlbumLine&, const AlbumLine&) = default;
    };

    using QObject::QObject;

    // --- reads ---
    virtual std::optional<QString> busy() const = 0;  // the running job's text
    virtual double progress() const = 0;              // 0 to 1
    virtual Access access() const = 0;
    virtual bool scanned() const = 0;
    virtual bool didSimilar() const = 0;
    virtual bool didVideos() const = 0;
    virtual bool didQuality() const = 0;
    virtual qint64 itemCount() const = 0;
    virtual qint64 videoCount() const = 0;
    virtual qint64 analyzedCount() const = 0;
    virtual QList<Group> exactGroups() const = 0;
    virtual QList<Group> similarGroups() const = 0;
    virtual qint64 videoGroupCount() const = 0;
    virtual qint64 faceGroupCount() const = 0;
    virtual qint64 blurryCount() const = 0;
    virtual qint64 darkCount() const = 0;
    virtual qint64 screenshotCount() const = 0;
    virtual qint64 documentCount() const = 0;
    // Items per source raw value ("camera", "whatsapp", "screenshot", "download", "other"); a
    // source without items has no entry.
    virtual QMap<QString, qint64> sourceCounts() const = 0;
    // The pending album plan's entries in plan order; nothing while none is pending.
    virtual std::optional<QList<AlbumLine>> albumPlan() const = 0;
    // The number of items of the pending deletion; nothing while none is pending.
    virtual std::optional<qint64> deletePlanSize() const = 0;
    // True while the engine writes to the photo library; a quit waits for it.
    virtual bool writing() const = 0;

    // --- asks ---
    virtual void cancel() = 0;  // asks a running scan or analysis to stop
    virtual void requestAccess() = 0;
    virtual void scan() = 0;
    virtual void run(Job job) = 0;
    virtual void makeAlbumPlan() = 0;
    virtual void makeDeletePlan(const QStringList& ids, const QString& title) = 0;
    virtual void clearAlbumPlan() = 0;
    virtual void clearDeletePlan() = 0;

Q_SIGNALS:
    void changed();
};

// No photo library: empty and idle, access not determined; every ask does nothing.
class NullPhotosPort : public PhotosPort {
    Q_OBJECT
public:
    using PhotosPort::PhotosPort;

    std::optional<QString> busy() const override { return std::nullopt; }
    double progress() const override { return 0; }
    Access access() const override { return Access::notDetermined; }
    bool scanned() const override { return false; }
    bool didSimilar() const override { return false; }
    bool didVideos() const override { return false; }
    bool didQuality() const override { return false; }
    qint64 itemCount() const override { return 0; }
    qint64 videoCount() const override { return 0; }
    qint64 analyzedCount() const override { return 0; }
    QList<Group> exactGroups() const override { return {}; }
    QList<Group> similarGroups() const override { return {}; }
    qint64 videoGroupCount() const override { return 0; }
    qint64 faceGroupCount() const override { return 0; }
    qint64 blurryCount() const override { return 0; }
    qint64 darkCount() const override { return 0; }
    qint64 screenshotCount() const override { return 0; }
    qint64 documentCount() const override { return 0; }
    QMap<QString, qint64> sourceCounts() const override { return {}; }
    std::optional<QList<AlbumLine>> albumPlan() const override { return std::nullopt; }
    std::optional<qint64> deletePlanSize() const override { return std::nullopt; }
    bool writing() const override { return false; }

    void cancel() override {}
    void requestAccess() override {}
    void scan() override {}
    void run(Job) override {}
    void makeAlbumPlan() override {}
    void makeDeletePlan(const QStringList&, const QString&) override {}
    void clearAlbumPlan() override {}
    void clearDeletePlan() override {}
};
