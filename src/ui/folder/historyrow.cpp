/*
 * Builds the widget for one line of the history list and fills it again for each operation it is
 * given. The constructor makes the parts and connects them once; bind() then changes only names,
 * texts, colours and states, so it must set each of them both ways or a trace of the earlier
 * operation stays. A press on undo or on a menu entry leaves the row as a signal carrying the
 * operation held in op_. The menu symbol depends on palette and layout direction, so changeEvent()
 * makes it again when either changes.
 */
#include "ui/folder/historyrow.h"

#include "platform/l10n.h"
#include "ui/folder/historyview.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/formatters.h"
#include "ui/kit/iconbadge.h"
#include "ui/kit/symbolbutton.h"
#include "ui/kit/symbols.h"
#include "ui/kit/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kBadge = 30;
constexpr int kPadding = 22;  // as the header's, so the rows line up under it
constexpr int kSpacing = 12;
constexpr int kMenuSymbol = 18;
constexpr int kUndoSymbol = 14;

// A borderless button showing only its symbol that opens its menu when pressed, without the arrow
// the style adds to a tool button with a menu.
class MenuButton : public QToolButton {
public:
    // InstantPopup opens the menu on the press itself, so no clicked handler is needed for this
    // button.
    explicit MenuButton(QWidget* parent) : QToolButton(parent)
    {
        setAutoRaise(true);
        setPopupMode(QToolButton::InstantPopup);
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        setIconSize(QSize(kMenuSymbol, kMenuSymbol));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        // The flag is cleared in this local option only: the style draws no arrow, while the
        // button itself still has its menu and opens it.
        option.features &= ~QStyleOptionToolButton::HasMenu;
        p.drawComplexControl(QStyle::CC_ToolButton, option);
    }
};

// Row 3 and "title" give "history.row3.title": the first arg() fills %1, the second fills the %2
// that is left.
QString rowName(int row, const char* part)
{
    return QStringLiteral("history.row%1.%2").arg(row).arg(QLatin1String(part));
}

}  // namespace

// The badge, the labels and the undo button are given no parent here; they get this row as parent
// once their layouts belong to it, which also makes the row delete them.
HistoryRow::HistoryRow(QWidget* parent)
    : QWidget(parent), badge_(new IconBadge(QStringLiteral("folder"), Theme::color(PaletteColor::teal), kBadge)),
      title_(new FitLabel), detail_(new FitLabel),
      undo_(new SymbolButton(QStringLiteral("arrow.uturn.backward"), l10n::t("Geri Al"), kUndoSymbol)),
      more_(new MenuButton(this)), menu_(new QMenu(this))
{
    title_->setFont(Theme::font(13, QFont::DemiBold));
    detail_->setFont(Theme::font(11.5));
    detail_->setTone(Theme::Tone::secondary);

    QAction* details = menu_->addAction(l10n::t("Ayrıntıları Göster"));
    QAction* forget = menu_->addAction(l10n::t("Günlükten Kaldır"));
    more_->setMenu(menu_);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    // Equal stretches above and below keep the two text lines together in the middle when the row
    // is taller than they need.
    texts->addStretch(1);
    texts->addWidget(title_);
    texts->addWidget(detail_);
    texts->addStretch(1);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding, 6, kPadding, 6);
    row->setSpacing(kSpacing);
    row->addWidget(badge_);
    // Only the texts have a stretch factor, so they take the spare width and the buttons stay at
    // the trailing edge.
    row->addLayout(texts, 1);
    row->addWidget(undo_);
    row->addWidget(more_);

    // Copies: the handler may forget the operation, and the list then binds this row anew.
    connect(undo_, &QPushButton::clicked, this, [this] {
        const Operation op = op_;
        Q_EMIT undoRequested(op);
    });
    connect(details, &QAction::triggered, this, [this] {
        const Operation op = op_;
        Q_EMIT detailsRequested(op);
    });
    connect(forget, &QAction::triggered, this, [this] {
        const Operation op = op_;
        Q_EMIT forgetRequested(op);
    });
    // Sets the first icon, since changeEvent() renews it only when something changes.
    updateIcons();
}

// The row number goes into the object names and nowhere else, so a name follows the position in
// the list, not the operation.
void HistoryRow::bind(const Operation& op, int row, bool busy)
{
    op_ = op;
    setObjectName(QStringLiteral("history.row%1").arg(row));
    title_->setObjectName(rowName(row, "title"));
    detail_->setObjectName(rowName(row, "detail"));
    undo_->setObjectName(rowName(row, "undo"));
    more_->setObjectName(rowName(row, "menu"));

    badge_->setSymbol(HistoryView::icon(op),
                      Theme::color(op.undone ? PaletteColor::gray : PaletteColor::teal));
    // Starts from the label's present font, so size and weight stay as the constructor set them.
    // Strike-out is written for both cases, which clears it when a row passes from an undone
    // operation to another.
    QFont font = title_->font();
    font.setStrikeOut(op.undone);
    title_->setFont(font);
    title_->setText(op.title);
    detail_->setText(detail(op));
    undo_->setVisible(!op.undone);
    undo_->setEnabled(!busy);
}

// Twelve steps with two failures in an undone operation give the date, then "12 dosya", "2 sorun"
// and "geri alındı", with dots between them. Failures are counted on their own and not taken off
// the number of steps.
QString HistoryRow::detail(const Operation& op)
{
    const QString dot = QStringLiteral(" · ");
    QString text = formatters::dateTimeText(op.date) + dot + l10n::t("%lld dosya", {qint64(op.steps.size())});
    if (!op.failed.isEmpty())
        text += dot + l10n::t("%lld sorun", {qint64(op.failed.size())});
    if (op.undone)
        text += dot + l10n::t("geri alındı");
    return text;
}

void HistoryRow::paintEvent(QPaintEvent*)
{
    // A hairline under the texts, as a list separates its rows.
    QPainter p(this);
    // 22 + 30 + 12 = 64, the left edge of the texts. In a row 400 wide the line is 400 - 64 - 22 =
    // 314 long; visualRect() mirrors it for a right-to-left layout.
    const int start = kPadding + kBadge + kSpacing;
    const QRect line = QStyle::visualRect(layoutDirection(), rect(),
                                          QRect(start, height() - 1, width() - start - kPadding, 1));
    p.fillRect(line, Theme::wash(palette(), 0.08));
}

void HistoryRow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange)
        updateIcons();
}

void HistoryRow::updateIcons()
{
    more_->setIcon(Symbols::icon(QStringLiteral("ellipsis.circle"), palette(), kMenuSymbol, layoutDirection()));
}
