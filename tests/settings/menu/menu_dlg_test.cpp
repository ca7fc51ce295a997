/*
 * Tests the menu-reset time, first through the text and byte helpers alone, then through the page,
 * which loads byte 0x22D0, takes typed text or spin steps and stores it back.
 */
#include "settings/menu/menu_dlg.h"

#include "settings/basic/page_fixture.h"
#include "settings/menu/menu_reset.h"

#include <QLineEdit>

#include <string>

namespace {

// Only 5 to 30 stay as typed, leading zero included (05 stores 5). Anything else falls back to 10:
// empty text, letters, 31, 4 or an eleven-digit number.
TEST(MenuResetTime, TimesTheRadioTakesStayAsTyped)
{
    struct Case { const char *typed; const char *shown; uint8_t stored; };
    const Case cases[] = {
        {"05", "05", 5}, {"30", "30", 30}, {"31", "10", 10}, {"4", "10", 10},
        {"", "10", 10},  {"x", "10", 10},  {"99999999999", "10", 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(menuResetTimeText(QString::fromLatin1(c.typed)), QString::fromLatin1(c.shown));
        EXPECT_EQ(menuResetTimeToStore(QString::fromLatin1(c.typed)), c.stored);
    }
}

using MenuPageTest = BasicPageTest;

// One page is reloaded per case. A stored 4 or 0xFF loads as 10, and steps wrap between 5 and 30:
// 30 up gives 5, 5 down gives 30.
TEST_F(MenuPageTest, LoadTypeSpinAndStore)
{
    struct Case { int stored; const char *typed; int steps; const char *shown; uint8_t after; };
    const Case cases[] = {
        {0xFF, nullptr, 0, "10", 10}, {4, nullptr, 0, "10", 10}, {30, nullptr, 0, "30", 30},
        {10, "31", 0, "10", 10},      {10, "05", 0, "05", 5},    {30, nullptr, 1, "5", 5},
        {5, nullptr, -1, "30", 30},   {12, nullptr, 1, "13", 13},
    };
    CMenuDlg page;
    page.OnInitDialog();
    QLineEdit *edit = page.resetTimeSpin()->edit();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " " + (c.typed ? c.typed : "-") + " " + std::to_string(c.steps));
        RadioImage[0x22D0] = uint8_t(c.stored);
        page.LoadFromImage();
        if (c.typed) {
            retype(edit, QString::fromLatin1(c.typed));
            leave(edit);
        }
        if (c.steps != 0)
            page.resetTimeSpin()->stepBy(c.steps);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
        page.SaveToImage();
        EXPECT_EQ(RadioImage[0x22D0], c.after);
    }
}

} // namespace
