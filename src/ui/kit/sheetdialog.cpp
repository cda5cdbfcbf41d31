/*
 * Sets up a fixed-size modal dialog and builds its button row, connecting only the cancelling
 * button.
 */
#include "ui/kit/sheetdialog.h"

#include "ui/kit/uidirection.h"

#include <QHBoxLayout>
#include <QPushButton>

SheetDialog::SheetDialog(QSize size, QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setLayoutDirection(uiDirection());
    setFixedSize(size);
    setSizeGripEnabled(false);
}

QHBoxLayout* SheetDialog::buttonRow(QPushButton* cancel, QPushButton* confirm)
{
    // A focused auto-default button would take Return from the confirming one.
    cancel->setAutoDefault(false);
    confirm->setAutoDefault(false);
    confirm->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    row->addWidget(cancel);
    row->addWidget(confirm);
    // Returned without a parent: the buttons become the sheet's children once the caller adds the
    // row to the sheet's layout.
    return row;
}
