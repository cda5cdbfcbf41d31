#pragma once

#include "core/library/section.h"

#include <QAbstractButton>

// A card that opens a section: the section's badge (32), its title (13 semibold) over a detail text
// (11.5 secondary, at most two lines) and a trailing chevron, padding 12, at least 70 high. The
// button paints the whole card, so a click anywhere on it, its empty space included, emits clicked()
// once. The detail is shown verbatim.
class Action : public QAbstractButton {
    Q_OBJECT
public:
    Action(Section section, const QString& detail, QWidget* parent = nullptr);

    // The section's title, except "Kötü fotoğraflar" for the two blur sections.
    static QString title(Section section);

    Section section() const { return section_; }
    void setDetail(const QString& detail);
    QString detail() const { return detail_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layout;
    Layout layoutFor(int width) const;

    Section section_;
    QString title_;
    QString detail_;
};
