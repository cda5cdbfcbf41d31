/*
 * Puts a gate in front of the grid of persons and lets the user name one of them. The grid is made
 * by the last function handed to the gate, so grid_ stays null until the gate calls it. Library
 * signals for the flag and the groups meet in one coalescer that leads to refresh(). The name
 * dialog writes to the library alone and never touches the grid.
 */
#include "ui/folder/facesview.h"

#include "core/library/library.h"
#include "platform/l10n.h"
#include "ui/engines.h"
#include "ui/folder/groupsgrid.h"
#include "ui/kit/gate.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/refreshcoalescer.h"
#include "ui/kit/theme.h"
#include "ui/sectionviews.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Registers while static objects are initialised, so no other code here has to name the view.
const SectionViews::Registration registration(Section::faces, [](const Engines& e, Section, QWidget* parent) {
    return new FacesView(e.library, e.thumbs, parent);
});

}  // namespace

// The person is kept by value, so the dialog still knows whom to rename if the library replaces
// its groups while it is open.
NameDialog::NameDialog(const MediaGroup& person, Library& lib, QWidget* parent)
    : SheetDialog(QSize(380, 132), parent), person_(person), lib_(lib), name_(new QLineEdit(person.title))
{
    setObjectName(QStringLiteral("nameDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QString title = l10n::t("Kişiye ad ver");
    setWindowTitle(title);
    auto* heading = new PlainLabel(title);
    heading->setFont(Theme::font(13, QFont::DemiBold));
    name_->setObjectName(QStringLiteral("nameDialog.name"));
    // Typing replaces the whole title at once.
    name_->selectAll();
    auto* cancel = new QPushButton(l10n::t("Vazgeç"));
    cancel->setObjectName(QStringLiteral("nameDialog.cancel"));
    auto* confirm = new QPushButton(l10n::t("Kaydet"));
    confirm->setObjectName(QStringLiteral("nameDialog.save"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 16);
    column->setSpacing(12);
    column->addWidget(heading);
    column->addWidget(name_);
    column->addStretch(1);
    column->addLayout(buttonRow(cancel, confirm));
    connect(confirm, &QPushButton::clicked, this, &NameDialog::save);
}

void NameDialog::save()
{
    // Blanks are a name as typed; an empty field keeps the title.
    const QString name = name_->text();
    // The name, the person and the library are taken out first because accept() closes a dialog
    // that deletes itself on close; nothing after it reads a member.
    const MediaGroup person = person_;
    Library& lib = lib_;
    accept();
    if (!name.isEmpty())
        lib.renameFace(person, name);
}

FacesView::FacesView(Library& lib, ThumbCache& thumbs, QWidget* parent)
    : QWidget(parent), lib_(lib), thumbs_(thumbs)
{
    setObjectName(QStringLiteral("faces"));
    gate_ = new Gate(
        Section::faces, lib.didFaces(), [&lib] { lib.run(Library::Job::faces); }, l10n::t("Yüzleri Bul"),
        l10n::t("Fotoğraflardaki yüzleri bulur ve aynı kişiye benzeyenleri bir araya toplar. Gruplara ad verip "
                "klasöre kopyalayabilirsin."),
        [this] {
            // Reads the groups when the gate asks for the grid, not when the view is constructed.
            grid_ = new GroupsGrid(
                Section::faces, lib_.faceGroups(), l10n::t("İki ya da daha çok fotoğrafta görünen yüz bulunmadı."),
                l10n::t("Yüz gruplama yaklaşık bir eşleştirmedir; farklı kişiler aynı gruba düşebilir. Klasöre "
                        "kopyalamadan önce gözden geçir."),
                [this](const MediaGroup& person) { rename(person); }, lib_, thumbs_);
            return grid_;
        });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(gate_);

    // Owned by the view, because its callback uses the view and must not outlast it.
    auto* coalescer = new RefreshCoalescer([this] { refresh(); }, this);
    connect(&lib, &Library::didFacesChanged, coalescer, &RefreshCoalescer::schedule);
    connect(&lib, &Library::faceGroupsChanged, coalescer, &RefreshCoalescer::schedule);
}

void FacesView::rename(const MediaGroup& person)
{
    // One dialog at a time: a further request is ignored. The pointer turns null by itself once
    // the closed dialog is deleted, which lets the next one open.
    if (dialog_)
        return;
    dialog_ = new NameDialog(person, lib_, this);
    dialog_->open();
}

void FacesView::refresh()
{
    // The gate goes first: should it build the grid inside this call, grid_ is already set for the
    // test that follows.
    gate_->setDone(lib_.didFaces());
    if (grid_)
        grid_->setGroups(lib_.faceGroups());
}
