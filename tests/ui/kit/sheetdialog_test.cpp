/*
 * Opens a SheetDialog over a shown window and checks its fixed size, modality and direction, and
 * how Return, Escape and the two buttons end or confirm it. Each test builds its own Rig, whose
 * constructor lays out the sheet and opens it, so the tests start with the sheet already up.
 */
#include "ui/kit/sheetdialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A sheet with a text field, "Vazgeç" and a confirming button.
struct Rig {
    Rig()
    {
        window.show();
        sheet = new SheetDialog(QSize(420, 200), &window);
        auto* column = new QVBoxLayout(sheet);
        column->addWidget(field);
        column->addLayout(sheet->buttonRow(cancel, confirm));
        // Confirming only counts here and does not close the sheet, so one test can press Return
        // several times.
        QObject::connect(confirm, &QPushButton::clicked, [this] { ++confirmed; });
        sheet->open();
    }

    QWidget window;
    SheetDialog* sheet = nullptr;
    // The field and the buttons start without a parent. The layouts hand them to the sheet, a
    // child of window, so they are all deleted with window.
    QLineEdit* field = new QLineEdit;
    QPushButton* cancel = new QPushButton(QStringLiteral("Vazgeç"));
    QPushButton* confirm = new QPushButton(QStringLiteral("Tamam"));
    int confirmed = 0;
};

}  // namespace

TEST(SheetDialog, FixedWindowModalInTheApplicationsDirection)
{
    // Set before the Rig is built and put back right after, so later tests are unaffected. The
    // sheet must still be right to left once the application no longer is.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    Rig rig;
    QApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(rig.sheet->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(rig.sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(rig.sheet->minimumSize(), QSize(420, 200));
    EXPECT_EQ(rig.sheet->maximumSize(), QSize(420, 200));
    EXPECT_TRUE(rig.sheet->isVisible());
    // The confirming button sits at the trailing edge: at the left, right to left.
    EXPECT_LT(rig.confirm->x(), rig.cancel->x());
}

TEST(SheetDialog, ReturnClicksTheDefaultWhereverTheFocusIs)
{
    Rig rig;
    QSignalSpy rejected(rig.sheet, &QDialog::rejected);
    for (QWidget* focus : {static_cast<QWidget*>(rig.field), static_cast<QWidget*>(rig.cancel)}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
    }
    EXPECT_EQ(rig.confirmed, 2);
    EXPECT_EQ(rejected.count(), 0);
    EXPECT_TRUE(rig.confirm->isDefault());
    EXPECT_FALSE(rig.cancel->isDefault());
}

TEST(SheetDialog, ReturnWithTheDefaultDisabledDoesNothing)
{
    Rig rig;
    rig.confirm->setEnabled(false);
    QSignalSpy rejected(rig.sheet, &QDialog::rejected);
    QTest::keyClick(rig.field, Qt::Key_Return);
    EXPECT_EQ(rig.confirmed, 0);
    EXPECT_EQ(rejected.count(), 0);
    EXPECT_TRUE(rig.sheet->isVisible());
}

TEST(SheetDialog, EscapeAndCancelReject)
{
    Rig rig;
    QSignalSpy rejected(rig.sheet, &QDialog::rejected);
    QTest::keyClick(rig.field, Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_FALSE(rig.sheet->isVisible());
    // The rejected sheet is opened again, so the spy goes on counting and reaches 2.
    rig.sheet->open();
    QTest::mouseClick(rig.cancel, Qt::LeftButton);
    EXPECT_EQ(rejected.count(), 2);
    EXPECT_EQ(rig.confirmed, 0);
}
