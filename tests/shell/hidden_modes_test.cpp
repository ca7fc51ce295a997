/*
 * Tests the hidden Ctrl+F11 and Ctrl+F12 commands of the main frame. Each asks for a code and then
 * for a mode: profession mode withdraws the VFO page, and single mode erases all band entries of
 * the image but one. The choice is stored scrambled in the Setup section of Program.ini. The
 * fixture builds a frame over a temporary settings folder and fires the commands through their
 * shortcuts with scripted dialog answers. eraseBandsForSingleMode is also checked on its own
 * against a table of band flags.
 */
#include "app/app_globals.h"
#include "app/hidden_modes.h"
#include "image/band_table.h"
#include "image/encodings.h"
#include "image/image_blocks.h"
#include "shell/main_frame.h"
#include "shell/message_box.h"
#include "shell/mode_dlg.h"
#include "shell/password_dlg.h"
#include "support/modal_answers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <deque>
#include <functional>
#include <memory>

namespace {

// Each test gets its own temporary folder and frame, so settings written by one test never reach
// another.
class HiddenModesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A minimal Setup section and a fresh Default.dat are put in the folder before
        // ReadProgramSettings reads it.
        QFile f(m_dir.filePath("Program.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Setup]\nModel=PX\nKey=1234\n");
        f.close();
        ASSERT_TRUE(QFile::copy(TEST_BIN_DIR "/Default.dat", m_dir.filePath("Default.dat")));
        ReadProgramSettings(m_dir.path());
        // The band table is reset before the frame exists, so the flags the frame starts with come
        // from this test's image and not from an earlier test.
        resetBandTable();
        m_frame = std::make_unique<CMainFrame>();
        m_frame->PruneEditMenu();
        m_frame->show();
        QApplication::setActiveWindow(m_frame.get());
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The frame goes first, then the global mode flags and band table, which outlive any
        // frame, are put back for the next test.
        m_frame.reset();
        setMessageResponder(nullptr);
        g_bProfessionMode = 0;
        g_bDualMode = 0;
        resetBandTable();
    }

    // Runs the command bound to a hidden key, answering its dialogs.
    void runKey(int key, std::deque<std::function<void(QWidget *)>> answers)
    {
        // The queued answers handle the dialogs the command opens, one after another.
        ModalAnswers modal(std::move(answers));
        // Every shortcut bound to Ctrl plus the key is fired by emitting activated directly, with
        // no key event sent.
        for (QShortcut *s : m_frame->findChildren<QShortcut *>())
            if (s->key() == QKeySequence(Qt::CTRL | key))
                emit s->activated();
        // The script of answers and the dialogs the command actually showed have to line up for
        // this to hold.
        EXPECT_TRUE(modal.done());
    }

    // The VFO page counts as offered only when it is the last child of the tree root and also the
    // last Edit menu action; the two places must agree.
    bool vfoOffered() const
    {
        QTreeWidgetItem *root = m_frame->tree()->topLevelItem(0);
        const bool inTree = root->child(root->childCount() - 1)->text(0) == QStringLiteral("VFO");
        const bool inMenu = m_frame->editMenu()->actions().last()->text() == QStringLiteral("VFO");
        EXPECT_EQ(inTree, inMenu);
        return inTree && inMenu;
    }

    // Reads from the in-memory g_IniFile with an empty default, so a key never written comes back
    // empty.
    QString setting(const char *key) const { return g_IniFile.GetString(QStringLiteral("Setup"), QString::fromLatin1(key), {}); }

    QTemporaryDir m_dir;
    std::unique_ptr<CMainFrame> m_frame;
};

} // namespace

// The VFO page leaves the tree and the Edit menu in profession mode and comes back at their end;
// only the right code (in any letter case) opens the mode dialog.
TEST_F(HiddenModesTest, ProfessionModeWithdrawsTheVfoPage)
{
    ASSERT_TRUE(vfoOffered());
    // A wrong code stops the command before the mode dialog: the mode stays 0 and no Profession
    // entry is written.
    runKey(Qt::Key_F11, {typeCode("KRW562")});
    EXPECT_EQ(g_bProfessionMode, 0);
    EXPECT_TRUE(setting("Profession").isEmpty());

    // The right code typed in lower case is accepted, and mode 1 turns profession mode on.
    runKey(Qt::Key_F11, {typeCode("krw561"), chooseMode(1)});
    EXPECT_EQ(g_bProfessionMode, 1);
    EXPECT_FALSE(vfoOffered());
    // The stored value only matches once unscrambled with g_wIniKey.
    EXPECT_EQ(UnscrambleIniValue(setting("Profession"), g_wIniKey), kProfessionCode);

    runKey(Qt::Key_F11, {typeCode("KRW561"), chooseMode(0)});
    EXPECT_EQ(g_bProfessionMode, 0);
    EXPECT_TRUE(vfoOffered());
    EXPECT_EQ(UnscrambleIniValue(setting("Profession"), g_wIniKey), kAmateurCode);
}

// Which band single mode keeps is decided by the image's band entries, not by the flags the table
// had before: with band 2 alone configured, band 2 stays, and the table and the status pane follow.
TEST_F(HiddenModesTest, SingleModeKeepsTheBandTheImageConfigures)
{
    // Bands 0 and 1 are blanked to 0x00, and band 2 gets limits 40000000 and 47000000, which the
    // status pane later shows as 400-470MHz.
    fillField(RadioImage, bandlimits::entry(0), 0x00);
    fillField(RadioImage, bandlimits::entry(1), 0x00);
    EncodeBcdFrequency(RadioImage, bandlimits::rxLow(2), 40000000);
    EncodeBcdFrequency(RadioImage, bandlimits::rxHigh(2), 47000000);
    ASSERT_TRUE(g_bBandValid[0]);   // the start-up flags
    // A copy taken now lets the test show that band 2's entry is left byte for byte as it was.
    const ImageBytes before = RadioImage;

    runKey(Qt::Key_F12, {typeCode("MDJ305"), chooseMode(0)});
    EXPECT_EQ(g_bDualMode, 0);
    // The key name "Daul" is used as the frame writes it.
    EXPECT_EQ(UnscrambleIniValue(setting("Daul"), g_wIniKey), kSingleCode);
    // Each of the two bands that go is 16 bytes of 0xFF afterwards.
    for (int b : {0, 1})
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(RadioImage[bandlimits::entry(b).addr + i], 0xFF);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(RadioImage[bandlimits::entry(2).addr + i], before[bandlimits::entry(2).addr + i]);
    // The table is rebuilt from the image after erasing: band 2 keeps its low limit, while band 0
    // ends up with 0 and invalid.
    EXPECT_EQ(g_nBandLow[2], 40000000);
    EXPECT_EQ(g_nBandLow[0], 0);
    EXPECT_FALSE(g_bBandValid[0]);
    EXPECT_TRUE(g_bBandValid[2]);
    bool paneShowsBand2 = false;
    for (QLabel *pane : m_frame->statusBar()->findChildren<QLabel *>())
        paneShowsBand2 = paneShowsBand2 || pane->text() == QStringLiteral("400-470MHz");
    EXPECT_TRUE(paneShowsBand2);

    // Dual erases nothing.
    const ImageBytes single = RadioImage;
    // Switching to dual mode leaves the image exactly as single mode left it.
    runKey(Qt::Key_F12, {typeCode("mdj305"), chooseMode(1)});
    EXPECT_EQ(g_bDualMode, 1);
    EXPECT_EQ(RadioImage, single);
}

// A settings file that cannot be written is reported; the mode holds for this run.
TEST_F(HiddenModesTest, UnwritableSettingsFileIsReported)
{
    QStringList messages;
    // Each message text is collected and answered with Ok, so no box waits for input.
    setMessageResponder([&](const QString &, const QString &text, QMessageBox::StandardButtons) {
        messages << text;
        return QMessageBox::Ok;
    });
    // The folder in this path does not exist, so writing the settings file fails.
    g_IniFile.SetPath(m_dir.filePath("missing-folder/Program.ini"));
    runKey(Qt::Key_F12, {typeCode("MDJ305"), chooseMode(1)});
    EXPECT_EQ(g_bDualMode, 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("could not be written")));
    // The report must not show the code, in any letter case.
    EXPECT_FALSE(messages[0].contains(QStringLiteral("MDJ305"), Qt::CaseInsensitive));
}

// The table shows which band survives: band 2 when it is valid, otherwise band 0 when valid. With
// neither valid, band 1 alone does not count: nothing is erased and the call returns false.
TEST(HiddenModeRules, SingleModeErasesAllButOneBand)
{
    struct Case { bool valid[3]; int kept; };
    constexpr Case cases[] = {
        {{true, true, true}, 2}, {{true, true, false}, 0}, {{false, false, true}, 2},
        {{false, true, false}, -1}, {{false, false, false}, -1}, {{true, false, false}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.valid[0] << c.valid[1] << c.valid[2]);
        ImageBytes image;
        // 0x11 differs from the 0xFF written on erase, so every byte shows whether it was touched.
        image.fill(0x11);
        BandTable bands;
        std::copy(std::begin(c.valid), std::end(c.valid), bands.valid);
        EXPECT_EQ(eraseBandsForSingleMode(image, bands), c.kept >= 0);
        for (int b = 0; b < 3; ++b) {
            const bool erased = c.kept >= 0 && b != c.kept;
            // The first and last byte of each 16-byte entry are checked.
            EXPECT_EQ(image[bandlimits::entry(b).addr], erased ? 0xFF : 0x11) << b;
            EXPECT_EQ(image[bandlimits::entry(b).addr + 15], erased ? 0xFF : 0x11) << b;
        }
        // The byte right after band 2's entry keeps 0x11: erasing stays within the 16 bytes of an
        // entry.
        EXPECT_EQ(image[bandlimits::entry(2).addr + 16], 0x11);
    }
}
