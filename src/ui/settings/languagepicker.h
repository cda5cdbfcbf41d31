#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>

class QComboBox;

namespace settings {
class Store;
}

// The language row of the general settings: the globe badge, "Dil / Language" (verbatim) and a
// combo box offering "Sistem dili" and the languages of AppLanguage::all() by their own names.
// Its selection is the stored choice when the row is made (none when the stored code is not one of
// them); making and showing the row writes nothing. A choice of the user's is stored at once and
// then asks "Yeni dil, Fova yeniden açılınca geçerli olur." ("Şimdi Yeniden Aç" calls restart,
// "Sonra" only closes the question). UI thread only.
class LanguagePicker : public QWidget {
    Q_OBJECT
public:
    LanguagePicker(settings::Store& store, std::function<void()> restart, QWidget* parent = nullptr);

    QComboBox* combo() const { return combo_; }
    // The restart question while it is open, else null.
    QMessageBox* question() const { return question_.data(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void handleChosen(int index);

    settings::Store& store_;
    std::function<void()> restart_;
    QComboBox* combo_;
    QPointer<QMessageBox> question_;
};
