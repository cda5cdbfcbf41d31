#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class Library;
class PhotosPort;
class PlainLabel;
class QProgressBar;
class QPushButton;
class Spinner;

// The progress overlay of a running job, laid over its parent widget (it follows the parent's size):
// a dimming layer of black at 0.12 that swallows the mouse, and a centred panel (padding 22, spacing
// 12, radius 14, the Window colour at 0.92 with a hairline) holding the engine's busy text verbatim
// (13 semibold), a 260-wide bar for a progress above 0 and the spinner otherwise, and "Durdur",
// which only asks the engine to stop: the overlay stays until the engine clears its busy text. Who
// shows it is the host's choice; it never hides itself. The panel follows the engine at once. UI
// thread.
class BusyOverlay : public QWidget {
    Q_OBJECT
public:
    // The folder engine's overlay: Library::busy and ::progress; "Durdur" sets Library::cancelled.
    explicit BusyOverlay(Library& lib, QWidget* parent = nullptr);

    static constexpr int kBarWidth = 260;
    static constexpr int kBarSteps = 1000;

protected:
    // What an overlay reads and asks of its engine, and the note under the progress row (none when
    // empty).
    struct Engine {
        std::function<std::optional<QString>()> busy;
        std::function<double()> progress;
        std::function<void()> stop;
        QString note;
    };
    BusyOverlay(Engine engine, QWidget* parent);
    // Reads the engine again.
    void refresh();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Engine engine_;
    QWidget* panel_;
    PlainLabel* text_;
    QProgressBar* bar_;
    Spinner* spinner_;
    QPushButton* stop_;
};

// The Photos engine's overlay: the port's busy text and progress, the note "Kaldığı yerden devam
// eder; durdurabilirsin." (11, secondary) under the progress row, and "Durdur" asking the port to
// cancel.
class PBusyOverlay : public BusyOverlay {
    Q_OBJECT
public:
    explicit PBusyOverlay(PhotosPort& photos, QWidget* parent = nullptr);
};
