/*
 * Tests the boot password page on the eight bytes at 0x22E8 of RadioImage. OnInitDialog loads the
 * check box and the edit from them, and SaveToImage writes them back. With a first byte of FF, no
 * password is asked and all eight bytes return unchanged. Any other first byte checks the box and
 * is stored as 00. The digits from the third byte up to the first non-digit are shown, and they
 * are stored padded with FF. The edit accepts only digits, at most six.
 */
#include "settings/boot_password/boot_password_dlg.h"

#include "settings/basic/page_fixture.h"

#include <QCheckBox>
#include <QLineEdit>

#include <array>
#include <string>

namespace {

using BootPasswordPageTest = BasicPageTest;
using Bytes = std::array<uint8_t, 8>;

TEST_F(BootPasswordPageTest, ImageBytesAreShownAndStoredBack)
{
    struct Case { const char *what; Bytes bytes; bool allowed; const char *password; Bytes stored; };
    const Case cases[] = {
        {"no password", {0xFF, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, false, "",
         {0xFF, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"any flag but FF asks", {0x01, 0x34, '1', '2', '3', '4', '5', '6'}, true, "123456",
         {0x00, 0x34, '1', '2', '3', '4', '5', '6'}},
        {"the first non-digit ends it", {0x00, 0x00, '1', '2', 'A', '4', 0xFF, 0xFF}, true, "12",
         {0x00, 0x00, '1', '2', 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The bytes are written before the page is built, so OnInitDialog reads this case's
        // values.
        std::copy(c.bytes.begin(), c.bytes.end(), RadioImage.begin() + 0x22E8);
        CBootPasswordDlg page;
        page.OnInitDialog();
        EXPECT_EQ(page.allowBox()->isChecked(), c.allowed);
        EXPECT_EQ(page.passwordEdit()->text(), QString::fromLatin1(c.password));
        page.SaveToImage();
        EXPECT_TRUE(std::equal(c.stored.begin(), c.stored.end(), RadioImage.begin() + 0x22E8));
    }
}

TEST_F(BootPasswordPageTest, PasswordTakesSixDigits)
{
    CBootPasswordDlg page;
    page.OnInitDialog();
    // Typing 12a34567 drops the letter and stops at six digits, leaving 123456.
    retype(page.passwordEdit(), QStringLiteral("12a34567"));
    EXPECT_EQ(page.passwordEdit()->text(), "123456");
    page.allowBox()->setChecked(true);
    page.SaveToImage();
    // The second byte is copied from the image itself, because this test checks only the flag and
    // the digits.
    const Bytes stored{0x00, RadioImage[0x22E9], '1', '2', '3', '4', '5', '6'};
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), RadioImage.begin() + 0x22E8));
}

} // namespace
