#pragma once

#include <QWidget>

class PlainLabel;

// The placeholder of a result list with nothing in it: a green "checkmark.circle" (36) over the text
// (secondary, verbatim, wrapped and centred), spacing 10, centred in all the space offered. The text
// is "emptyView.text".
class EmptyView : public QWidget {
    Q_OBJECT
public:
    explicit EmptyView(const QString& text, QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const;

private:
    PlainLabel* text_;
};
