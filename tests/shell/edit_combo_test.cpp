#include "shell/edit_combo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

// Typed text stays as typed, also where it begins an entry of the list, and is not added to it;
// the arrow keys still choose entries.
TEST(EditCombo, TypedTextStaysAsTyped)
{
    QWidget window;
    auto *made = new CEditCombo(&window);
    auto *plain = new QComboBox(&window);
    plain->setEditable(true);
    keepTypedText(plain);
    window.show();
    QApplication::setActiveWindow(&window);
    for (QComboBox *combo : {static_cast<QComboBox *>(made), plain}) {
        SCOPED_TRACE(combo == made ? "CEditCombo" : "keepTypedText");
        // Qt's completion works on the focused edit only.
        combo->setFocus();
        QApplication::processEvents();
        combo->addItems({QStringLiteral("None"), QStringLiteral("250.3"), QStringLiteral("254.1")});
        combo->setCurrentIndex(0);
        combo->lineEdit()->selectAll();
        for (const QChar c : QStringLiteral("25")) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(combo, &key);
        }
        EXPECT_EQ(combo->currentText(), QStringLiteral("25"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(combo, &enter);
        EXPECT_EQ(combo->currentText(), QStringLiteral("25"));
        EXPECT_EQ(combo->count(), 3);

        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(combo, &down);
        EXPECT_EQ(combo->currentText(), QStringLiteral("250.3"));
    }
}

// Given the focus by the program, as a grid gives it to the editor it opens over a cell, the text is
// selected and a typed key replaces it; a click leaves the cursor where it falls, and the focus
// coming back from another window leaves the text as it was.
TEST(EditCombo, FocusFromTheProgramSelectsTheText)
{
    QWidget window;
    auto *combo = new CEditCombo(&window);
    auto *other = new QLineEdit(&window);
    combo->addItems({QStringLiteral("None"), QStringLiteral("67.0")});
    window.show();
    QApplication::setActiveWindow(&window);
    struct Case { Qt::FocusReason reason; const char *after; };
    constexpr Case cases[] = {{Qt::OtherFocusReason, "1"}, {Qt::TabFocusReason, "1"},
                              {Qt::MouseFocusReason, "67.01"}, {Qt::ActiveWindowFocusReason, "67.01"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason);
        other->setFocus();
        QApplication::processEvents();
        combo->setCurrentIndex(1);
        combo->lineEdit()->end(false);
        combo->setFocus(c.reason);
        QApplication::processEvents();
        ASSERT_TRUE(combo->hasFocus());
        QKeyEvent key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        QApplication::sendEvent(combo, &key);
        EXPECT_EQ(combo->currentText(), QString::fromLatin1(c.after));
    }
}
