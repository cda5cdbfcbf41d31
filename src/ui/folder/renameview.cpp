/*
 * Builds the rename page and keeps its template field, sample rows and preview button in step with
 * the library. Typing or a preset click writes the template to the library; the library's signals
 * come back through the coalescer to refresh(), which corrects the field and fills the rows again.
 * The samples are computed from the library's template, not from the field's text, so the library
 * must be told first. The constructor has to create the rows and the button before its closing
 * refresh(), which uses both.
 */
#include "ui/folder/renameview.h"

#include "core/library/library.h"
#include "platform/clock.h"
#include "platform/l10n.h"
#include "platform/paths.h"
#include "ui/engines.h"
#include "ui/folder/flowlayout.h"
#include "ui/folder/samplerow.h"
#include "ui/kit/card.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/header.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/prominentbutton.h"
#include "ui/kit/refreshcoalescer.h"
#include "ui/sectionviews.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const SectionViews::Registration registration(Section::rename, [](const Engines& e, Section, QWidget* parent) {
    return new RenameView(e.library, parent);
});

}  // namespace

const QStringList& RenameView::presets()
{
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid. The order matters: a template's index becomes part of its button's object name.
    static const QStringList list{QStringLiteral("{Y}-{M}-{D}_{h}-{m}-{s}"), QStringLiteral("{Y}{M}{D}_{h}{m}{s}"),
                                  QStringLiteral("{Y}-{M}-{D} {ad}"), QStringLiteral("{Y}-{M}-{D}_{n}"),
                                  QStringLiteral("{kamera}_{Y}-{M}-{D}_{h}{m}{s}")};
    return list;
}

RenameView::RenameView(Library& lib, QWidget* parent)
    : FormPage(parent), lib_(lib), template_(new QLineEdit),
      coalescer_(new RefreshCoalescer([this] { refresh(); }, this))
{
    setObjectName(QStringLiteral("rename"));
    column()->addWidget(new Header(Section::rename, l10n::t("Bütün dosyalara tutarlı, tarihli adlar")));

    // --- the template ---
    auto* templ = card();
    templ->content()->addWidget(cardTitle(l10n::t("Şablon")));
    template_->setObjectName(QStringLiteral("rename.template"));
    template_->setFont(monospaced(13));
    // A template is a file name with tokens: it reads left to right in every language.
    template_->setLayoutDirection(Qt::LeftToRight);
    template_->setText(lib_.renameTemplate());
    templ->content()->addWidget(template_);

    // The presets wrap onto a second line where the page is narrow.
    auto* presetRow = new QWidget;
    auto* flow = new FlowLayout(6, 6, presetRow);
    for (int i = 0; i < presets().size(); ++i) {
        // A template reads left to right in every language, as its own text lays it out.
        QPushButton* button = FormPage::button(presets().at(i), 0);
        button->setObjectName(QStringLiteral("rename.preset%1").arg(i));
        button->setFont(monospaced(10.5));
        flow->addWidget(button);
        const QString preset = presets().at(i);
        connect(button, &QPushButton::clicked, this, [this, preset] {
            template_->setText(preset);
            // setText() does not emit textEdited, so the library has to be told here. This must
            // come before refreshRows(), which reads the template back from the library.
            lib_.setRenameTemplate(preset);
            // The rows show the preset at once, not a turn later.
            refreshRows();
        });
    }
    templ->content()->addWidget(presetRow);

    auto* help = new PlainLabel(
        l10n::t("Etiketler: {Y} yıl, {M} ay, {D} gün, {h} saat, {m} dakika, {s} saniye, {kamera} kamera modeli, {ad} "
                "eski ad, {n} sıra no. Uzantı korunur; aynı ad çıkarsa -2, -3 eklenir."));
    help->setFont(Theme::font(11));
    help->setTone(Theme::Tone::secondary);
    help->setWordWrap(true);
    templ->content()->addWidget(help);
    column()->addWidget(templ);

    // --- the new names ---
    rows_ = addSamples(QStringLiteral("rename.row"), kRows, QStringLiteral("new"), PaletteColor::blue,
                       Theme::Tone::secondary, false);

    preview_ = addPreviewRow(QStringLiteral("rename.preview"));

    // textEdited fires for the user's typing only, not for setText(), so a correction made by
    // refresh() is not written back to the library.
    connect(template_, &QLineEdit::textEdited, this, [this](const QString& text) { lib_.setRenameTemplate(text); });
    connect(preview_, &QPushButton::clicked, this, [this] { lib_.makeRenamePlan(); });
    // Both signals go to the same coalescer, so new items and a new template lead to the same
    // refresh().
    for (auto signal : {&Library::itemsChanged, &Library::renameTemplateChanged})
        connect(&lib_, signal, coalescer_, &RefreshCoalescer::schedule);
    refresh();
}

void RenameView::refresh()
{
    // Set only when it differs: a keystroke's own echo would put the cursor at the end.
    if (template_->text() != lib_.renameTemplate())
        template_->setText(lib_.renameTemplate());
    refreshRows();
}

void RenameView::refreshRows()
{
    const QList<MediaItem>& items = lib_.items();
    const QString& templ = lib_.renameTemplate();
    // Read once per pass, so that every row is computed for the same time zone.
    const QTimeZone zone = sysclock::timeZone();
    for (int i = 0; i < rows_.size(); ++i) {
        SampleRow* row = rows_.at(i);
        // With two files and six rows, rows 0 and 1 are filled and rows 2 to 5 are hidden; they
        // are shown again once there are enough items.
        if (i >= items.size()) {
            row->hide();
            continue;
        }
        const MediaItem& item = items.at(i);
        // The sequence number starts at 1 and follows the library's order: the item at index 0 is
        // passed as 1.
        row->setTexts(paths::lastComponent(item.url), Library::renamed(item, templ, i + 1, zone));
        row->show();
    }
    preview_->setEnabled(!items.isEmpty());
}
