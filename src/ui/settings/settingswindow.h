#pragma once

#include <QWidget>

class QTabWidget;

// The settings window: a parentless window holding the tabs "Genel" (gearshape) and "Güncelleme"
// (arrow.triangle.2.circlepath) in a tab area of fixed size 560 × 470, titled after the tab shown,
// with the brand blue as its highlight. Closing it never quits the application; it closes with the
// main window. The application makes one and it becomes the shared one until destroyed. UI thread
// only.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kTabArea{560, 470};

    explicit SettingsWindow(QWidget* parent = nullptr);
    ~SettingsWindow() override;

    // The shared window, or null before the application made it.
    static SettingsWindow* shared();
    // Shows the shared window, raises it and makes it the active window (nothing without one).
    static void showShared();

    QTabWidget* tabs() const { return tabs_; }
    // The content of the two tabs, filled by the settings views.
    QWidget* generalPage() const { return general_; }
    QWidget* updatePage() const { return update_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void paintTabIcons();

    QTabWidget* tabs_;
    QWidget* general_;
    QWidget* update_;
};
