#pragma once

#include "support/palettes.h"

#include <QList>
#include <QPalette>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class QWidget;

// Screenshots for scripts/shots (widget test mains only). A shots test builds a page, saves it in
// each look it needs and skips when it is not run by scripts/shots.
namespace fovatest::shots {

// The folder scripts/shots writes into (FOVA_SHOTS_DIR); empty when not run by it.
QString folder();
// Shows the widget at its current size, waits until it is exposed and painted and saves it as
// folder()/<name>.png. False (with a test failure) when the picture cannot be made.
bool save(QWidget& widget, const QString& name);
// Draws shown windows (a window and its open menu or list, say) into one picture at their places on
// the screen, later ones over earlier ones, and saves it as folder()/<name>.png; a dialog after the
// first window gets a hairline where its frame would be. A grab of the screen would take in the
// windows of other shots running at the same time. False (with a test failure) when the picture
// cannot be written.
bool saveTogether(const QList<QWidget*>& windows, const QString& name);
// Runs `ask`, which opens a modal message box and waits for it; once the box is up it is saved as
// folder()/<name>.png and closed (answered as closed). False (with a test failure) when no box came
// up or it could not be saved.
bool saveMessageBox(const std::function<void()>& ask, const QString& name);
// The palette a dark platform theme gives the Fusion style.
using fovatest::darkPalette;
// Sets the palette on the application for the scope of the object (as a platform theme would) and
// restores the one before.
class ScopedPalette {
public:
    explicit ScopedPalette(const QPalette& palette);
    ~ScopedPalette();
    ScopedPalette(const ScopedPalette&) = delete;
    ScopedPalette& operator=(const ScopedPalette&) = delete;

private:
    QPalette old_;
};

// One look a page is photographed in, for a parameterised shots test: the picture's name, the dark
// palette or not, the layout direction.
struct Look {
    const char* name;
    bool dark;
    Qt::LayoutDirection direction;
};
void PrintTo(const Look& look, std::ostream* os);
// The light, dark and right-to-left looks under those picture names, for ::testing::ValuesIn; the
// tests are named "light", "dark" and "rtl" (lookName).
std::vector<Look> threeLooks(const char* light, const char* dark, const char* rtl);
std::string lookName(const ::testing::TestParamInfo<Look>& info);
// Puts a look on the application for the scope of the object (the dark palette, the layout
// direction) and restores what was there.
class ScopedLook {
public:
    explicit ScopedLook(const Look& look);
    ~ScopedLook();
    ScopedLook(const ScopedLook&) = delete;
    ScopedLook& operator=(const ScopedLook&) = delete;

private:
    std::optional<ScopedPalette> palette_;
    Qt::LayoutDirection direction_;
};

}  // namespace fovatest::shots

#define FOVA_SHOTS_OR_SKIP()                          \
    do {                                              \
        if (::fovatest::shots::folder().isEmpty())    \
            GTEST_SKIP() << "taken by scripts/shots"; \
    } while (0)
