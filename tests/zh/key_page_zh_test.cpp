/*
 * Tests the Chinese key-assignment page. Each image case writes a code at a press's image address
 * and builds the page, then loads it with OnInitDialog. It checks the combo text, calls
 * SaveToImage and reads back both that press's byte and its paired press's byte. g_nCompanyIndex
 * is a global that the page reads when it initialises, so every case sets it before constructing a
 * page. The fixture's choose helper imitates a user pick, which is the path the monitor-key
 * pairing reacts to. Pictures are checked against builtInKeyPicture after focus events reach each
 * key combo.
 */
#include "settings/key/key_dlg.h"

#include "settings/basic/page_fixture.h"
#include "settings/key/key_pictures_ui.h"
#include "support/test_files.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <array>

namespace {

// Image address of each press, indexed by the enum below. A key's short and long press sit at
// consecutive addresses, so Sk1Short is 0x22C2 and Sk1Long is 0x22C3.
constexpr std::array<uint16_t, 8> kPressAddr{0x22C2, 0x22C3, 0x22C4, 0x22C5, 0x22C8, 0x22C9, 0x22CA, 0x22CB};
// Same order as kPressAddr and the page's combo indexes. Presses from P1Short on are the panel
// rows, which are hidden unless the company index is 2.
enum { Sk1Short, Sk1Long, Sk2Short, Sk2Long, P1Short, P1Long, P2Short, P2Long };

// The sixteen items every key combo must list, in this order, whatever the company index.
const QStringList kChoices = {"无",     "VFO键", "背光灯", "监听键", "功率级别调整", "紧急报警", "中继键", "联系列表",
                              "加密",   "扫描键", "声控",   "脱网",   "短消息",       "频道类型", "倒频",   "待机界面"};

class KeyPageZhTest : public BasicPageTest
{
protected:
    // Selects by text rather than index, so a case doesn't depend on item order. The assertion
    // prints the missing name before any index is used.
    void choose(CKeyDlg &page, int press, const QString &name)
    {
        QComboBox *combo = page.keyCombo(press);
        const int i = combo->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        combo->setCurrentIndex(i);
        // setCurrentIndex emits no activated signal, so it is emitted by hand to run the same path
        // a user's click would. MonitorKeyIsPairedWhenTheUserChooses relies on that path.
        emit combo->activated(i);
    }
};

// 27 names; a code without one shows the default's name, or nothing where the default has none
// either (P2 short's 29).
TEST_F(KeyPageZhTest, ImageCodesAreShownAndStoredBack)
{
    // code goes to the press and partnerCode to its paired press. shown is the expected combo
    // text, empty when nothing is selected. stored and partnerStored are the two bytes after
    // saving.
    struct Case
    {
        const char *what;
        int company;
        int press;
        uint8_t code;
        uint8_t partnerCode;
        const char *shown;
        uint8_t stored;
        uint8_t partnerStored;
    };
    // For example, 'first code without a name' puts 27 on Sk1Short. Code 27 has no name, so the
    // combo shows Sk1Short's default 功率级别调整 and saving writes that default's code 5. In 'monitor
    // alone on a long press', code 3 on Sk1Long with partner 5 shows 无 and stores 0, while the
    // short press keeps 5.
    const Case cases[] = {
        {"offered", 2, Sk1Short, 15, 0, "扫描键", 15, 0},
        {"last name", 2, Sk2Short, 26, 0, "待机界面", 26, 0},
        {"first code without a name", 2, Sk1Short, 27, 0, "功率级别调整", 5, 0},
        {"no flashlight whatever the company", 3, Sk1Short, 30, 0, "功率级别调整", 5, 0},
        {"named but not offered, its default", 2, Sk2Short, 6, 0, "", 6, 0},
        {"named but not offered, another default", 2, Sk1Short, 6, 0, "", 5, 0},
        {"P2 short without a name has no default name", 2, P2Short, 30, 0, "", 29, 0},
        {"P2 short default", 2, P2Short, 29, 0, "", 29, 0},
        {"contact", 2, P1Short, 12, 0, "联系列表", 12, 0},
        {"monitor alone on a long press", 2, Sk1Long, 3, 5, "无", 0, 5},
        {"monitor short forces the long press", 2, P1Long, 0, 3, "监听键", 3, 3},
        {"a hidden row keeps its code", 0, P1Short, 14, 0, "加密", 14, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_nCompanyIndex = c.company;
        // A fresh image per case, so codes left by earlier cases can't reach the partner or other
        // addresses.
        RadioImage = defaultImage();
        RadioImage[kPressAddr[std::size_t(c.press)]] = c.code;
        // The partner byte is set too, because the monitor cases depend on what the paired press
        // holds.
        RadioImage[kPressAddr[std::size_t(pairedPress(c.press))]] = c.partnerCode;
        CKeyDlg page;
        page.OnInitDialog();
        // An empty shown means the combo has no current item, so currentText is empty.
        EXPECT_EQ(page.keyCombo(c.press)->currentText(), QString::fromUtf8(c.shown));
        page.SaveToImage();
        EXPECT_EQ(RadioImage[kPressAddr[std::size_t(c.press)]], c.stored);
        EXPECT_EQ(RadioImage[kPressAddr[std::size_t(pairedPress(c.press))]], c.partnerStored);
    }
}

// The company index is a number: 2 shows the P1 and P2 rows, nothing else does (bit 1 included),
// and no value changes the sixteen choices.
TEST_F(KeyPageZhTest, CompanyIndexTwoAloneShowsThePanelRows)
{
    struct Case
    {
        int company;
        bool panelRows;
    };
    // 3, 6 and -1 all have bit 1 set like 2, yet each must hide the rows. The index has to be
    // compared as a number.
    const Case cases[] = {{2, true}, {0, false}, {1, false}, {3, false}, {6, false}, {-1, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.company);
        g_nCompanyIndex = c.company;
        CKeyDlg page;
        page.OnInitDialog();
        for (int press = 0; press < CKeyDlg::kPresses; ++press) {
            const bool panel = press >= P1Short;
            EXPECT_EQ(page.keyCombo(press)->isHidden(), panel && !c.panelRows);
            EXPECT_EQ(page.keyLabel(press)->isHidden(), panel && !c.panelRows);
            QStringList items;
            for (int i = 0; i < page.keyCombo(press)->count(); ++i)
                items << page.keyCombo(press)->itemText(i);
            EXPECT_EQ(items, kChoices);
        }
    }
}

TEST_F(KeyPageZhTest, MonitorKeyIsPairedWhenTheUserChooses)
{
    g_nCompanyIndex = 2;
    CKeyDlg page;
    page.OnInitDialog();
    // Each key is exercised from both sides: first the short press picks and releases the monitor,
    // then the long press does.
    for (int shortPress : {Sk1Short, Sk2Short, P1Short, P2Short}) {
        SCOPED_TRACE(shortPress);
        const int longPress = pairedPress(shortPress);
        choose(page, shortPress, "监听键");
        EXPECT_EQ(page.keyCombo(longPress)->currentText(), "监听键");
        choose(page, shortPress, "扫描键");
        // Moving the short press off the monitor resets the long press to 无, so a pair never stays
        // half monitor.
        EXPECT_EQ(page.keyCombo(longPress)->currentText(), "无");
        choose(page, longPress, "监听键");
        EXPECT_EQ(page.keyCombo(shortPress)->currentText(), "监听键");
        choose(page, longPress, "声控");
        EXPECT_EQ(page.keyCombo(shortPress)->currentText(), "无");
    }
    // Sk1 ends with 无 on its short press, reset by the pairing, and 声控 on its long press, which
    // saves as code 16.
    page.SaveToImage();
    EXPECT_EQ(RadioImage[0x22C2], 0);
    EXPECT_EQ(RadioImage[0x22C3], 16);
}

// A reload never leaves the previous file's choice on a key whose code shows nothing.
TEST_F(KeyPageZhTest, ReloadClearsTheSelectionFirst)
{
    g_nCompanyIndex = 2;
    // Both presses start showing a choice, so a stale selection after the reload would be visible.
    RadioImage[0x22CA] = 12;   // P2 short "联系列表"
    RadioImage[0x22C2] = 15;
    CKeyDlg page;
    page.OnInitDialog();
    ASSERT_EQ(page.keyCombo(P2Short)->currentText(), "联系列表");
    // Code 30 has no name, and P2 short's default 29 has none either, so nothing can be shown.
    RadioImage[0x22CA] = 30;
    RadioImage[0x22C2] = 7;    // "呼叫记录", not offered
    // The reload must clear every combo before selecting, or 联系列表 from the first load would remain
    // on P2 short.
    page.LoadFromImage();
    EXPECT_EQ(page.keyCombo(P2Short)->currentIndex(), -1);
    EXPECT_EQ(page.keyCombo(Sk1Short)->currentIndex(), -1);
    page.SaveToImage();
    // An unselected combo saves its press's default: 29 for P2 short and 5 for Sk1 short.
    EXPECT_EQ(RadioImage[0x22CA], 29);
    EXPECT_EQ(RadioImage[0x22C2], 5);
}

// The pictures are the program's own, even where pictures lie in an IMG folder beside it; each
// key field shows its key's picture when it gets the focus.
TEST_F(KeyPageZhTest, PicturesAreBuiltIn)
{
    QTemporaryDir dir;
    // CompanyIndex=2 sits beside an IMG folder that holds a red SK1 picture. Reading the settings
    // must still leave g_strImageDir empty.
    ASSERT_TRUE(writeTestFile(dir.filePath("Program.ini"), "[Setup]\nCompanyIndex=2\n"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("IMG"));
    QImage red(40, 80, QImage::Format_RGB888);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath("IMG/SK1.bmp")));
    ReadProgramSettings(dir.path());
    EXPECT_TRUE(g_strImageDir.isEmpty());

    CKeyDlg page;
    page.OnInitDialog();
    page.resize(640, 480);
    page.show();
    EXPECT_EQ(page.shownPicture(), KeyPicture::Front);
    EXPECT_EQ(page.picture()->pixmap().toImage(), builtInKeyPicture(KeyPicture::Front).toImage());
    struct Case
    {
        int press;
        KeyPicture picture;
    };
    // Both presses of a key share one picture. Sk1Long comes last so it has to switch back from
    // P2's picture to Sk1.
    const Case cases[] = {{Sk1Short, KeyPicture::Sk1}, {Sk2Long, KeyPicture::Sk2}, {P1Long, KeyPicture::P1},
                          {P2Short, KeyPicture::P2},   {Sk1Long, KeyPicture::Sk1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.press);
        // The focus event is sent directly, so it arrives whether or not the window is active.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(page.keyCombo(c.press), &in);
        EXPECT_EQ(page.shownPicture(), c.picture);
        EXPECT_EQ(page.picture()->pixmap().toImage(), builtInKeyPicture(c.picture).toImage());
    }
}

} // namespace
