/*
 * Tests the field normaliser functions on a real window, so that focus actually leaves a field.
 * bindIntEdit and bindDecimalEdit correct an edit's text when it loses focus. bindIntSpin and
 * bindDecimalSpin make a CSpinEdit step and wrap, with an optional special text such as "Off". The
 * last test checks that SelectComboValue changes the selection only when the combo has none.
 */
#include "shell/field_normaliser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// A page with two fields, shown and active so that focus really moves between them.
struct Page
{
    QWidget window;
    QLineEdit *edit = new QLineEdit(&window);
    CSpinEdit *spin = new CSpinEdit(&window);
    QLineEdit *other = new QLineEdit(&window);

    Page()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(spin);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    // The text is corrected on focus-out, so leaving first gives the focus to the field and then
    // moves it to the other edit. The ASSERT stops a test whose field never got the focus.
    void leave(QWidget *from)
    {
        from->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(from->hasFocus());
        other->setFocus();
        QApplication::processEvents();
    }
};

TEST(FieldNormaliser, EditTakesDefaultOnFocusLoss)
{
    Page page;
    bindIntEdit(page.edit, 10, 120, 10, 10);
    // 57 shows as 50. 130, empty text and an eleven-digit number all show 10.
    struct { const char *typed, *shown; } cases[] = {{"130", "10"}, {"57", "50"}, {"", "10"}, {"99999999999", "10"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        page.edit->setText(c.typed);
        page.leave(page.edit);
        EXPECT_EQ(page.edit->text(), c.shown);
    }
}

TEST(FieldNormaliser, DecimalEditOnFocusLoss)
{
    Page page;
    bindDecimalEdit(page.edit, 5, 100, 30, 1);
    page.edit->setText("2.75");
    page.leave(page.edit);
    // 2.75 shows as 2.7 and 0.3 as 3.0.
    EXPECT_EQ(page.edit->text(), "2.7");
    page.edit->setText("0.3");
    page.leave(page.edit);
    EXPECT_EQ(page.edit->text(), "3.0");
}

TEST(FieldNormaliser, SpinWrapsAndItsEditNormalises)
{
    Page page;
    page.spin->setRange(0, 255);
    bindIntSpin(page.spin, true, 255, "Off");
    bindIntEdit(page.spin->edit(), 0, 255, 20, 1, true, 255, "Off");

    // 254 stepped up reaches the special 255, shown as "Off". Stepping again wraps to 0, and
    // stepping down from 0 returns to "Off".
    page.spin->edit()->setText("254");
    page.spin->stepBy(1);
    EXPECT_EQ(page.spin->edit()->text(), "Off");
    page.spin->stepBy(1);
    EXPECT_EQ(page.spin->edit()->text(), "0");
    page.spin->stepBy(-1);
    EXPECT_EQ(page.spin->edit()->text(), "Off");

    // The Up and Down keys in the edit click the spin.
    page.spin->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(page.spin, &down);
    EXPECT_EQ(page.spin->edit()->text(), "254");

    page.spin->edit()->setText("300");
    // On focus-out, the edit's own binding turns 300 into its default 20.
    page.leave(page.spin);
    EXPECT_EQ(page.spin->edit()->text(), "20");
}

TEST(FieldNormaliser, SpinStepsByItsDelta)
{
    Page page;
    page.spin->setRange(10, 60);
    page.spin->setSingleStep(5);
    bindIntSpin(page.spin);
    page.spin->edit()->setText("12");
    // 12 stepped by 5 shows 15, and 60 stepped up wraps to the minimum 10.
    page.spin->stepBy(1);
    EXPECT_EQ(page.spin->edit()->text(), "15");
    page.spin->edit()->setText("60");
    page.spin->stepBy(1);
    EXPECT_EQ(page.spin->edit()->text(), "10");

    page.spin->setRange(0, 100);
    page.spin->setSingleStep(1);
    // The int binding is disconnected first, so only the decimal binding answers DeltaPos.
    QObject::disconnect(page.spin, &CSpinEdit::DeltaPos, nullptr, nullptr);
    bindDecimalSpin(page.spin, true, "Off");
    page.spin->edit()->setText("Off");
    page.spin->stepBy(1);
    // Stepping up from "Off" gives 0.1, and stepping down from there gives "Off" again.
    EXPECT_EQ(page.spin->edit()->text(), "0.1");
    page.spin->stepBy(-1);
    EXPECT_EQ(page.spin->edit()->text(), "Off");
}

TEST(FieldNormaliser, ComboGetsASelectionOnlyWhenItHasNone)
{
    QComboBox combo;
    combo.addItems({"5", "10", "15"});
    combo.setCurrentIndex(-1);
    // 10 with true selects "10" at index 1.
    SelectComboValue(&combo, 10, true);
    EXPECT_EQ(combo.currentIndex(), 1);
    // With a selection already made, the call with false leaves index 1 alone. Only the second
    // call, made after the selection is cleared, sets index 2.
    SelectComboValue(&combo, 2, false);
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.setCurrentIndex(-1);
    SelectComboValue(&combo, 2, false);
    EXPECT_EQ(combo.currentIndex(), 2);
}

} // namespace
