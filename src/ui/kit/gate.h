#pragma once

#include "core/library/section.h"

#include <QStackedWidget>

#include <functional>

class ProminentButton;

// The start screen in front of an analysis task until the analysis has run, then the task's content.
// The start page, centred with 14 spacing: the section's badge (54), the explanation (secondary,
// centred, wrapped at most 440 wide), a large prominent start button ("gate.start") and the note that
// the analysis stays on this computer (11, secondary). Texts are shown verbatim.
//
// The start page is built only when it is first shown, so a gate that is done from the start never
// builds it; the content is built by its factory the first time done is true and kept from then on.
// When done falls again, the start page comes back. A click on the start button calls start once; the
// view binds done to its engine flag with setDone(). UI thread.
class Gate : public QStackedWidget {
    Q_OBJECT
public:
    using ContentFactory = std::function<QWidget*()>;

    Gate(Section section, bool done, std::function<void()> start, const QString& startTitle, const QString& explain,
         ContentFactory content, QWidget* parent = nullptr);

    void setDone(bool done);
    bool done() const { return done_; }
    // The start page and the content; null until built.
    QWidget* startPage() const { return startPage_; }
    QWidget* content() const { return content_; }

    // The note under the start button.
    static QString note();

private:
    void showPage(bool done);
    QWidget* makeStartPage();

    Section section_;
    bool done_ = false;
    std::function<void()> start_;
    QString startTitle_;
    QString explain_;
    ContentFactory makeContent_;
    QWidget* startPage_ = nullptr;
    QWidget* content_ = nullptr;
};
