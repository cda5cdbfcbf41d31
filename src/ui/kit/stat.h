#pragma once

#include <QColor>
#include <QWidget>

class FitLabel;

// A figure tile: a 34 badge beside the value (20 bold, one line, shrinking to 0.6 before it is
// elided) over its label (11.5 secondary, shrinking to 0.8), on a card background with padding 12.
// Value and label are shown verbatim.
class Stat : public QWidget {
    Q_OBJECT
public:
    Stat(const QString& value, const QString& label, const QString& symbol, const QColor& color,
         QWidget* parent = nullptr);

    void setValue(const QString& value);
    void setLabel(const QString& label);
    FitLabel* valueLabel() const { return value_; }
    FitLabel* labelLabel() const { return label_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FitLabel* value_;
    FitLabel* label_;
};
