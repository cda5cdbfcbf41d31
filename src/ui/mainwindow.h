#pragma once

#include <QMainWindow>

// The application's one main window: titled "Fova" (verbatim), objectName "ana", first shown at
// 1180 × 780, its content never smaller than 900 × 600. Its geometry is never saved. The frame
// attaches the menus; closing it goes through the quit guard.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    static constexpr QSize firstSize{1180, 780};
    static constexpr QSize minimumContent{900, 600};
};
