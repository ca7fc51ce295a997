#include "shell/name_edit.h"

#include "support/text_entry.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using text_entry::kPaths;

struct Editor
{
    QWidget window;
    QLineEdit *edit = new QLineEdit(&window);
    Editor()
    {
        limitToNameField(edit, 16);
        edit->resize(400, edit->sizeHint().height());
        window.show();
        edit->setFocus();
    }
};

} // namespace

// Whichever way text comes in, characters that Windows-1252 lacks or that would be stored as 0xFF
// are refused and the rest is kept.
TEST(NameEdit, RefusesWhatTheFieldCannotHoldOnEveryPath)
{
    for (const auto &path : kPaths) {
        SCOPED_TRACE(path.name);
        Editor e;
        path.enter(e.edit, QStringLiteral("Bj\u00FFrn 中文"));
        EXPECT_EQ(e.edit->text(), QStringLiteral("Bjrn "));
        path.enter(e.edit, QStringLiteral("Café"));
        EXPECT_EQ(e.edit->text(), QStringLiteral("Bjrn Café"));
        EXPECT_EQ(e.edit->cursorPosition(), 9);
    }

    Editor e;
    e.edit->setText(QStringLiteral("Bj\u00FFrn"));
    EXPECT_EQ(e.edit->text(), QStringLiteral("Bjrn"));
}

TEST(NameEdit, LimitsToTheFieldWidth)
{
    for (const auto &path : kPaths) {
        SCOPED_TRACE(path.name);
        Editor e;
        path.enter(e.edit, QStringLiteral("ABCDEFGHIJKLMN"));
        path.enter(e.edit, QStringLiteral("xyz"));
        EXPECT_EQ(e.edit->text(), QStringLiteral("ABCDEFGHIJKLMNxy"));

        // A full field takes nothing more.
        e.edit->setCursorPosition(0);
        path.enter(e.edit, QStringLiteral("Q"));
        EXPECT_EQ(e.edit->text(), QStringLiteral("ABCDEFGHIJKLMNxy"));
    }
}
