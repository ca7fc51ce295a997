/*
 * Tests the option page, finding each control by the text of its label through labelled. The codec
 * test loads chosen bytes into a default image and checks both the text shown and the bytes a
 * store writes back, including bytes the page must leave alone. The other tests cover correction
 * of typed numbers when a field is left, the limits each edit keeps on every text entry path, and
 * spin steps that wrap. They also cover the commit of typed text by a store, the auto-lock field,
 * and rows or lock boxes hidden by company and dual-mode flags.
 */
#include "settings/option/option_dlg.h"

#include "settings/option/lock_list.h"
#include "settings/option/option_layout.h"
#include "support/text_entry.h"
#include "settings/basic/labelled.h"
#include "settings/basic/page_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <string>
#include <vector>

namespace {

class OptionPageTest : public BasicPageTest
{
protected:
    // The text a control under label shows: a list's entry or an edit's text.
    QString shown(const COptionDlg &page, const char *label) const
    {
        // Combos are tried first, then spin edits, then plain edits; a label matching none fails
        // the case and returns an empty string.
        if (auto *combo = labelled<QComboBox>(&page, QString::fromLatin1(label)))
            return combo->currentText();
        if (auto *spin = labelled<CSpinEdit>(&page, QString::fromLatin1(label)))
            return spin->edit()->text();
        if (auto *edit = labelled<QLineEdit>(&page, QString::fromLatin1(label)))
            return edit->text();
        ADD_FAILURE() << "no control labelled " << label;
        return {};
    }
    QLineEdit *editOf(const COptionDlg &page, const char *label) const
    {
        // Only spin edits are looked up, so any other label gives nullptr, which callers assert
        // against.
        auto *spin = labelled<CSpinEdit>(&page, QString::fromLatin1(label));
        return spin ? spin->edit() : nullptr;
    }
};

std::vector<uint8_t> bytesAt(uint16_t addr, std::size_t n)
{
    // The n bytes at addr are copied so that a store's result compares as one vector.
    return {RadioImage.begin() + addr, RadioImage.begin() + addr + n};
}

// Image bytes, what the page shows for them, and what a store then writes back.
struct CodecCase
{
    const char *label;   // nullptr: bytes no control shows
    uint16_t addr;
    std::vector<uint8_t> bytes;
    const char *shown;
    std::vector<uint8_t> stored;
};

TEST_F(OptionPageTest, ImageBytesAreShownAndStoredBack)
{
    // Bytes outside a field's values show and store a default or a corrected value: Sql 0xFF shows
    // 5, saver delay 7 gives 10 and 47 gives 45. Daul time shows the byte times ten, stores 5 as
    // 10, and keeps 0xFF as 2550. TOT is two bytes, low first, in seconds: 0x2C,0x01 is 300, and
    // erased bytes show 600 and store 0x58,0x02. Power-on text ends at the first 0xFF, and the
    // store fills the rest with 0xFF.
    const CodecCase cases[] = {
        {"Sql", 0x2280, {0xFF}, "5", {5}},
        {"Sql", 0x2280, {9}, "9", {9}},
        {"Battery saver", 0x2281, {0xFF}, "1:4", {4}},
        {"Saver delay(s)", 0x2282, {7}, "10", {10}},
        {"Saver delay(s)", 0x2282, {47}, "45", {45}},
        {"Lamp time(s)", 0x2283, {61}, "5", {5}},
        {"Lamp brightness", 0x2284, {0}, "1", {0}},
        {"Auto lock time(s)", 0x2285, {0}, "10", {10}},
        {"APO", 0x2288, {4}, "2H", {4}},
        {"Daul time (ms)", 0x2289, {5}, "100", {10}},
        {"Daul time (ms)", 0x2289, {0xFF}, "2550", {0xFF}},
        // STE 2; key lock and lamp mode 3 are not entries: their defaults; bits 6-7 kept.
        {"STE", 0x228C, {0xFE}, "180 degree", {0xE2}},
        {"Lamp mode", 0x228C, {0xFE}, "Timer", {0xE2}},
        // Power-on type 3 is no entry; bits 2-3 kept; Daul mode bit 7.
        {"Power-on type", 0x228D, {0x0F}, "Off", {0x0C}},
        {"Daul mode", 0x228D, {0x80}, "Open", {0x80}},
        {"Daul tx ch", 0x228D, {0x40}, "Recent rx", {0x40}},
        {"ANI", 0x228D, {0x20}, "On", {0x20}},
        {"Language", 0x228F, {2}, "English", {0}},
        {"Power-on text", 0x2290, {'R', 'A', 'D', 'I', 'O', 0xFF, 'X', 0xFF}, "RADIO",
         {'R', 'A', 'D', 'I', 'O', 0xFF, 0xFF, 0xFF}},
        {"Power-on text", 0x2290, std::vector<uint8_t>(16, 'Z'), "ZZZZZZZZZZZZZZZZ", std::vector<uint8_t>(16, 'Z')},
        {"TOT(s)", 0x22A0, {0xFF, 0xFF}, "600", {0x58, 0x02}},
        {"TOT(s)", 0x22A0, {0, 0}, "Off", {0, 0}},
        {"TOT(s)", 0x22A0, {0x2C, 0x01}, "300", {0x2C, 0x01}},
        {"TOT pre-alert(s)", 0x22A2, {0xFF}, "15", {15}},
        {"TOT pre-alert(s)", 0x22A2, {0}, "Off", {0}},
        {"TOT rekey(s)", 0x22A3, {99}, "60", {60}},
        {"TOT reset(s)", 0x22A4, {31}, "30", {30}},
        {"Vox", 0x22A8, {1}, "On", {1}},
        {"Vox sense", 0x22A9, {0xFF}, "5", {5}},
        {"Vox delay(s)", 0x22AA, {0}, "0.1", {1}},
        {"Vox delay(s)", 0x22AA, {25}, "2.5", {25}},
        // The lock list is written whole: only the bits of keys survive, hidden keys included.
        {nullptr, 0x2286, {0xFF}, nullptr, {0x1F}},
        {nullptr, 0x2287, {0xFF}, nullptr, {0x3F}},
        // Bytes the page does not own.
        {nullptr, 0x228A, {0x5A, 0xA5}, nullptr, {0x5A, 0xA5}},
        {nullptr, 0x228E, {0x77}, nullptr, {0x77}},
        {nullptr, 0x22A5, {1, 2, 3}, nullptr, {1, 2, 3}},
    };
    COptionDlg page;
    page.OnInitDialog();
    for (const CodecCase &c : cases) {
        SCOPED_TRACE(std::string(c.label ? c.label : "unowned") + QString::asprintf(" at %04X", c.addr).toStdString());
        // Only the image is reset and the one page reloaded, so each control must take its value
        // from the load, not keep an earlier case's.
        RadioImage = defaultImage();
        std::copy(c.bytes.begin(), c.bytes.end(), RadioImage.begin() + c.addr);
        page.LoadFromImage();
        // Lock-list and unowned cases check only the stored bytes.
        if (c.label) {
            EXPECT_EQ(shown(page, c.label), QString::fromLatin1(c.shown));
        }
        page.SaveToImage();
        EXPECT_EQ(bytesAt(c.addr, c.stored.size()), c.stored);
    }
}

// What an edit shows once the focus leaves it: the TOT and Vox fields go to the nearer end of
// their range, the others to their default.
TEST_F(OptionPageTest, TypedNumbersAreCorrectedWhenTheFieldIsLeft)
{
    struct Case { const char *label; const char *typed; const char *shown; };
    // Beyond the range limits, values inside a range can change too: TOT 45 becomes 30. An empty
    // TOT shows Off, and Vox delay reads 2..5 as 2.5 and .5 as 0.5.
    const Case cases[] = {
        {"Saver delay(s)", "7", "10"},   {"Saver delay(s)", "47", "45"}, {"Lamp time(s)", "4", "5"},
        {"Auto lock time(s)", "", "10"}, {"Daul time (ms)", "105", "100"}, {"Daul time (ms)", "2600", "100"},
        {"TOT(s)", "45", "30"},          {"TOT(s)", "700", "600"},       {"TOT(s)", "", "Off"},
        {"TOT(s)", "Off", "Off"},        {"TOT pre-alert(s)", "20", "15"}, {"TOT rekey(s)", "75", "60"},
        {"TOT reset(s)", "31", "30"},    {"Vox delay(s)", "30", "25.5"}, {"Vox delay(s)", "2.5", "2.5"},
        {"Vox delay(s)", "0", "0.1"},    {"Vox delay(s)", "2..5", "2.5"}, {"Vox delay(s)", ".5", "0.5"},
    };
    COptionDlg page;
    page.OnInitDialog();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.typed);
        QLineEdit *edit = editOf(page, c.label);
        ASSERT_NE(edit, nullptr);
        retype(edit, QString::fromLatin1(c.typed));
        leave(edit);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(OptionPageTest, EditsTakeWhatTheirFieldsHold)
{
    COptionDlg page;
    page.OnInitDialog();
    page.resize(640, 600);
    page.show();   // a drop needs room
    // Each path in kPaths must keep the same limits: one decimal point in Vox delay, three
    // characters in TOT, sixteen in the power-on text.
    for (const auto &path : text_entry::kPaths) {
        SCOPED_TRACE(path.name);
        QLineEdit *vox = page.voxDelaySpin()->edit();
        QLineEdit *tot = page.totSpin()->edit();
        // Spin boxes take no drops.
        if (std::string(path.name) != "drop") {
            // Each field is cleared first so a path does not start from the previous path's text.
            vox->clear();
            path.enter(vox, QStringLiteral("2.5"));
            path.enter(vox, QStringLiteral("."));
            EXPECT_EQ(vox->text(), "2.5") << "one decimal point";
            tot->clear();
            path.enter(tot, QStringLiteral("Off"));
            path.enter(tot, QStringLiteral("9"));
            EXPECT_EQ(tot->text(), "Off") << "any text, three characters";
        }
        QLineEdit *text = page.powerOnTextEdit();
        text->clear();
        path.enter(text, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        EXPECT_EQ(text->text(), "ABCDEFGHIJKLMNOP") << "sixteen bytes";
    }
}

TEST_F(OptionPageTest, SpinClicksStepAndWrap)
{
    struct Case { const char *label; const char *text; int steps; const char *after; };
    // Steps wrap at both ends. Off sits below the lowest TOT and pre-alert values, so TOT 10 down
    // and 600 up both give Off, and Off down gives 600. Rekey and reset wrap through 0 instead.
    const Case cases[] = {
        {"TOT(s)", "10", -1, "Off"},           {"TOT(s)", "600", 1, "Off"},   {"TOT(s)", "Off", -1, "600"},
        {"TOT(s)", "45", 1, "60"},             {"TOT(s)", "45", -1, "30"},    {"TOT pre-alert(s)", "15", 1, "Off"},
        {"TOT pre-alert(s)", "Off", -1, "15"}, {"TOT rekey(s)", "60", 1, "0"}, {"TOT reset(s)", "0", -1, "30"},
        {"Vox delay(s)", "25.5", 1, "0.1"},    {"Vox delay(s)", "0.1", -1, "25.5"}, {"Saver delay(s)", "60", 1, "10"},
        {"Saver delay(s)", "10", -1, "60"},    {"Lamp time(s)", "60", 1, "5"}, {"Daul time (ms)", "2550", 1, "100"},
        {"Daul time (ms)", "100", -1, "2550"},
    };
    COptionDlg page;
    page.OnInitDialog();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.text);
        auto *spin = labelled<CSpinEdit>(&page, QString::fromLatin1(c.label));
        ASSERT_NE(spin, nullptr);
        // setText without a leave, so the step starts from the text exactly as set.
        spin->edit()->setText(QString::fromLatin1(c.text));
        spin->stepBy(c.steps);
        EXPECT_EQ(spin->edit()->text(), QString::fromLatin1(c.after));
    }
}

// A save by shortcut stores what the user sees, normalised, without the focus ever leaving.
TEST_F(OptionPageTest, StoreCommitsTheValuesBeingTyped)
{
    COptionDlg page;
    page.OnInitDialog();
    retype(page.totSpin()->edit(), QStringLiteral("45"));
    retype(page.voxDelaySpin()->edit(), QStringLiteral("2.75"));
    // Neither edit lost focus, so only the store itself can normalise them. TOT is then written as
    // 30 in its low byte and 0 in its high byte.
    page.SaveToImage();
    EXPECT_EQ(page.totSpin()->edit()->text(), "30");
    EXPECT_EQ(page.voxDelaySpin()->edit()->text(), "2.7");
    EXPECT_EQ(RadioImage[0x22A0], 30);
    EXPECT_EQ(RadioImage[0x22A1], 0);
    EXPECT_EQ(RadioImage[0x22AA], 27);
}

TEST_F(OptionPageTest, AutoLockTimeIsEditedOnlyWithAutomaticKeyLock)
{
    // 0x08 puts key lock on Auto in bits 2-3, and 0x23 fills bits outside them.
    RadioImage[0x228C] = 0x08 | 0x23;   // key lock "Auto"
    RadioImage[0x2285] = 20;
    COptionDlg page;
    page.OnInitDialog();
    EXPECT_TRUE(page.autoLockSpin()->edit()->isEnabled());
    page.keyLockCombo()->setCurrentIndex(1);
    // The signal is emitted by hand, since setCurrentIndex does not emit activated. With Manual
    // only the text edit is disabled, and a step still changes the value, which is stored along
    // with Manual as 0x04 in bits 2-3.
    emit page.keyLockCombo()->activated(1);
    EXPECT_FALSE(page.autoLockSpin()->edit()->isEnabled()) << "Manual";
    EXPECT_TRUE(page.autoLockSpin()->isEnabled()) << "the arrows stay";
    page.autoLockSpin()->stepBy(1);
    page.SaveToImage();
    EXPECT_EQ(RadioImage[0x2285], 21) << "still stored";
    EXPECT_EQ(RadioImage[0x228C] & 0x0C, 0x04);
}

// Rows and boxes a radio does not offer are hidden, and store what they loaded.
TEST_F(OptionPageTest, HiddenRowsAndBoxesKeepTheirValues)
{
    struct Case { int company; unsigned char dual; };
    // Company 0 without dual mode hides the dual controls and the P1 and P2 lock boxes, and
    // company 3 with dual mode shows them. Either way each loaded byte comes back unchanged,
    // including lock bits of hidden keys.
    for (const Case c : {Case{0, 0}, Case{3, 1}}) {
        SCOPED_TRACE(c.company);
        g_nCompanyIndex = c.company;
        g_bDualMode = c.dual;
        RadioImage = defaultImage();
        RadioImage[0x2289] = 0x20;
        RadioImage[0x228D] = 0x40;   // Daul tx ch "Recent rx", Daul mode "Close"
        RadioImage[0x2286] = 0x18;   // SK3, TK
        RadioImage[0x2287] = 0x0F;   // P1..P4
        COptionDlg page;
        page.OnInitDialog();
        for (QWidget *w : page.dualControls())
            EXPECT_EQ(w->isHidden(), c.dual == 0);
        QStringList shownBoxes;
        for (QCheckBox *box : page.lockBoxes())
            if (!box->isHidden())
                shownBoxes << box->text();
        EXPECT_EQ(shownBoxes.join(' '), c.company & 2 ? "PTT SK1 SK2 P1 P2 Keypad Knobs" : "PTT SK1 SK2 Keypad Knobs");
        page.SaveToImage();
        EXPECT_EQ(RadioImage[0x2289], 0x20);
        EXPECT_EQ(RadioImage[0x228D], 0x40);
        EXPECT_EQ(RadioImage[0x2286], 0x18);
        EXPECT_EQ(RadioImage[0x2287], 0x0F);
    }
}

} // namespace
