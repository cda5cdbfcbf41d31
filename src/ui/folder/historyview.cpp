/*
 * Lists the journal's operations and passes what a row asks for to the part that carries it out:
 * undo to the library, forgetting to the journal, details to showDetails(). The list makes its row
 * widgets through one callback and fills them through a second, which takes the operation from the
 * model and the busy state from the library. Changes of either engine meet in one coalescer, whose
 * refresh() chooses the page and binds the rows again.
 */
#include "ui/folder/historyview.h"

#include "core/library/journal.h"
#include "core/library/library.h"
#include "platform/l10n.h"
#include "ui/engines.h"
#include "ui/folder/historymodel.h"
#include "ui/folder/historyrow.h"
#include "ui/folder/operationreport.h"
#include "ui/kit/emptyview.h"
#include "ui/kit/header.h"
#include "ui/kit/recyclinglist.h"
#include "ui/kit/refreshcoalescer.h"
#include "ui/kit/urlopener.h"
#include "ui/sectionviews.h"

#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The height of a row as its parts ask for it, in the fonts and style of this run.
int rowHeight()
{
    // A row that is never shown is bound to a sample, so that both labels hold text when the size
    // is asked for; bind() makes the detail line itself, even without steps.
    HistoryRow probe;
    Operation op;
    op.title = QStringLiteral("Ag");
    probe.bind(op, 0, false);
    return probe.sizeHint().height();
}

// The lambda captures nothing: the engines reach it as an argument when a view is wanted, not when
// this static object is set up.
const SectionViews::Registration registration(Section::history, [](const Engines& e, Section, QWidget* parent) {
    return new HistoryView(e.journal, e.library, parent);
});

}  // namespace

HistoryView::HistoryView(Journal& journal, Library& lib, QWidget* parent)
    : QWidget(parent), journal_(journal), lib_(lib), model_(new HistoryModel(journal, this)),
      pages_(new QStackedWidget), empty_(new EmptyView(l10n::t("Henüz bir işlem yapılmadı.")))
{
    setObjectName(QStringLiteral("history"));
    list_ = new RecyclingList(
        rowHeight(),
        [this](QWidget* parent) {
            auto* row = new HistoryRow(parent);
            // With the engine as context, the connection ends when either the row or the engine is
            // deleted.
            connect(row, &HistoryRow::undoRequested, &lib_, [this](const Operation& op) { lib_.undo(op); });
            connect(row, &HistoryRow::detailsRequested, this, &HistoryView::showDetails);
            connect(row, &HistoryRow::forgetRequested, &journal_, [this](const Operation& op) { journal_.forget(op); });
            return row;
        },
        [this](QWidget* widget, const QModelIndex& index) {
            // The cast holds only because the callback above makes a HistoryRow and nothing else;
            // change both together.
            static_cast<HistoryRow*>(widget)->bind(model_->operation(index.row()), index.row(), lib_.busy().has_value());
        });
    list_->setObjectName(QStringLiteral("history.list"));
    list_->setModel(model_);
    empty_->setObjectName(QStringLiteral("history.empty"));

    auto* header = new QWidget;
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(22, 22, 22, 22);
    headerLayout->addWidget(new Header(Section::history, l10n::t("Her işlem günlüğe yazılır; buradan geri alabilirsin")));

    pages_->addWidget(empty_);
    pages_->addWidget(list_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(pages_, 1);

    auto* coalescer = new RefreshCoalescer([this] { refresh(); }, this);
    connect(&journal, &Journal::operationsChanged, coalescer, &RefreshCoalescer::schedule);
    connect(&lib, &Library::busyChanged, coalescer, &RefreshCoalescer::schedule);
    // The first state is set directly, as no signal has announced it.
    refresh();
}

QString HistoryView::icon(const Operation& op)
{
    // Must come before the switch, because first() may not be called on an empty list.
    if (op.steps.isEmpty())
        return QStringLiteral("folder");
    // The first step alone decides: a copy followed by moves gives "doc.on.doc".
    switch (op.steps.first().action) {
    case Step::Action::move: return QStringLiteral("folder");
    case Step::Action::copy: return QStringLiteral("doc.on.doc");
    case Step::Action::trash: return QStringLiteral("trash");
    case Step::Action::rename: return QStringLiteral("character.cursor.ibeam");
    }
    return QStringLiteral("folder");
}

void HistoryView::showDetails(const Operation& op)
{
    const std::optional<QString> path = OperationReport::write(op);
    if (!path) {
        lib_.flash(l10n::t("Rapor yazılamadı."));
        return;
    }
    if (!urlopener::open(QUrl::fromLocalFile(*path)))
        lib_.flash(l10n::t("Rapor açılamadı."));
}

void HistoryView::refresh()
{
    // The cast gives both arms of the conditional a common type, QWidget*.
    pages_->setCurrentWidget(model_->rowCount() == 0 ? static_cast<QWidget*>(empty_) : list_);
    // The rows show the busy state outside the model.
    list_->rebindAll();
}
