#pragma once

#include <QMainWindow>

// The application's main window. Until the frame lands it is a plain window titled "Fova".
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};
