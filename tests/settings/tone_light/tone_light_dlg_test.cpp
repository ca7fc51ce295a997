/*
 * Tests the tone-and-light settings page against bytes 0x22B0 to 0x22B7 of the radio image. The
 * first test loads the image with one byte changed, opens the page and checks the voice, call tone
 * mode, volume and count of checked boxes. It then saves and checks which bits of that byte come
 * back as loaded and which are rewritten. The second test types volume values into the spin's edit
 * and checks what is shown and stored once saved. The third checks that the call and vibrate boxes
 * stay hidden.
 */
#include "settings/tone_light/tone_light_dlg.h"

#include "settings/basic/labelled.h"
#include "settings/basic/page_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <string>

namespace {

using ToneLightPageTest = BasicPageTest;

// Sorting makes the failure message list the checked boxes in a stable order, whatever order
// findChildren returns them in.
QStringList checkedBoxes(const CToneLightDlg &page)
{
    QStringList names;
    for (QCheckBox *box : page.findChildren<QCheckBox *>())
        if (box->isChecked())
            names << box->text();
    names.sort();
    return names;
}

TEST_F(ToneLightPageTest, ImageBytesAreShownAndStoredBack)
{
    struct Case
    {
        uint16_t addr;
        uint8_t byte;
        const char *voice;
        const char *callMode;
        const char *volume;
        int checked;   // boxes checked, the hidden ones included
        uint8_t stored;
    };
    // Where stored differs from byte, the page rewrote bits on save: 0x83 at 0x22B0 comes back as
    // 0x80, its low two bits replaced by the "Off" the voice combo shows.
    const Case cases[] = {
        {0x22B2, 0xFF, "Off", "On", "20", 6, 0xFF},            // the six boxes of bits 0-5, mode "On"
        {0x22B2, 0x00, "Off", "Off", "20", 0, 0x00},
        {0x22B0, 0x83, "Off", "On", "20", 1, 0x80},             // voice 3 is no entry: "Off"
        {0x22B0, 0x7E, "English", "On", "20", 0, 0x7E},         // bits 2-6 survive
        {0x22B6, 0xFF, "Off", "On", "255", 0, 0xFF},            // shown and kept as stored
        {0x22B6, 0x00, "Off", "On", "0", 0, 0x00},
        {0x22B7, 0xFF, "Off", "On", "20", 1, 0xFF},             // vibrate carried through
        {0x22B4, 0x70, "Off", "On", "20", 0, 0x70},             // bits 4-6 survive
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::asprintf("%04X=%02X", c.addr, c.byte).toStdString());
        RadioImage = defaultImage();
        // Each case starts from the same baseline, with all eight bytes zero except volume 20 at
        // 0x22B6, so that only c.addr differs between cases.
        for (uint16_t a = 0x22B0; a <= 0x22B7; ++a)
            RadioImage[a] = a == 0x22B6 ? 20 : 0;
        RadioImage[0x22B2] = 0xC0;   // call tone mode "On"
        // This runs after the baseline, so a case at 0x22B2 replaces the 0xC0 call tone mode as
        // well.
        RadioImage[c.addr] = c.byte;
        CToneLightDlg page;
        // The widgets show image values only after OnInitDialog has read them.
        page.OnInitDialog();
        EXPECT_EQ(labelled<QComboBox>(&page, "Voice broadcast")->currentText(), c.voice);
        EXPECT_EQ(labelled<QComboBox>(&page, "Call tone mode")->currentText(), c.callMode);
        EXPECT_EQ(page.volumeSpin()->edit()->text(), c.volume);
        EXPECT_EQ(checkedBoxes(page).size(), c.checked) << checkedBoxes(page).join(',').toStdString();
        // Saving with nothing edited shows which bits the page keeps and which it writes from its
        // widgets.
        page.SaveToImage();
        EXPECT_EQ(RadioImage[c.addr], c.stored);
    }
}

TEST_F(ToneLightPageTest, VolumeIsCorrectedOnceEdited)
{
    // steps goes to stepBy, leaves moves the focus out of the edit before saving, and shown and
    // stored are the expected text and byte.
    struct Case { const char *typed; int steps; bool leaves; const char *shown; uint8_t stored; };
    // 40 and 0 fall back to 20, 7 stays as typed, 32 stepped up wraps to 1 and 1 stepped down
    // wraps to 32.
    const Case cases[] = {
        {"40", 0, true, "20", 20},  {"0", 0, true, "20", 20},    {"7", 0, true, "7", 7},
        {"32", 1, false, "1", 1},   {"1", -1, false, "32", 32},
        {"40", 0, false, "20", 20},   // typed and never left: a save by shortcut commits it
        {"12", 0, false, "12", 12},
    };
    RadioImage[0x22B6] = 0xFF;
    // One page serves every case, so each case types over the text the case before it left.
    CToneLightDlg page;
    page.OnInitDialog();
    QLineEdit *edit = page.volumeSpin()->edit();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.steps));
        retype(edit, QString::fromLatin1(c.typed));
        if (c.steps != 0)
            page.volumeSpin()->stepBy(c.steps);
        if (c.leaves)
            leave(edit);
        page.SaveToImage();
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(RadioImage[0x22B6], c.stored);
    }
}

TEST_F(ToneLightPageTest, CallAndVibrateAreNeverShown)
{
    CToneLightDlg page;
    page.OnInitDialog();
    page.show();
    EXPECT_FALSE(page.callBox()->isVisible());
    EXPECT_FALSE(page.vibrateBox()->isVisible());
    // The count includes the two hidden boxes, so hiding must not come from removing them.
    EXPECT_EQ(page.findChildren<QCheckBox *>().size(), 17);
}

} // namespace
