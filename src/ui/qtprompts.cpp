#include "ui/qtprompts.h"

#include "platform/l10n.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

QtPrompts::QtPrompts() = default;

QtPrompts::~QtPrompts()
{
    delete shown_.data();
}

void QtPrompts::setWindow(QWidget* window)
{
    window_ = window;
}

QWidget* QtPrompts::parentWindow() const
{
    return window_ ? window_.data() : QApplication::activeWindow();
}

QStringList QtPrompts::chooseFolders(const prompts::FolderRequest& request)
{
    QFileDialog dialog(parentWindow());
    // The platform dialogs pick one folder only; ours lets the views select several.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::ReadOnly, !request.canCreateFolders);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(request.message);
    if (!request.confirm.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.confirm);
    dialog.setLabelText(QFileDialog::Reject, l10n::t("Vazgeç"));
    dialog.setDirectory(request.startDir.isEmpty() ? QDir::homePath() : request.startDir);
    if (request.multiple) {
        const auto views = dialog.findChildren<QAbstractItemView*>();
        for (QAbstractItemView* view : views)
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList chosen;
    for (const QString& path : dialog.selectedFiles())
        if (!path.isEmpty() && !chosen.contains(path))
            chosen << QDir::cleanPath(path);
    return request.multiple ? chosen : chosen.mid(0, 1);
}

QMessageBox* QtPrompts::shownAlert() const
{
    return shown_.data();
}

void QtPrompts::alert(const QString& message, const QString& informative)
{
    waiting_.emplace_back(message, informative);
    if (!shown_)
        showNext();
}

void QtPrompts::showNext()
{
    if (waiting_.empty())
        return;
    const auto [message, informative] = waiting_.front();
    waiting_.pop_front();

    auto* box = new QMessageBox(parentWindow());
    // Untitled, the box would carry the application's name, which only the main window may.
    box->setWindowTitle(message);
    box->setIcon(QMessageBox::Warning);
    box->setText(message);
    box->setInformativeText(informative);
    box->setTextFormat(Qt::PlainText);
    // The informative label is made by setInformativeText and may not follow setTextFormat.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
    box->setStandardButtons(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    QObject::connect(box, &QDialog::finished, &context_, [this, box] {
        box->deleteLater();
        if (shown_ == box)
            shown_ = nullptr;
        showNext();
    });
    shown_ = box;
    box->open();
}

int QtPrompts::ask(const prompts::Question& question)
{
    QMessageBox box(parentWindow());
    // Untitled, the box would carry the application's name, which only the main window may.
    box.setWindowTitle(question.message);
    box.setIcon(QMessageBox::Question);
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.setText(question.message);
    box.setInformativeText(question.informative);
    // The informative text names files and folders: never read as markup.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> buttons;
    for (qsizetype i = 0; i < question.buttons.size(); ++i)
        buttons << box.addButton(question.buttons.at(i), i == 0 ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
    // Closing the box is no choice: a hidden button takes Escape and the close button, so a refusal
    // is only ever a button the user pressed.
    QPushButton* closer = box.addButton(QMessageBox::Cancel);
    closer->hide();
    box.setEscapeButton(closer);
    if (!buttons.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.first()));
    box.exec();
    return int(buttons.indexOf(box.clickedButton()));
}
