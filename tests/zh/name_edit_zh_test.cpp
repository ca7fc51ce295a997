#include "shell/name_edit.h"

#include "image/encodings.h"
#include "support/text_entry.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using text_entry::kPaths;

// In the Chinese build a name takes eight Chinese characters (16 GBK bytes), or fewer with
// letters, and never half a character, whichever way the text comes in.
TEST(NameEditZh, LimitsByGbkBytes)
{
    for (const auto &path : kPaths) {
        SCOPED_TRACE(path.name);
        QWidget window;
        auto *edit = new QLineEdit(&window);
        limitToNameField(edit, kNameFieldSize);
        edit->resize(400, edit->sizeHint().height());
        window.show();

        path.enter(edit, QStringLiteral("频道一二三四五六七八"));
        EXPECT_EQ(edit->text(), QStringLiteral("频道一二三四五六"));
        edit->clear();
        path.enter(edit, QStringLiteral("A频道"));
        path.enter(edit, QStringLiteral("\U0001F600一二三四五六七"));
        EXPECT_EQ(edit->text(), QStringLiteral("A频道一二三四五"));
        path.enter(edit, QStringLiteral("B"));
        EXPECT_EQ(edit->text(), QStringLiteral("A频道一二三四五B"));
        path.enter(edit, QStringLiteral("C"));
        EXPECT_EQ(edit->text(), QStringLiteral("A频道一二三四五B"));
    }
}
