/*
 * Switches a stacked widget between a start page and the task's content according to the done
 * flag. showPage() builds the page it needs on first use and keeps it, so going back and forth
 * preserves the widgets of both. The start button only runs the given action; the page changes
 * when the owner calls setDone().
 */
#include "ui/kit/gate.h"

#include "platform/l10n.h"
#include "ui/kit/iconbadge.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/prominentbutton.h"
#include "ui/kit/theme.h"

#include <QVBoxLayout>

namespace {

constexpr int kExplainWidth = 440;

// The label is returned without a parent; the layout it is added to gives it one and with it an
// owner.
PlainLabel* secondaryLabel(const QString& text, qreal px)
{
    auto* label = new PlainLabel(text);
    label->setFont(Theme::font(px));
    label->setTone(Theme::Tone::secondary);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

}  // namespace

// The texts, the action and the factory are stored because either page may be built long after
// construction.
Gate::Gate(Section section, bool done, std::function<void()> start, const QString& startTitle, const QString& explain,
           ContentFactory content, QWidget* parent)
    : QStackedWidget(parent), section_(section), start_(std::move(start)), startTitle_(startTitle), explain_(explain),
      makeContent_(std::move(content))
{
    showPage(done);
}

QString Gate::note()
{
    return l10n::t("Çözümleme bu bilgisayarda yapılır; hiçbir fotoğraf internete gönderilmez.");
}

void Gate::setDone(bool done)
{
    // Repeated calls with the same value do nothing once a page is showing, so the owner may call
    // this on each engine change.
    if (done == done_ && currentWidget())
        return;
    showPage(done);
}

void Gate::showPage(bool done)
{
    done_ = done;
    if (done) {
        if (!content_) {
            // An empty factory yields a blank widget, so the done state still has a page to show.
            // addWidget() then hands the widget to the stack, which owns it from there.
            content_ = makeContent_ ? makeContent_() : new QWidget;
            addWidget(content_);
        }
        setCurrentWidget(content_);
    } else {
        if (!startPage_) {
            startPage_ = makeStartPage();
            addWidget(startPage_);
        }
        setCurrentWidget(startPage_);
    }
}

QWidget* Gate::makeStartPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("gate.page"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(14);
    // This stretch and the equal one at the end share the spare height, which keeps the column
    // vertically centred.
    column->addStretch(1);

    column->addWidget(new IconBadge(section::symbol(section_), Theme::color(section::color(section_)), 54), 0,
                      Qt::AlignHCenter);

    PlainLabel* explain = secondaryLabel(explain_, 13);
    explain->setObjectName(QStringLiteral("gate.explain"));
    explain->setWordWrap(true);
    // The maximum width also drives PlainLabel::sizeHint(): with it the label reports the height
    // of its wrapped lines, without it the hint falls back to QLabel's.
    explain->setMaximumWidth(kExplainWidth);
    column->addWidget(explain, 0, Qt::AlignHCenter);

    auto* start = new ProminentButton(startTitle_, PaletteColor::blue, ProminentButton::Size::large);
    start->setObjectName(QStringLiteral("gate.start"));
    // The start action may end in the gate being replaced (the engine flag flips at once for an empty
    // library), so nothing of the gate is touched after it.
    connect(start, &QPushButton::clicked, this, [start = start_] {
        // The lambda calls its own copy of the action rather than the gate's start_. The test is
        // needed because calling an empty std::function throws.
        if (start)
            start();
    });
    column->addWidget(start, 0, Qt::AlignHCenter);

    PlainLabel* note = secondaryLabel(Gate::note(), 11);
    note->setObjectName(QStringLiteral("gate.note"));
    note->setWordWrap(true);
    note->setMaximumWidth(kExplainWidth);
    column->addWidget(note, 0, Qt::AlignHCenter);

    column->addStretch(1);
    return page;
}
