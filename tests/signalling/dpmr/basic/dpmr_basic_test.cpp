#include "signalling/dpmr/basic/dpmr_basic_dlg.h"

#include "signalling/dpmr/basic/dpmr_codes.h"
#include "signalling/dpmr/dpmr_fixture.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

namespace {

using namespace dpmr_fixture;

TEST(DpmrCodes, ShortCodesArePaddedAndNoIdsFallBack)
{
    struct Case { const char *typed; const char *code; };
    const Case cases[] = {
        {"123", "0000123"}, {"0000000", "fallback"}, {"5000000", "fallback"}, {"9000001", "fallback"},
        {"", "fallback"},   {"8999999", "8999999"},  {"0000002", "0000002"},  {"12345678", "1234567"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(normaliseDpmrCode(QString(c.typed), "fallback"), c.code);
    }
}

// The ID code, the hold times, the ACK fields and the data type go through their normalisers on
// the way in and out; the other codes are shown padded and go back as shown; the bytes the page
// does not own are kept.
TEST(DpmrBasic, LoadAndStoreNormaliseTheirFields)
{
    RadioImage = blankImage();
    const ImageField owned[] = {{0x23F8, 4}, {0x23FF, 5}, {0x2407, 1}};
    putBytes(RadioImage, owned[0], {31, 12, 7, 0});            // hold times, pre-carrier 140 ms, wake frame none
    putBytes(RadioImage, owned[1], {0x3D, 0, 11, 3, 60});     // kill type 3, vocoder 1, repeat; ACK delay 0
    putBytes(RadioImage, owned[2], {0xEF});                   // data type 5, SLD, Status, OACSU

    CDpmrBasicDlg page;
    page.OnInitDialog();
    const char *codes[] = {"0000001", "0000000", "0000000", "0000000", "0000000"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(page.codeEdit(i)->text(), codes[i]) << "an erased code shows what will be stored";
    page.SaveToImage();

    EXPECT_EQ(readFieldDigits({RadioImage, ParamBlock}, dpmr::idCode), "0000001");
    EXPECT_EQ(readFieldDigits({RadioImage, ParamBlock}, dpmr::allCode), "0000000") << "padded like the others";
    EXPECT_EQ(bytesAt(RadioImage, owned[0]), (Bytes{30, 12, 7, 0}));
    // Kill type 3 becomes 0, vocoder 1 becomes AMBE+2C (0), bit 3 is not the page's; the ACK
    // fields outside their ranges take their defaults.
    EXPECT_EQ(bytesAt(RadioImage, owned[1]), (Bytes{0x0C, 5, 1, 3, 5}));
    EXPECT_EQ(bytesAt(RadioImage, owned[2]), (Bytes{0xC7})) << "data type 1, bits 1-2 kept";
    for (const ImageField kept : {ImageField{0x23F0, 8}, ImageField{0x23FC, 3}, ImageField{0x2404, 3}})
        EXPECT_EQ(bytesAt(RadioImage, kept), Bytes(kept.size, 0xFF)) << std::hex << kept.addr;

    // Prohibit disables the all code at once.
    page.allowAllCombo()->setCurrentIndex(0);
    emit page.allowAllCombo()->activated(0);
    EXPECT_FALSE(page.codeEdit(1)->isEnabled());
    RadioImage.fill(0xFF);
}

} // namespace
