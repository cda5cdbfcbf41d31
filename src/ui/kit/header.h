#pragma once

#include "core/library/section.h"

#include <QWidget>

class FitLabel;
class QVBoxLayout;

// The title line of a section view: the section's badge (36) beside its title (20 bold) and, only
// for a non-empty subtitle, a subtitle line (12 secondary, one line) under it. No padding or
// background of its own: the screen places it. The subtitle is shown verbatim.
class Header : public QWidget {
    Q_OBJECT
public:
    explicit Header(Section section, const QString& subtitle = {}, QWidget* parent = nullptr);
    void setSubtitle(const QString& subtitle);

private:
    FitLabel* subtitle_;
    QVBoxLayout* texts_;
};
