/*
 * Drives the key page through the image bytes it reads and writes. Each test sets RadioImage and
 * the company index, runs OnInitDialog or LoadFromImage, checks what the combos, labels,
 * long-press field or picture show, and then runs SaveToImage and checks the bytes written back.
 * Presses are indexed in the order of kPressAddr, and pairedPress gives the other press of the
 * same key. Picture tests also point g_strImageDir at a temporary folder.
 */
#include "settings/key/key_dlg.h"

#include "settings/basic/page_fixture.h"
#include "settings/key/key_pictures_ui.h"
#include "support/test_files.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <array>
#include <string>

namespace {

// The presses in the page's order and their bytes.
constexpr std::array<uint16_t, 8> kPressAddr{0x22C2, 0x22C3, 0x22C4, 0x22C5, 0x22C8, 0x22C9, 0x22CA, 0x22CB};
// These indexes serve kPressAddr, keyCombo and keyLabel alike; the panel presses start at P1Short,
// which the panel-row test uses as its boundary.
enum { Sk1Short, Sk1Long, Sk2Short, Sk2Long, P1Short, P1Long, P2Short, P2Long };

class KeyPageTest : public BasicPageTest
{
protected:
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the page's
    // handler as a user's pick would.
    void choose(CKeyDlg &page, int press, const QString &name)
    {
        QComboBox *combo = page.keyCombo(press);
        const int i = combo->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
};

// Each case starts from the default image and puts code on the tested press and partnerCode on its
// partner. Flashlight (30) stays only when bit 0 of the company is set: company 3 keeps it, and
// company 2 shows nothing and stores the key's default 5. A code the list lacks is kept only if it
// is that key's own default (6 on SK2).
TEST_F(KeyPageTest, ImageCodesAreShownAndStoredBack)
{
    struct Case
    {
        const char *what;
        int company;
        int press;
        uint8_t code;
        uint8_t partnerCode;   // the other press of the same key
        const char *shown;
        uint8_t stored;
        uint8_t partnerStored;
    };
    // For the Monitor rows, the short press decides. Monitor alone on SK1's long press, beside
    // Power (5), shows None and stores 0. Monitor on P1's short press turns its None long press
    // into Monitor.
    const Case cases[] = {
        {"offered", 3, Sk1Short, 15, 0, "Scan", 15, 0},
        {"flashlight without bit 0", 2, Sk1Short, 30, 0, "", 5, 0},
        {"flashlight with bit 0", 3, Sk1Short, 30, 0, "Flashlight", 30, 0},
        {"not offered, its default", 3, Sk2Short, 6, 0, "", 6, 0},
        {"not offered, another default", 3, Sk1Short, 6, 0, "", 5, 0},
        {"no name: the default's", 3, Sk1Short, 34, 0, "Power", 5, 0},
        {"no name, default not offered", 3, P2Short, 0xFF, 0, "", 29, 0},
        {"rewind kept on a hidden row", 0, P2Short, 29, 0, "", 29, 0},
        {"monitor alone on a long press", 3, Sk1Long, 3, 5, "None", 0, 5},
        {"monitor on both", 3, Sk2Long, 3, 3, "Monitor", 3, 3},
        {"monitor short forces the long press", 3, P1Long, 0, 3, "Monitor", 3, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_nCompanyIndex = c.company;
        // A fresh default image per case keeps one case's bytes out of the next.
        RadioImage = defaultImage();
        RadioImage[kPressAddr[std::size_t(c.press)]] = c.code;
        RadioImage[kPressAddr[std::size_t(pairedPress(c.press))]] = c.partnerCode;
        CKeyDlg page;
        page.OnInitDialog();
        EXPECT_EQ(page.keyCombo(c.press)->currentText(), QString::fromLatin1(c.shown));
        page.SaveToImage();
        EXPECT_EQ(RadioImage[kPressAddr[std::size_t(c.press)]], c.stored);
        EXPECT_EQ(RadioImage[kPressAddr[std::size_t(pairedPress(c.press))]], c.partnerStored);
    }
}

// A reload never writes the previous file's choice over a code the lists do not offer.
TEST_F(KeyPageTest, ReloadClearsTheSelectionFirst)
{
    RadioImage[0x22C2] = 15;   // "Scan"
    CKeyDlg page;
    page.OnInitDialog();
    ASSERT_EQ(page.keyCombo(Sk1Short)->currentText(), "Scan");
    RadioImage = defaultImage();
    RadioImage[0x22C2] = 7;    // "Call records", not offered
    page.LoadFromImage();
    // Index -1 means nothing is selected. Had Scan stayed selected from the first load, the store
    // would write 15 instead of the key's default 5.
    EXPECT_EQ(page.keyCombo(Sk1Short)->currentIndex(), -1);
    page.SaveToImage();
    EXPECT_EQ(RadioImage[0x22C2], 5) << "the key's default, not Scan";
}

// For every key, picking Monitor on either press copies it to the other, and picking something
// else while the other holds Monitor turns that one to None.
TEST_F(KeyPageTest, MonitorIsPairedWhenTheUserChooses)
{
    CKeyDlg page;
    page.OnInitDialog();
    for (int shortPress : {Sk1Short, Sk2Short, P1Short, P2Short}) {
        SCOPED_TRACE(shortPress);
        const int longPress = pairedPress(shortPress);
        choose(page, shortPress, "Monitor");
        EXPECT_EQ(page.keyCombo(longPress)->currentText(), "Monitor");
        choose(page, shortPress, "Scan");
        EXPECT_EQ(page.keyCombo(longPress)->currentText(), "None");
        choose(page, longPress, "Monitor");
        EXPECT_EQ(page.keyCombo(shortPress)->currentText(), "Monitor");
        choose(page, longPress, "Vox");
        EXPECT_EQ(page.keyCombo(shortPress)->currentText(), "None");
    }
}

// The byte holds tenths of a second. Typed text is limited on leaving to 0.5 to 2.5 with one
// decimal kept, so 1.25 shows 1.2 and stores 12. Steps wrap: 2.5 up gives 0.5. An erased 0xFF
// loads as 1.0 and stores 10.
TEST_F(KeyPageTest, LongPressTime)
{
    struct Case { const char *typed; int steps; const char *shown; uint8_t stored; };
    const Case cases[] = {
        {"3", 0, "2.5", 25}, {"0.2", 0, "0.5", 5}, {"1.25", 0, "1.2", 12}, {"2.5", 1, "0.5", 5}, {"0.5", -1, "2.5", 25},
        {"1.0", 1, "1.1", 11},
    };
    CKeyDlg page;
    page.OnInitDialog();
    QLineEdit *edit = page.longPressSpin()->edit();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        retype(edit, QString::fromLatin1(c.typed));
        // A step replaces the leave, so it starts from the text exactly as typed.
        if (c.steps != 0)
            page.longPressSpin()->stepBy(c.steps);
        else
            leave(edit);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
        page.SaveToImage();
        EXPECT_EQ(RadioImage[0x22B8], c.stored);
    }
    RadioImage[0x22B8] = 0xFF;
    page.LoadFromImage();
    EXPECT_EQ(edit->text(), "1.0");
    page.SaveToImage();
    EXPECT_EQ(RadioImage[0x22B8], 10);
}

// Company 0 hides the P1 and P2 combos and labels, and company 2 shows them, as
// keyPanelRowsOffered follows bit 1.
TEST_F(KeyPageTest, PanelRowsFollowFeatureBitOne)
{
    for (int company : {0, 2}) {
        SCOPED_TRACE(company);
        g_nCompanyIndex = company;
        CKeyDlg page;
        page.OnInitDialog();
        for (int press = 0; press < CKeyDlg::kPresses; ++press) {
            const bool panel = press >= P1Short;
            EXPECT_EQ(page.keyCombo(press)->isHidden(), panel && company == 0);
            EXPECT_EQ(page.keyLabel(press)->isHidden(), panel && company == 0);
        }
    }
}

// SK2.bmp is a readable 40x80 picture and P1.bmp holds text. The page must show the file for SK2
// and fall back to the built-in picture for P1 and for SK1, which has no file.
TEST_F(KeyPageTest, PicturesComeFromTheFolderOrAreBuiltIn)
{
    QTemporaryDir dir;
    QImage red(40, 80, QImage::Format_RGB888);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath("SK2.bmp")));
    ASSERT_TRUE(writeTestFile(dir.filePath("P1.bmp"), "not a picture"));
    g_strImageDir = dir.path() + '/';

    CKeyDlg page;
    page.OnInitDialog();
    page.resize(640, 480);
    page.show();
    EXPECT_EQ(page.shownPicture(), KeyPicture::Front);
    EXPECT_EQ(page.picture()->pixmap().size(), QSize(kKeyPictureWidth, kKeyPictureHeight));

    struct Case { int press; KeyPicture picture; QSize size; };
    const Case cases[] = {
        {Sk2Long, KeyPicture::Sk2, {40, 80}},
        {P1Short, KeyPicture::P1, {kKeyPictureWidth, kKeyPictureHeight}},   // unreadable: built in
        {Sk1Long, KeyPicture::Sk1, {kKeyPictureWidth, kKeyPictureHeight}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.press);
        // The focus event is sent directly, so it reaches the combo whether or not the window is
        // active.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(page.keyCombo(c.press), &in);
        EXPECT_EQ(page.shownPicture(), c.picture);
        EXPECT_EQ(page.picture()->pixmap().size(), c.size);
    }
    // The picture stays when the focus moves on to the long-press time.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(page.longPressSpin(), &in);
    EXPECT_EQ(page.shownPicture(), KeyPicture::Sk1);
}

// Each key's picture is compared with the front, and SK1 with SK2, so a key falling back to the
// front picture fails.
TEST(KeyPictures, BuiltInPicturesDifferByKey)
{
    const QImage front = builtInKeyPicture(KeyPicture::Front).toImage();
    EXPECT_EQ(front.size(), QSize(kKeyPictureWidth, kKeyPictureHeight));
    for (KeyPicture p : {KeyPicture::Sk1, KeyPicture::Sk2, KeyPicture::P1, KeyPicture::P2})
        EXPECT_NE(builtInKeyPicture(p).toImage(), front);
    EXPECT_NE(builtInKeyPicture(KeyPicture::Sk1).toImage(), builtInKeyPicture(KeyPicture::Sk2).toImage());
}

} // namespace
