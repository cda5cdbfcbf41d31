/*
 * Shows at most one pending request as a window-modal sheet: the library's plan, a Photos deletion
 * or a Photos album. Change signals from both engines lead to present(), which compares what is
 * pending with the sheet on screen and then keeps, closes or replaces it. Rejecting a sheet clears
 * its value in the engine, while a sheet closed by the host leaves the value alone.
 */
#include "ui/sheethost.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "ui/engines.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/theme.h"
#include "ui/kit/uidirection.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

QHash<int, SheetHost::Factory>& registry()
{
    static QHash<int, SheetHost::Factory> r;
    return r;
}

// Highest priority first. If a plan arrives while the album sheet is up, the plan's sheet replaces
// it; the album stays pending and is shown again once present() finds no plan or deletion to show
// before it.
constexpr std::array kOrder{SheetHost::Kind::plan, SheetHost::Kind::photosDelete, SheetHost::Kind::photosAlbum};

}  // namespace

void SheetHost::setFactory(Kind kind, Factory factory)
{
    registry().insert(int(kind), std::move(factory));
}

SheetHost::Factory SheetHost::factory(Kind kind)
{
    return registry().value(int(kind));
}

SheetHost::SheetHost(Library& lib, PhotosPort& photos, std::function<Engines()> engines, QWidget* window,
                     QObject* parent)
    : QObject(parent), lib_(lib), photos_(photos), engines_(std::move(engines)), window_(window)
{
    connect(&lib_, &Library::planChanged, this, &SheetHost::handlePlanChanged);
    connect(&photos_, &PhotosPort::changed, this, &SheetHost::handlePhotosChanged);
    // A value may already be pending before the signals are connected.
    present(std::nullopt);
}

SheetHost::~SheetHost()
{
    // The sheet is handed the window as its parent, not this object, so it has to be closed here.
    closeSheet();
}

void SheetHost::handlePlanChanged()
{
    // Every assignment of a plan is a new plan.
    present(Kind::plan);
}

void SheetHost::handlePhotosChanged()
{
    // The signal alone does not say what changed, so the values are compared with those noted when
    // the sheet was built. With 12 noted, a size of 15 rebuilds the deletion sheet and a size of
    // 12 leaves it up.
    std::optional<Kind> replaced;
    if (shownKind() == Kind::photosDelete && photos_.deletePlanSize() != shownDelete_)
        replaced = Kind::photosDelete;
    if (shownKind() == Kind::photosAlbum && photos_.albumPlan() != shownAlbum_)
        replaced = Kind::photosAlbum;
    present(replaced);
}

bool SheetHost::pending(Kind kind) const
{
    switch (kind) {
    case Kind::plan:
        return lib_.plan().has_value();
    case Kind::photosDelete:
        return photos_.deletePlanSize().has_value();
    case Kind::photosAlbum:
        return photos_.albumPlan().has_value();
    }
    return false;
}

void SheetHost::clear(Kind kind)
{
    switch (kind) {
    case Kind::plan:
        lib_.setPlan(std::nullopt);
        break;
    case Kind::photosDelete:
        photos_.clearDeletePlan();
        break;
    case Kind::photosAlbum:
        photos_.clearAlbumPlan();
        break;
    }
}

void SheetHost::present(std::optional<Kind> rebuild)
{
    std::optional<Kind> wanted;
    for (const Kind k : kOrder) {
        // Only the plan has a placeholder; a Photos kind without a sheet is passed over.
        if (pending(k) && (k == Kind::plan || factory(k))) {
            wanted = k;
            break;
        }
    }
    // Nothing to do when the right sheet is up, or none is wanted and none shown, unless its value
    // was replaced. With the plan's sheet up, a Photos change passes no plan to rebuild and
    // returns here; a new plan passes Kind::plan and goes on.
    if (wanted == shownKind() && (!wanted || rebuild != wanted))
        return;
    closeSheet();
    if (!wanted || !window_)
        return;
    QDialog* dialog = build(*wanted);
    // A factory may return null. shown_ then stays empty, so the next change tries again.
    if (!dialog)
        return;
    sheet_ = dialog;
    shown_ = wanted;
    // Noted for the comparison in handlePhotosChanged().
    shownDelete_ = photos_.deletePlanSize();
    shownAlbum_ = photos_.albumPlan();
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setLayoutDirection(uiDirection());
    // The kind is captured by value because the sheet outlives this call. Having this object as
    // the context is what lets closeSheet() cut the connection.
    connect(dialog, &QDialog::rejected, this, [this, kind = *wanted] { clear(kind); });
    dialog->open();
}

QDialog* SheetHost::build(Kind kind)
{
    if (const Factory f = factory(kind))
        return f(engines_(), window_);
    return kind == Kind::plan ? planPlaceholder() : nullptr;
}

void SheetHost::closeSheet()
{
    shown_.reset();
    if (!sheet_)
        return;
    QDialog* dialog = sheet_;
    sheet_ = nullptr;
    // Closing for a cleared or replaced value is no rejection.
    disconnect(dialog, nullptr, this, nullptr);
    dialog->hide();
    // Deletion is deferred because this can run inside one of the dialog's own signals, as when a
    // rejection clears the value and the change comes straight back here.
    dialog->deleteLater();
}

QDialog* SheetHost::planPlaceholder()
{
    // Needs a plan: present() asks for this kind only when pending() has found one. The reference
    // is used only while building.
    const Plan& plan = *lib_.plan();
    auto* dialog = new QDialog(window_);
    dialog->setObjectName(QStringLiteral("sheet"));
    dialog->setWindowTitle(QStringLiteral("Fova"));
    dialog->setFixedSize(kPlaceholderSize);

    auto* title = new PlainLabel(plan.title);
    title->setObjectName(QStringLiteral("sheet.title"));
    title->setFont(Theme::font(17, QFont::Bold));
    title->setWordWrap(true);
    auto* steps = new PlainLabel(l10n::t("%lld adım", {qint64(plan.steps.size())}));
    steps->setObjectName(QStringLiteral("sheet.steps"));
    steps->setFont(Theme::font(12));
    steps->setTone(Theme::Tone::secondary);

    auto* cancel = new QPushButton(l10n::t("Vazgeç"));
    cancel->setObjectName(QStringLiteral("sheet.cancel"));
    // Otherwise this button would take over the Return key from the apply button whenever it has
    // the focus.
    cancel->setAutoDefault(false);
    auto* apply = new QPushButton(l10n::t("Uygula"));
    apply->setObjectName(QStringLiteral("sheet.apply"));
    apply->setDefault(true);
    // A plan without steps can only be cancelled.
    apply->setEnabled(!plan.steps.isEmpty());
    connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // Applying clears the plan, which hides and frees this dialog later; nothing of it is touched here.
    connect(apply, &QPushButton::clicked, &lib_, [&lib = lib_] {
        // Reads the plan at the time of the click, not the one the sheet was built from, and does
        // nothing if it is gone.
        if (lib.plan())
            lib.apply(*lib.plan());
    });

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(apply);

    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(12);
    column->addWidget(title);
    column->addWidget(steps);
    column->addStretch(1);
    column->addLayout(buttons);
    return dialog;
}
