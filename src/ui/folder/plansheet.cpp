/*
 * Shows a plan before it is carried out and starts it when the user agrees. The constructor builds
 * the sheet from top to bottom: header, table of steps, an optional note on cut rows, an optional
 * list of skipped files, the safety note and the buttons. The make functions read plan_ and return
 * widgets without a parent, which the sheet's layout then takes over. Applying goes to the library
 * with the whole plan, not only with the rows on view.
 */
#include "ui/folder/plansheet.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "ui/engines.h"
#include "ui/folder/planpaths.h"
#include "ui/folder/planstepsmodel.h"
#include "ui/folder/stepdelegate.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/iconbadge.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/prominentbutton.h"
#include "ui/kit/symbolmark.h"
#include "ui/kit/theme.h"
#include "ui/sheethost.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStringListModel>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kSkippedMaxHeight = 110;
constexpr int kSkippedSpacing = 2;
constexpr qreal kSkippedPx = 11;
constexpr int kNoteSymbol = 14;

// One skipped file a line, in the secondary tone at its leading edge.
class SkippedLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Static, because makeSkipped() needs the height to size the list as well.
    static int lineHeight() { return QFontMetrics(Theme::font(kSkippedPx)).height(); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The view paints its items with one painter, so font and pen are put back for the next
        // one.
        painter->save();
        painter->setFont(Theme::font(kSkippedPx));
        painter->setPen(Theme::secondary(option.palette));
        drawTextLine(*painter, QRectF(option.rect), oneLine(index.data().toString()), option.direction);
        painter->restore();
    }

    // The height does not depend on the text, which is what lets the list treat its items as
    // uniform in size.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), lineHeight()};
    }
};

// The disclosure's label: its arrow and text drawn flat, without the panel a checked tool button gets.
class DisclosureButton : public QToolButton {
public:
    // The checked state stands for open; its toggled signal drives the list below.
    DisclosureButton()
    {
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
    }

    QSize sizeHint() const override
    {
        // A text 80 wide in a font 15 high gives 10 + 4 + 80 + 2 = 96 by 15 + 4 = 19. The numbers
        // must match the offsets used in paintEvent().
        const QFontMetrics fm(font());
        return {kArrow + kArrowGap + fm.horizontalAdvance(text()) + 2, std::max(fm.height(), kArrow) + 4};
    }
    // The same as the size hint, so a layout does not squeeze the label below its text.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QStyleOption arrow;
        arrow.initFrom(this);
        // Centred in height and mirrored for right-to-left: in a button 19 high the arrow starts
        // at (19 - 10) / 2 = 4.
        const QRect box = QStyle::visualRect(layoutDirection(), rect(),
                                             QRect(0, (height() - kArrow) / 2, kArrow, kArrow));
        arrow.rect = box;
        const QStyle::PrimitiveElement element = arrowType() == Qt::DownArrow  ? QStyle::PE_IndicatorArrowDown
                                                 : arrowType() == Qt::LeftArrow ? QStyle::PE_IndicatorArrowLeft
                                                                                : QStyle::PE_IndicatorArrowRight;
        style()->drawPrimitive(element, &arrow, &p, this);
        p.setPen(palette().color(QPalette::WindowText));
        const QRect label = QStyle::visualRect(layoutDirection(), rect(),
                                               rect().adjusted(kArrow + kArrowGap, 0, 0, 0));
        drawTextLine(p, QRectF(label), text(), layoutDirection());
        // The base class paints nothing here, so the focus frame has to be drawn by hand or
        // keyboard users would not see where they are.
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }

private:
    static constexpr int kArrow = 10;
    static constexpr int kArrowGap = 4;
};

// Collapsed, the arrow points along the reading direction; open, down.
Qt::ArrowType disclosureArrow(bool open, Qt::LayoutDirection direction)
{
    if (open)
        return Qt::DownArrow;
    return direction == Qt::RightToLeft ? Qt::LeftArrow : Qt::RightArrow;
}

const SheetHost::Registration planSheetRegistration(SheetHost::Kind::plan,
                                                    [](const Engines& e, QWidget* parent) -> QDialog* {
                                                        // Without a plan there is nothing to show, and the
                                                        // factory answers with null instead of a sheet.
                                                        const std::optional<Plan>& plan = e.library.plan();
                                                        return plan ? new PlanSheet(e.library, *plan, parent) : nullptr;
                                                    });

}  // namespace

// Three moves, one trash step and two skipped files give "3 taşınacak · 1 Çöp Kutusu'na gidecek ·
// 2 atlanacak". A plan with neither steps nor skipped files gives an empty text.
QString PlanSheet::subtitle(const Plan& plan)
{
    QStringList parts;
    for (const planpaths::Count& c : planpaths::counts(plan))
        parts << QString::number(c.number) + QLatin1Char(' ') + c.label;
    if (!plan.skipped.isEmpty())
        parts << l10n::t("%lld atlanacak", {qint64(plan.skipped.size())});
    return parts.join(QStringLiteral(" · "));
}

PlanSheet::PlanSheet(Library& lib, const Plan& plan, QWidget* parent)
    : SheetDialog(kSize, parent), lib_(lib), plan_(plan)
{
    setObjectName(QStringLiteral("planSheet"));
    setWindowTitle(plan_.title);

    auto* table = new QTableView;
    table->setObjectName(QStringLiteral("planSheet.steps"));
    // The model comes before the delegate, which asks it whether there are notes. Both get the
    // table as parent, because a view does not take ownership of its model or delegate.
    model_ = new PlanStepsModel(plan_.steps, planpaths::roots(plan_.root), table);
    auto* delegate = new StepDelegate(model_->hasNotes(), table);
    table->setModel(model_);
    table->setItemDelegate(delegate);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->setCornerButtonEnabled(false);
    // No bar is needed, since the stretched columns below always share the width of the view.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Fixed sections of one height: the view never asks a row for its size.
    QHeaderView* rows = table->verticalHeader();
    rows->hide();
    const int rowHeight = delegate->rowHeight(table->font());
    // Lowers the header's minimum where it is larger than the row, and never raises it: 30 becomes
    // 24 for a row of 24, while 20 stays 20.
    rows->setMinimumSectionSize(std::min(rows->minimumSectionSize(), rowHeight));
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(rowHeight);
    QHeaderView* columns = table->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Stretch);
    columns->setHighlightSections(false);
    columns->setSectionsClickable(false);
    columns->setDefaultAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    // Room for a dozen rows at least, whatever the disclosure below takes when it is open.
    table->setMinimumHeight(160);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(12);
    column->addWidget(makeHeader());
    // The only entry with a stretch factor, so the table takes the spare height.
    column->addWidget(table, 1);
    // A plan of exactly kMaxRows steps gets no note. The number is written out in the text, so it
    // must be changed along with kMaxRows.
    if (plan_.steps.size() > PlanStepsModel::kMaxRows) {
        auto* more = new PlainLabel(l10n::t("İlk 2000 satır gösteriliyor."));
        more->setObjectName(QStringLiteral("planSheet.more"));
        more->setFont(Theme::font(11));
        more->setTone(Theme::Tone::secondary);
        column->addWidget(more);
    }
    // skippedToggle_ and skippedList_ are made in makeSkipped(), so setSkippedShown() must not be
    // called for a plan without skipped files.
    if (!plan_.skipped.isEmpty())
        column->addWidget(makeSkipped());
    column->addWidget(makeSafetyNote());

    auto* cancel = new QPushButton(l10n::t("Vazgeç"));
    cancel->setObjectName(QStringLiteral("planSheet.cancel"));
    // The first step alone sets the colour: a plan that begins with a move gets a blue button even
    // if trash steps follow. The empty test guards first().
    const bool trashFirst = !plan_.steps.isEmpty() && plan_.steps.first().action == Step::Action::trash;
    // Counts all steps of the plan, also those beyond the rows the table shows.
    auto* apply = new ProminentButton(l10n::t("Uygula") + QStringLiteral(" (%1)").arg(plan_.steps.size()),
                                      trashFirst ? PaletteColor::red : PaletteColor::blue);
    apply->setObjectName(QStringLiteral("planSheet.apply"));
    // A plan whose files are all skipped can still be looked at, but not applied.
    apply->setEnabled(!plan_.steps.isEmpty());
    // The engine clears the plan before it starts; the host then frees this sheet, so nothing of it
    // is touched after the call.
    connect(apply, &QPushButton::clicked, this, [this] { lib_.apply(plan_); });
    column->addLayout(buttonRow(cancel, apply));
}

QWidget* PlanSheet::makeHeader()
{
    auto* title = new FitLabel;
    title->setObjectName(QStringLiteral("planSheet.title"));
    title->setFont(Theme::font(17, QFont::Bold));
    title->setText(plan_.title);
    auto* sub = new FitLabel;
    sub->setObjectName(QStringLiteral("planSheet.subtitle"));
    sub->setFont(Theme::font(12));
    sub->setTone(Theme::Tone::secondary);
    sub->setText(subtitle(plan_));

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    texts->addWidget(title);
    texts->addWidget(sub);

    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(new IconBadge(QStringLiteral("eye"), Theme::color(PaletteColor::blue), 32), 0, Qt::AlignVCenter);
    row->addLayout(texts, 1);
    // Fixed in height, so the header does not compete with the table for room.
    header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return header;
}

// Makes the toggle and the list before it sets their common state, because setSkippedShown() uses
// both.
QWidget* PlanSheet::makeSkipped()
{
    skippedToggle_ = new DisclosureButton;
    skippedToggle_->setObjectName(QStringLiteral("planSheet.skipped"));
    skippedToggle_->setFont(Theme::font(12));
    skippedToggle_->setText(l10n::t("%lld dosya atlanacak", {qint64(plan_.skipped.size())}));

    QStringList lines;
    // Limits the lines in the list only; the toggle's text above names the full number of skipped
    // files.
    const qsizetype shown = std::min<qsizetype>(plan_.skipped.size(), kMaxSkippedLines);
    lines.reserve(shown);
    for (qsizetype i = 0; i < shown; ++i)
        lines << plan_.skipped.at(i).name + QStringLiteral(" — ") + plan_.skipped.at(i).reason;
    auto* list = new QListView;
    list->setObjectName(QStringLiteral("planSheet.skippedList"));
    // The list is the parent of its model and delegate, so they are deleted with it.
    list->setModel(new QStringListModel(lines, list));
    list->setItemDelegate(new SkippedLineDelegate(list));
    list->setUniformItemSizes(true);
    // QListView puts the spacing around each item, so half the value on either side makes the full
    // gap between two lines.
    list->setSpacing(kSkippedSpacing / 2);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFocusPolicy(Qt::NoFocus);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Lets the sheet's own background show through behind the lines.
    list->viewport()->setAutoFillBackground(false);
    const int linesHeight = int(shown) * (SkippedLineDelegate::lineHeight() + kSkippedSpacing);
    list->setFixedHeight(std::min(kSkippedMaxHeight, linesHeight));
    skippedList_ = list;

    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(skippedToggle_, 0, Qt::AlignLeading);
    column->addWidget(list);
    connect(skippedToggle_, &QToolButton::toggled, this, &PlanSheet::setSkippedShown);
    // Called directly, because the toggle starts unchecked and sends no signal for that. It hides
    // the list and gives the arrow its first direction.
    setSkippedShown(false);
    return box;
}

// The one place that changes arrow and list, so the two cannot disagree. The layout direction is
// read on each call.
void PlanSheet::setSkippedShown(bool shown)
{
    skippedToggle_->setArrowType(disclosureArrow(shown, layoutDirection()));
    skippedList_->setVisible(shown);
}

QWidget* PlanSheet::makeSafetyNote()
{
    auto* text = new PlainLabel(l10n::t("Hiçbir dosyanın üzerine yazılmaz. Silinenler Çöp Kutusu'na gider. İşlem günlüğe "
                                        "yazılır; Geçmiş'ten geri alabilirsin."));
    text->setFont(Theme::font(11.5));
    text->setTone(Theme::Tone::secondary);
    text->setWordWrap(true);

    auto* note = new QWidget;
    auto* row = new QHBoxLayout(note);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // Aligned to the top, so the mark stays beside the first line when the text wraps.
    row->addWidget(new SymbolMark(QStringLiteral("checkmark.shield"), Theme::color(PaletteColor::green), kNoteSymbol), 0,
                   Qt::AlignTop);
    row->addWidget(text, 1);
    return note;
}
