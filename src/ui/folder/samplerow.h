#pragma once

#include "ui/kit/theme.h"

#include <QWidget>

class FitLabel;

// One line of a form's samples at 12 px, items centred with 6 between them: the file's current name
// (one line, elided in the middle), the tertiary "arrow.forward" (mirrored right to left), what the
// file would become in the monospaced face in a brand colour and, when a note is given, the note at
// 10.5 px in the secondary colour at the trailing edge. Every text is data, drawn verbatim. The row
// is named prefix, its parts "<prefix>.name", "<prefix>.<target part>" and "<prefix>.note".
//
// The row places its parts itself: a new text moves its neighbours within the row and lays out
// nothing else of the page (the rename preview changes six rows on every key). Where the row is
// short of room, the note keeps its width and the name and the target share the rest. UI thread.
class SampleRow : public QWidget {
    Q_OBJECT
public:
    SampleRow(const QString& prefix, const QString& targetPart, PaletteColor targetColor, Theme::Tone nameTone,
              bool withNote, QWidget* parent = nullptr);

    void setTexts(const QString& name, const QString& target, const QString& note = {});

    FitLabel* name() const { return name_; }
    FitLabel* target() const { return target_; }
    FitLabel* note() const { return note_; }  // null without a note

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void measure();
    void placeParts();

    FitLabel* name_;
    QWidget* arrow_;
    FitLabel* target_;
    FitLabel* note_ = nullptr;
    // The parts' size hints, measured when their texts change (measuring shapes the text).
    QSize nameHint_, targetHint_, noteHint_;
};
