#pragma once

#include <QScrollArea>

#include <functional>

class PlainLabel;
class QPushButton;
class QSlider;

namespace settings {
class Store;
}

// The "Genel" tab: a scroll area (its vertical bar always shown, never a horizontal one) over, top
// to bottom, the language row, the blur card ("bulanikEsik", 30 when absent), the face card
// ("yuzEsik", 0.62 when absent), the privacy note and the journal card.
//
// The sliders move in whole steps: blur positions 1…30 stand for 5 × position, face positions 0…25
// for (40 + 2 × position) / 100. A slider shows the stored value at the step at or below it, and
// follows the store's notifier, whoever writes. Only the user's moves write (a key, a click, a
// drag): making, showing, switching away and closing write nothing. "Klasörü Göster" shows
// Journal::dir() (created when missing) in the file manager, falling back to opening the folder
// after 3 s without an answer. UI thread only.
class GeneralSettings : public QScrollArea {
    Q_OBJECT
public:
    // restart: what the language row's "Şimdi Yeniden Aç" calls.
    GeneralSettings(settings::Store& store, std::function<void()> restart, QWidget* parent = nullptr);

    static constexpr int kBlurFirst = 1, kBlurLast = 30;
    static constexpr int kFaceFirst = 0, kFaceLast = 25;
    static constexpr int kRevealTimeoutMs = 3000;

    static double blurValue(int position);
    static double faceValue(int position);

    QSlider* blurSlider() const { return blur_; }
    QSlider* faceSlider() const { return face_; }
    PlainLabel* blurLabel() const { return blurLabel_; }
    QPushButton* revealButton() const { return reveal_; }

private:
    void showBlur();
    void showFace();
    void commit(const QString& key, double value);
    void handleReveal();

    settings::Store& store_;
    QSlider* blur_;
    QSlider* face_;
    PlainLabel* blurLabel_;
    QPushButton* reveal_;
};
