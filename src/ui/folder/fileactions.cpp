/*
 * Builds a tile's context menu afresh for each request, with what an entry needs copied into its
 * handler, so the item passed in may go away while the menu is open. Sibling entries are asked of
 * the installed provider at that moment, so a provider set later shows in the next menu. attach()
 * joins this to a tile view by turning a row into an id and the id into an item.
 */
#include "ui/folder/fileactions.h"

#include "nuvortak/nuvbaglanti.h"
#include "nuvortak/nuveylem.h"
#include "platform/desktop/filemanager.h"
#include "platform/l10n.h"
#include "ui/folder/previewdialog.h"
#include "ui/kit/plaintext.h"
#include "ui/kit/uidirection.h"
#include "ui/kit/urlopener.h"
#include "ui/tiles/foldertilemodel.h"
#include "ui/tiles/tileviewbase.h"

#include <QMenu>
#include <QPointer>
#include <QUrl>

namespace FileActions {

namespace {

SiblingProvider& provider()
{
    // Created on first use, so it can be set or read whatever the order in which static objects
    // are initialised.
    static SiblingProvider p;
    return p;
}

SiblingEntry fromAction(const NuvEylem& eylem, bool forVideos)
{
    return {eylem.baslik(), forVideos, [eylem](const QString& path) { NuvBaglanti::calistir(eylem, {path}); }};
}

}  // namespace

void setSiblingProvider(SiblingProvider p)
{
    provider() = std::move(p);
}

QList<SiblingEntry> makerSiblings()
{
    return {fromAction(NuvEylem::dranolGoster(), true), fromAction(NuvEylem::halvoAc(), false)};
}

QMenu* menuFor(const MediaItem& item, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("fileActions.menu"));
    menu->setLayoutDirection(uiDirection());
    const QString path = item.url;
    // The menu is both the owner of the action and the context of its handler, so both go with it.
    QAction* open = menu->addAction(l10n::t("Aç"), menu, [path] { urlopener::open(QUrl::fromLocalFile(path)); });
    open->setObjectName(QStringLiteral("fileActions.open"));
    QAction* show = menu->addAction(l10n::t("Dosya Yöneticisinde Göster"), menu, [path] { filemanager::showItems({path}); });
    show->setObjectName(QStringLiteral("fileActions.show"));
    // An unset provider must not be called: an empty std::function throws.
    if (const SiblingProvider& p = provider()) {
        int n = 0;
        for (const SiblingEntry& e : p()) {
            // The flag only hides entries from videos; one made for videos is offered for the
            // other kinds too.
            if (item.kind == MediaKind::video && !e.forVideos)
                continue;
            // The list lives only as long as the loop, hence the copy of the function.
            QAction* a = menu->addAction(menuText(e.title), menu, [run = e.run, path] {
                if (run)
                    run(path);
            });
            // Numbers count the entries shown, from 1: if the first is skipped for a video, the
            // second becomes sibling1.
            a->setObjectName(QStringLiteral("fileActions.sibling%1").arg(++n));
        }
    }
    // The window the preview stays with: the menu's, not the menu itself.
    QPointer<QWidget> owner = parent ? parent->window() : nullptr;
    // The window may close before the entry is chosen; the guarded pointer then passes null
    // instead of a dangling address.
    QAction* look = menu->addAction(l10n::t("Hızlı Bak"), menu, [item, owner] { PreviewDialog::showItem(item, owner); });
    look->setObjectName(QStringLiteral("fileActions.preview"));
    return menu;
}

void attach(TileViewBase& view, const FolderTileModel& model)
{
    // The model is held by reference, so it must live as long as the view can ask for menus. A row
    // without an item gets no menu.
    view.setMenuFactory([&model](int row, QWidget* parent) -> QMenu* {
        const MediaItem* item = model.item(model.idAt(row));
        return item ? menuFor(*item, parent) : nullptr;
    });
}

}  // namespace FileActions
