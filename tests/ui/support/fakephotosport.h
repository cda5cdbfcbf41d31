#pragma once

#include "ui/photosport.h"

namespace fovatest {

// A Photos port whose busy text, progress and pending plans a test sets (each set emits changed()),
// and which counts what it is asked: cancel() and the two clears (which clear, as the engine does).
class FakePhotosPort : public NullPhotosPort {
    Q_OBJECT
public:
    using NullPhotosPort::NullPhotosPort;

    void setBusy(std::optional<QString> text, double progress = 0)
    {
        busy_ = std::move(text);
        progress_ = progress;
        Q_EMIT changed();
    }
    void setDeletePlan(std::optional<qint64> size)
    {
        deletePlan_ = size;
        Q_EMIT changed();
    }
    void setAlbumPlan(std::optional<QList<AlbumLine>> lines)
    {
        albumPlan_ = std::move(lines);
        Q_EMIT changed();
    }

    std::optional<QString> busy() const override { return busy_; }
    double progress() const override { return progress_; }
    std::optional<qint64> deletePlanSize() const override { return deletePlan_; }
    std::optional<QList<AlbumLine>> albumPlan() const override { return albumPlan_; }

    void cancel() override { ++cancels; }
    void clearDeletePlan() override
    {
        ++deleteClears;
        setDeletePlan(std::nullopt);
    }
    void clearAlbumPlan() override
    {
        ++albumClears;
        setAlbumPlan(std::nullopt);
    }

    int cancels = 0;
    int deleteClears = 0;
    int albumClears = 0;

private:
    std::optional<QString> busy_;
    double progress_ = 0;
    std::optional<qint64> deletePlan_;
    std::optional<QList<AlbumLine>> albumPlan_;
};

}  // namespace fovatest
