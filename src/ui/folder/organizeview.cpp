/*
 * Lets the user choose how files are sorted into date folders and shows sample results, while the
 * library holds the settings. A choice calls a setter of the library; the library's change signals
 * go through the coalescer to refresh(), which writes the whole state back into the widgets. No
 * widget is the source of a setting, so a new option needs a setter call, a signal in the list of
 * connected ones and a line in refresh(). The destination question is static and works on the
 * library alone, so it can run after the view is gone.
 */
#include "ui/folder/organizeview.h"

#include "core/library/library.h"
#include "core/media/scanner.h"
#include "platform/l10n.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "ui/engines.h"
#include "ui/folder/samplerow.h"
#include "ui/kit/card.h"
#include "ui/kit/elidedlabel.h"
#include "ui/kit/fitlabel.h"
#include "ui/kit/header.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/prominentbutton.h"
#include "ui/kit/refreshcoalescer.h"
#include "ui/sectionviews.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

const SectionViews::Registration registration(Section::organize, [](const Engines& e, Section, QWidget* parent) {
    return new OrganizeView(e.library, parent);
});

// The layouts in the engine's order, with their names and fixed examples.
struct Layout {
    OrganizeFormat format;
    const char* name;
    const char* example;
};
// A layout's position here is also the id of its radio button, used by the click handler and by
// refresh(). The names are only marked for translation here; l10n::t() looks them up when the
// buttons are made.
constexpr Layout kLayouts[] = {
    {OrganizeFormat::yearMonth, QT_TRANSLATE_NOOP("l10n", "Yıl / Ay"), "2026/12"},
    {OrganizeFormat::yearMonthDay, QT_TRANSLATE_NOOP("l10n", "Yıl / Ay-Gün"), "2026/12-02"},
    {OrganizeFormat::yearDate, QT_TRANSLATE_NOOP("l10n", "Yıl / Tam tarih"), "2026/2026-12-02"},
};

// Gives the button id for a format: yearDate gives 2. A format that is not in the table gives 0,
// so the caller finds a button in any case.
int layoutIndex(OrganizeFormat f)
{
    for (int i = 0; i < int(std::size(kLayouts)); ++i)
        if (kLayouts[i].format == f)
            return i;
    return 0;
}

// Aligned to the top, so the label stands beside the first of the options stacked next to it.
PlainLabel* groupLabel(const QString& text)
{
    auto* label = new PlainLabel(text);
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    return label;
}

// The group gives the button its id and makes it exclusive within that group; the column gives it
// its place and, through the layout, its parent. Without groups, the radio buttons of both
// questions would share one parent and switch each other off.
QRadioButton* radio(const QString& text, const QString& objectName, QButtonGroup* group, int id, QVBoxLayout* column)
{
    auto* button = new QRadioButton(text);
    button->setObjectName(objectName);
    group->addButton(button, id);
    // As wide as its text: a click beside the text is no choice.
    column->addWidget(button, 0, Qt::AlignLeading);
    return button;
}

}  // namespace

OrganizeView::OrganizeView(Library& lib, QWidget* parent)
    : FormPage(parent), lib_(lib), header_(new Header(Section::organize)), operation_(new QButtonGroup(this)),
      format_(new QButtonGroup(this)), videosApart_(new QCheckBox(l10n::t("Videoları ayrı “Videolar” klasörüne koy"))),
      dest_(new ElidedLabel), inPlace_(button(l10n::t("Yerinde"))),
      coalescer_(new RefreshCoalescer([this] { refresh(); }, this))
{
    setObjectName(QStringLiteral("organize"));
    column()->addWidget(header_);

    // --- the options ---
    auto* options = card();
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(1, 1);

    auto* operations = new QVBoxLayout;
    operations->setSpacing(6);
    // Id 0 is move and id 1 is copy; the click handler and refresh() both rely on these numbers.
    radio(l10n::t("Taşı"), QStringLiteral("organize.move"), operation_, 0, operations);
    radio(l10n::t("Kopyala (özgünler yerinde kalır)"), QStringLiteral("organize.copy"), operation_, 1, operations);
    grid->addWidget(groupLabel(l10n::t("İşlem")), 0, 0);
    grid->addLayout(operations, 0, 1);
    grid->addWidget(divider(), 1, 0, 1, 2);

    auto* formats = new QVBoxLayout;
    formats->setSpacing(6);
    const QString separator = QStringLiteral("   \u00B7   ");
    // The loop index becomes the button id, which keeps ids and table positions the same. The
    // first text reads "Yıl / Ay", the dot, then "2026/12".
    for (int i = 0; i < int(std::size(kLayouts)); ++i)
        radio(l10n::t(kLayouts[i].name) + separator + QString::fromLatin1(kLayouts[i].example),
              QStringLiteral("organize.format.") + organizeformat::rawValue(kLayouts[i].format), format_, i, formats);
    videosApart_->setObjectName(QStringLiteral("organize.videosApart"));
    formats->addSpacing(4);
    formats->addWidget(videosApart_, 0, Qt::AlignLeading);
    grid->addWidget(groupLabel(l10n::t("Klasör yapısı")), 2, 0);
    grid->addLayout(formats, 2, 1);
    options->content()->addLayout(grid);
    options->content()->addWidget(divider());

    auto* destination = new QHBoxLayout;
    destination->setContentsMargins(0, 0, 0, 0);
    destination->setSpacing(8);
    auto* destTitle = new PlainLabel(l10n::t("Hedef"));
    destTitle->setFont(Theme::font(12.5, QFont::DemiBold));
    dest_->setObjectName(QStringLiteral("organize.dest"));
    dest_->setTone(Theme::Tone::secondary);
    inPlace_->setObjectName(QStringLiteral("organize.inPlace"));
    // A local variable is enough for this button, while inPlace_ is a member because refresh()
    // shows and hides it.
    QPushButton* other = button(l10n::t("Başka Klasör…"));
    other->setObjectName(QStringLiteral("organize.other"));
    destination->addWidget(destTitle, 0, Qt::AlignVCenter);
    destination->addWidget(dest_, 0, Qt::AlignVCenter);
    destination->addStretch(1);
    destination->addWidget(inPlace_);
    destination->addWidget(other);
    options->content()->addLayout(destination);
    column()->addWidget(options);

    // --- the samples ---
    samples_ = addSamples(QStringLiteral("organize.sample"), kSamples, QStringLiteral("path"), PaletteColor::teal,
                          Theme::Tone::primary, true);

    preview_ = addPreviewRow(QStringLiteral("organize.preview"));

    // --- what a user does: the engine's setter, nothing else; the view follows its signals ---
    connect(operation_, &QButtonGroup::idClicked, this, [this](int id) {
        // A click on the button that is already chosen also arrives here; the comparison keeps it
        // from calling the setter.
        if (lib_.orgCopy() != (id == 1))
            lib_.setOrgCopy(id == 1);
    });
    connect(format_, &QButtonGroup::idClicked, this, [this](int id) {
        // The range test comes first because id is used as an index into the table right after it.
        if (id >= 0 && id < int(std::size(kLayouts)) && lib_.orgFormat() != kLayouts[id].format)
            lib_.setOrgFormat(kLayouts[id].format);
    });
    // clicked comes from the user only, whereas toggled would also answer the setChecked() in
    // refresh().
    connect(videosApart_, &QCheckBox::clicked, this, [this](bool on) { lib_.setOrgVideosApart(on); });
    // No destination stands for sorting within the selected folder itself.
    connect(inPlace_, &QPushButton::clicked, this, [this] { lib_.setOrgDest(std::nullopt); });
    connect(other, &QPushButton::clicked, this, [this] {
        // The chooser's loop may delete this view: the question runs with the engine as context.
        Library* lib = &lib_;
        // The lambda copies the local pointer; naming lib_ inside it would capture this, which may
        // no longer exist when the queued call runs.
        QMetaObject::invokeMethod(lib, [lib] { chooseDestination(*lib); }, Qt::QueuedConnection);
    });
    connect(preview_, &QPushButton::clicked, this, [this] { lib_.makeOrganizePlan(); });

    // The list compiles only while these signals share one signature, since auto needs a single
    // type; a signal with other arguments needs its own connect().
    for (auto signal : {&Library::itemsChanged, &Library::orgCopyChanged, &Library::orgFormatChanged,
                        &Library::orgVideosApartChanged, &Library::orgDestChanged})
        connect(&lib_, signal, coalescer_, &RefreshCoalescer::schedule);
    // Has to stay at the end, since refresh() uses samples_ and preview_, which are set in this
    // body and not in the initialiser list.
    refresh();
}

// The chooser starts at the present destination, else at the first source, else at the request's
// own default. A cancelled choice or a refused folder leaves the destination as it was.
void OrganizeView::chooseDestination(Library& lib)
{
    prompts::FolderRequest request;
    request.confirm = l10n::t("Hedef Yap");
    request.canCreateFolders = true;
    request.multiple = false;
    if (lib.orgDest())
        request.startDir = *lib.orgDest();
    else if (!lib.sources().isEmpty())
        request.startDir = lib.sources().first();
    const QStringList chosen = lib.prompts().chooseFolders(request);
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    const QString folder = chosen.first();
    // A link into a library leads there too: it is tested as it resolves, as sources are.
    if (Scanner::isInsidePhotosLibrary(folder) || Scanner::isInsidePhotosLibrary(paths::resolved(folder))) {
        lib.flash(l10n::t("Fotoğraflar arşivi hedef olamaz."));
        return;
    }
    // The folder is stored as chosen; its resolved form served only for the test above.
    lib.setOrgDest(folder);
}

// Reads everything anew and depends on no earlier call, so one run can stand for several changes.
void OrganizeView::refresh()
{
    const QList<MediaItem>& items = lib_.items();
    header_->setSubtitle(l10n::t("%lld dosya EXIF tarihine göre klasörlere yerleşir", {qint64(items.size())}));

    {
        // Silences the group while the code, not the user, changes the choice; the braces end this
        // right after the change.
        const QSignalBlocker quiet(operation_);
        operation_->button(lib_.orgCopy() ? 1 : 0)->setChecked(true);
    }
    {
        const QSignalBlocker quiet(format_);
        format_->button(layoutIndex(lib_.orgFormat()))->setChecked(true);
    }
    {
        const QSignalBlocker quiet(videosApart_);
        videosApart_->setChecked(lib_.orgVideosApart());
    }

    const std::optional<QString>& dest = lib_.orgDest();
    dest_->setText(dest ? *dest : l10n::t("Seçili klasörün kendisi (yerinde düzenle)"));
    // Offered only while there is a destination to give up.
    inPlace_->setVisible(dest.has_value());

    for (int i = 0; i < samples_.size(); ++i) {
        SampleRow* row = samples_.at(i);
        // With two items and four sample rows, rows 0 and 1 are filled and rows 2 and 3 hidden.
        // They are hidden, not deleted, so that they can return when items are added.
        if (i >= items.size()) {
            row->hide();
            continue;
        }
        const MediaItem& item = items.at(i);
        // The slash at the end marks the target as a folder.
        row->setTexts(paths::lastComponent(item.url), lib_.folderPath(item) + QLatin1Char('/'),
                      datesource::title(item.dateSource));
        row->show();
    }
    preview_->setEnabled(!items.isEmpty());
}
