#pragma once

#include <QDialog>
#include <QSize>

class QHBoxLayout;
class QPushButton;

// The base of the confirmation sheets (the folder plan, the Photos deletion and album plans): a
// window-modal QDialog of a fixed size, laid out in uiDirection(), titled by the caller. The host
// opens it with open(), never exec().
//
// Keys: Escape rejects it, whatever has the focus (QDialog's own handling; a closed box rejects it
// too). Return clicks the default button while that button is enabled, and does nothing while it is
// disabled; the focus never hands the default to another button, because no push button added
// through buttonRow() is auto-default. The sheet's own cancelling button rejects it.
//
// Rejection is the only way the sheet ends itself: the host binds it to clearing the engine's pending
// value (SheetHost). The confirming button hands the value back to the engine, which clears it, and
// the host then closes and frees the sheet (deleteLater). A sheet therefore never deletes itself and
// touches nothing of itself after handing its value back. UI thread.
class SheetDialog : public QDialog {
    Q_OBJECT
public:
    SheetDialog(QSize size, QWidget* parent = nullptr);

    // The row of the sheet's bottom edge: a flexible space, the cancelling button (clicked rejects
    // the sheet) and the confirming button (the default, Return), 8 apart; the trailing edge in
    // either direction. The caller adds the row to its layout and connects the confirming button.
    QHBoxLayout* buttonRow(QPushButton* cancel, QPushButton* confirm);
};
