#pragma once

#include <QVariantAnimation>
#include <QWidget>

class Library;
class PlainLabel;
class QGraphicsOpacityEffect;

// The engines' transient message (Library::message, which both engines flash) at the bottom centre
// of its parent, 16 above the bottom edge: the text verbatim (12.5 medium) with padding 14/9 in a
// painted capsule (the Window colour at 0.92, outlined by the text colour at 0.08). It slides up
// from the bottom edge and fades in over 200 ms when a message comes, slides back and fades out
// when the engine clears it, and follows a changed text at once. It never clears the message
// itself. UI thread.
class MessageCapsule : public QWidget {
    Q_OBJECT
public:
    explicit MessageCapsule(Library& lib, QWidget* parent);

    QString text() const;
    // 0 while hidden, 1 when fully in.
    qreal shown() const { return shown_; }

    static constexpr int kBottom = 16;
    static constexpr int kDurationMs = 200;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void handleMessageChanged();
    void animateTo(qreal end);
    void place();

    Library& lib_;
    PlainLabel* label_;
    QGraphicsOpacityEffect* opacity_;
    QVariantAnimation motion_;
    qreal shown_ = 0;
};
