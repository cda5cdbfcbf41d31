#include "ui/settings/generalsettings.h"

#include "core/library/journal.h"
#include "platform/desktop/filemanager.h"
#include "platform/l10n.h"
#include "platform/settings.h"
#include "ui/kit/card.h"
#include "ui/kit/iconbadge.h"
#include "ui/kit/plainlabel.h"
#include "ui/kit/theme.h"
#include "ui/settings/languagepicker.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QString kBlurKey = QStringLiteral("bulanikEsik");
const QString kFaceKey = QStringLiteral("yuzEsik");
constexpr double kBlurDefault = 30;
constexpr double kFaceDefault = 0.62;
constexpr double kLargestShown = 1e15;

// The step at or below a value; the small allowance keeps 0.58 (57.99… × 1/2) on its own step.
int stepAtOrBelow(double steps, int first, int last)
{
    return int(std::clamp(std::floor(steps + 1e-6), double(first), double(last)));
}

// The blur value the card shows for what is stored: the default for nothing, for a value that is
// not finite and for one beyond ±1e15 (no whole number to show).
double shownBlur(std::optional<double> stored)
{
    if (!stored || !std::isfinite(*stored) || std::fabs(*stored) > kLargestShown)
        return kBlurDefault;
    return *stored;
}

// A wheel turned over the page scrolls the page: the slider takes it only when the user has given
// it the focus, so scrolling past a card never changes a threshold.
class StepSlider : public QSlider {
public:
    StepSlider(int first, int last) : QSlider(Qt::Horizontal)
    {
        setRange(first, last);
    }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (hasFocus())
            QSlider::wheelEvent(event);
        else
            event->ignore();
    }
};

PlainLabel* text(const QString& s, qreal px, QFont::Weight weight = QFont::Normal)
{
    auto* label = new PlainLabel(s);
    label->setFont(Theme::font(px, weight));
    return label;
}

PlainLabel* title(const QString& s)
{
    return text(s, 13, QFont::DemiBold);
}

// Badge and title at the start of a card's first row, centred on one line (spacing -1: the style's).
QHBoxLayout* heading(const QString& symbol, PaletteColor color, const QString& caption, int spacing = 10)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    row->addWidget(new IconBadge(symbol, Theme::color(color), 28), 0, Qt::AlignVCenter);
    row->addWidget(title(caption), 0, Qt::AlignVCenter);
    row->addStretch(1);
    return row;
}

// The slider between the texts of its two ends.
QHBoxLayout* withEnds(QSlider* slider, const QString& low, const QString& high)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new PlainLabel(low), 0, Qt::AlignVCenter);
    row->addWidget(slider, 1, Qt::AlignVCenter);
    row->addWidget(new PlainLabel(high), 0, Qt::AlignVCenter);
    return row;
}

}  // namespace

GeneralSettings::GeneralSettings(settings::Store& store, std::function<void()> restart, QWidget* parent)
    : QScrollArea(parent), store_(store), blur_(new StepSlider(kBlurFirst, kBlurLast)), face_(new StepSlider(kFaceFirst, kFaceLast)),
      blurLabel_(text({}, 12.5)), reveal_(new QPushButton(l10n::t("Klasörü Göster")))
{
    setObjectName(QStringLiteral("genelAyarlar"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* page = new QWidget;
    page->setFont(Theme::font(12.5));
    auto* stack = new QVBoxLayout(page);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(16);
    stack->addWidget(new LanguagePicker(store, std::move(restart)));

    auto* blurCard = new Card;
    QHBoxLayout* blurHead = heading(QStringLiteral("aqi.medium"), PaletteColor::purple, l10n::t("Bulanıklık eşiği"));
    blurLabel_->setTone(Theme::Tone::secondary);
    blurLabel_->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    // Room for three digits, so the row does not shift as the value changes.
    blurLabel_->setMinimumWidth(blurLabel_->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    blurHead->addWidget(blurLabel_, 0, Qt::AlignVCenter);
    blurCard->content()->addLayout(blurHead);
    blurCard->content()->addLayout(withEnds(blur_, l10n::t("az"), l10n::t("çok")));
    auto* note = text(l10n::t("Yüksek değer daha çok fotoğrafı bulanık sayar. Değişiklik bir sonraki çözümlemede geçerli olur."), 11);
    note->setTone(Theme::Tone::secondary);
    note->setWordWrap(true);
    blurCard->content()->addWidget(note);
    stack->addWidget(blurCard);

    auto* faceCard = new Card;
    faceCard->content()->addLayout(
        heading(QStringLiteral("person.2.crop.square.stack"), PaletteColor::pink, l10n::t("Yüz eşleştirme")));
    faceCard->content()->addLayout(withEnds(face_, l10n::t("sıkı"), l10n::t("gevşek")));
    stack->addWidget(faceCard);

    auto* privacyCard = new Card;
    auto* privacyRow = new QHBoxLayout;
    privacyRow->setSpacing(10);
    privacyRow->addWidget(new IconBadge(QStringLiteral("lock.shield"), Theme::color(PaletteColor::green), 28), 0,
                          Qt::AlignVCenter);
    auto* privacyText = new QVBoxLayout;
    privacyText->setSpacing(2);
    privacyText->addWidget(title(l10n::t("Gizlilik ve güvenlik")));
    auto* privacy = text(l10n::t("Fotoğrafların hiçbir sunucuya gönderilmez; yüz, benzerlik ve kalite çözümlemesi "
                                 "bu bilgisayarda yapılır. Silinenler her zaman Çöp Kutusu'na gider. Fotoğraflar "
                                 "arşivinin içine dokunulmaz. Tek ağ isteği güncelleme denetimidir."),
                         11.5);
    privacy->setTone(Theme::Tone::secondary);
    privacy->setWordWrap(true);
    privacyText->addWidget(privacy);
    privacyRow->addLayout(privacyText, 1);
    privacyCard->content()->addLayout(privacyRow);
    stack->addWidget(privacyCard);

    auto* journalCard = new Card;
    QHBoxLayout* journalRow =
        heading(QStringLiteral("clock.arrow.circlepath"), PaletteColor::gray, l10n::t("İşlem günlüğü"), -1);
    journalRow->addWidget(reveal_, 0, Qt::AlignVCenter);
    journalCard->content()->addLayout(journalRow);
    stack->addWidget(journalCard);
    stack->addStretch(1);
    setWidget(page);

    // A step, a jump or a click on the groove comes as an action; a drag also as values while the
    // handle is down. Positions the store sets come under a signal blocker and write nothing.
    const auto follow = [this](QSlider* slider, const QString& key, double (*value)(int)) {
        connect(slider, &QAbstractSlider::actionTriggered, this, [this, slider, key, value](int action) {
            if (action != QAbstractSlider::SliderNoAction)
                commit(key, value(slider->sliderPosition()));
        });
        connect(slider, &QAbstractSlider::valueChanged, this, [this, slider, key, value](int position) {
            if (slider->isSliderDown())
                commit(key, value(position));
        });
    };
    follow(blur_, kBlurKey, &GeneralSettings::blurValue);
    follow(face_, kFaceKey, &GeneralSettings::faceValue);
    connect(store_.notifier(), &settings::Notifier::changed, this, [this](const QString& key) {
        if (key == kBlurKey)
            showBlur();
        else if (key == kFaceKey)
            showFace();
    });
    connect(reveal_, &QPushButton::clicked, this, &GeneralSettings::handleReveal);
    showBlur();
    showFace();
}

double GeneralSettings::blurValue(int position)
{
    return 5.0 * position;
}

double GeneralSettings::faceValue(int position)
{
    // One division of whole numbers: 0.62 is the double nearest 0.62, as a typed 0.62 would be.
    return (40 + 2 * position) / 100.0;
}

void GeneralSettings::showBlur()
{
    const double v = shownBlur(store_.doubleValue(kBlurKey));
    blurLabel_->setText(QString::number(qint64(std::trunc(v))));
    const QSignalBlocker quiet(blur_);
    blur_->setValue(stepAtOrBelow(v / 5, kBlurFirst, kBlurLast));
}

void GeneralSettings::showFace()
{
    double v = store_.doubleValue(kFaceKey).value_or(kFaceDefault);
    if (!std::isfinite(v))
        v = kFaceDefault;
    const QSignalBlocker quiet(face_);
    face_->setValue(stepAtOrBelow(v * 50 - 20, kFaceFirst, kFaceLast));
}

void GeneralSettings::commit(const QString& key, double value)
{
    if (store_.doubleValue(key) != value)
        store_.setDouble(key, value);
}

void GeneralSettings::handleReveal()
{
    filemanager::showItems({Journal::dir()}, {}, kRevealTimeoutMs);
}
