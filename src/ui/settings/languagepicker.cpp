/*
 * Builds the language row and turns a choice in its combo box into a stored setting followed by a
 * restart question. The choice is written before the question opens, so the answer decides only
 * whether the restart callback runs now. The question is tracked by a guarded pointer, which keeps
 * it to one at a time.
 */
#include "ui/settings/languagepicker.h"

#include "platform/l10n.h"
#include "platform/language.h"
#include "ui/kit/card.h"
#include "ui/kit/iconbadge.h"
#include "ui/kit/theme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

LanguagePicker::LanguagePicker(settings::Store& store, std::function<void()> restart, QWidget* parent)
    : QWidget(parent), store_(store), restart_(std::move(restart)), combo_(new QComboBox)
{
    setObjectName(QStringLiteral("dilSecici"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(10);
    row->addWidget(new IconBadge(QStringLiteral("globe"), Theme::color(PaletteColor::teal), 28), 0,
                   Qt::AlignVCenter);
    // The one text every user can read whatever language the application runs in.
    auto* title = new QLabel(QStringLiteral("Dil / Language"));
    title->setFont(Theme::font(13, QFont::DemiBold));
    row->addWidget(title, 0, Qt::AlignVCenter);
    row->addStretch(1);

    combo_->setFixedWidth(170);
    combo_->addItem(l10n::t("Sistem dili"), QString());
    for (const AppLanguage::Language& l : AppLanguage::all())
        combo_->addItem(l.name, l.code);
    {
        const QSignalBlocker quiet(combo_);
        // findData() gives -1 for a code that is not in the list, and index -1 leaves the combo
        // box without a selection.
        combo_->setCurrentIndex(combo_->findData(AppLanguage::current(store_)));
    }
    // Connected after the filling: adding the first entry already changes the index from -1 to 0,
    // which would otherwise be stored as a choice.
    connect(combo_, &QComboBox::currentIndexChanged, this, &LanguagePicker::handleChosen);
    row->addWidget(combo_, 0, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LanguagePicker::handleChosen(int index)
{
    if (index < 0)
        return;
    AppLanguage::set(store_, combo_->itemData(index).toString());
    // A further choice made while the question is open is stored, but opens no second box. Closing
    // deletes the box, which nulls question_, so the next choice asks again.
    if (question_)
        return;
    auto* box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Information);
    box->setTextFormat(Qt::PlainText);
    box->setText(l10n::t("Yeni dil, Fova yeniden açılınca geçerli olur."));
    QPushButton* now = box->addButton(l10n::t("Şimdi Yeniden Aç"), QMessageBox::AcceptRole);
    QPushButton* later = box->addButton(l10n::t("Sonra"), QMessageBox::RejectRole);
    box->setDefaultButton(now);
    box->setEscapeButton(later);
    connect(now, &QPushButton::clicked, this, [this] {
        if (restart_)
            restart_();
    });
    question_ = box;
    // open() returns at once, so no nested event loop runs inside this slot.
    box->open();
}

void LanguagePicker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Card::paintBackground(p, QRectF(rect()), palette());
}
