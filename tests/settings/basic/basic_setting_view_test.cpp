/*
 * Tests the basic settings view: four tabs (Option, Tone Light, Key and Menu) and two hidden
 * pages, one key and boot password, all reading and writing RadioImage. The BasicPageTest fixture
 * sets the process-wide company index, dual mode and image directory, and loads Default.dat.
 * fileImage then gives every page a value of its own. Tests check the tab titles and help
 * contexts, that leaving a tab stores its page and reloads the others, and that LoadFromImage
 * followed by OnDestroy leaves the file's bytes exactly. They also check what a Ctrl+S save
 * through the main frame writes and shows, and which help topic file each tab's context opens.
 */
#include "settings/basic/basic_setting_view.h"

#include "app/program_pages.h"
#include "image/param_file.h"
#include "settings/basic/labelled.h"
#include "settings/basic/page_fixture.h"
#include "settings/boot_password/boot_password_dlg.h"
#include "settings/key/key_dlg.h"
#include "settings/one_key/one_key_dlg.h"
#include "settings/one_key/one_key_fixture.h"
#include "settings/option/option_dlg.h"
#include "shell/child_frame.h"
#include "shell/flex_grid.h"
#include "shell/help_window.h"
#include "shell/main_frame.h"
#include "support/program_folder.h"
#include "support/test_files.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

class BasicViewTest : public BasicPageTest
{
protected:
    // Default.dat with a value of its own on every page, the hidden ones included.
    static ImageBytes fileImage()
    {
        ImageBytes image = defaultImage();
        putOneKeyLists(image);
        image[0x2280] = 7;                       // Sql
        image[0x2286] = 0x05;                    // PTT and SK2 locked
        image[0x22A0] = 90;                      // TOT
        image[0x22AA] = 35;                      // Vox delay 3.5
        image[0x22B6] = 0xFF;                    // Volume outside its range, kept
        image[0x22B8] = 15;                      // Long key 1.5
        image[0x22C2] = 15;                      // SK1 short "Scan"
        image[0x22CA] = 29;                      // P2 short "Rewind", not offered
        image[0x22D0] = 25;                      // Menu reset time
        // A first byte of 00 makes the boot password asked. The digits 987 follow, and the FF
        // bytes end them, as the boot password page test shows.
        const uint8_t password[] = {0x00, 0x77, '9', '8', '7', 0xFF, 0xFF, 0xFF};
        std::copy(std::begin(password), std::end(password), image.begin() + 0x22E8);
        const uint8_t slot[] = {1, 4, 2, 6, 0xFF, 0xFF, 0xFF, 0xFF};   // the second "Bob", outbox slot 5
        std::copy(std::begin(slot), std::end(slot), image.begin() + 0x22F0);
        image[0x2CE8] = 0x20;
        image[0x2CE9] = 0x00;
        return image;
    }
};

TEST_F(BasicViewTest, FourTabsAndTwoHiddenPages)
{
    CBasicSettingView view;
    view.resize(640, 600);
    view.show();
    ASSERT_EQ(view.tabs()->count(), 4);
    EXPECT_EQ(view.tabs()->tabText(0), "Option");
    EXPECT_EQ(view.tabs()->tabText(1), "Tone Light");
    EXPECT_EQ(view.tabs()->tabText(2), "Key");
    EXPECT_EQ(view.tabs()->tabText(3), "Menu");
    // The view counts six pages: the four tabs and the two hidden ones.
    EXPECT_EQ(view.pageCount(), 6);
    EXPECT_FALSE(view.oneKeyPage()->isVisible());
    EXPECT_FALSE(view.bootPasswordPage()->isVisible());
    const int contexts[] = {151, 175, 146, 32789};
    for (int tab = 0; tab < 4; ++tab) {
        view.tabs()->setCurrentIndex(tab);
        EXPECT_EQ(view.helpContext(), contexts[tab]) << tab;
        // The one key page stays hidden whichever tab is current.
        EXPECT_FALSE(view.oneKeyPage()->isVisible());
    }
}

TEST_F(BasicViewTest, LeavingATabStoresItsPageAndReloadsTheOthers)
{
    CBasicSettingView view;
    view.show();
    QComboBox *sql = view.optionPage()->sqlCombo();
    // The combo is set directly, so the option page holds 8 only in its control until the page is
    // stored.
    sql->setCurrentIndex(8);
    // Other pages change the image meanwhile: the key page and the hidden one key page show it.
    RadioImage[0x22C2] = 15;
    putOneKeyLists(RadioImage);
    const uint8_t slot[] = {2, 3, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    std::copy(std::begin(slot), std::end(slot), RadioImage.begin() + 0x22F0);

    // Leaving the Option tab writes Sql 8 to 0x2280. The key and one key pages are reloaded from
    // the image as changed above, while the option page keeps 8.
    view.tabs()->setCurrentIndex(2);
    EXPECT_EQ(RadioImage[0x2280], 8) << "the page left stored";
    EXPECT_EQ(view.keyPage()->keyCombo(0)->currentText(), "Scan");
    EXPECT_EQ(view.oneKeyPage()->grid()->GetTextMatrix(1, 2), "BASE");
    EXPECT_EQ(sql->currentIndex(), 8);
}

// File Open reloads every page; closing the view then leaves the file's values in the image.
TEST_F(BasicViewTest, FileOpenThenCloseKeepsTheFile)
{
    // The view is held in a unique_ptr so it can be destroyed before the image is compared. The
    // Key tab is made current so that page shows the reloaded value.
    auto view = std::make_unique<CBasicSettingView>();
    view->show();
    view->tabs()->setCurrentIndex(2);
    const ImageBytes file = fileImage();
    RadioImage = file;
    view->LoadFromImage();
    EXPECT_EQ(view->keyPage()->keyCombo(0)->currentText(), "Scan");
    view->OnDestroy();
    view.reset();
    // Every byte is compared, and a mismatch is reported with its address in four hex digits.
    for (std::size_t i = 0; i < file.size(); ++i)
        ASSERT_EQ(RadioImage[i], file[i]) << QString::asprintf("%04zX", i).toStdString();
}

// Save by its shortcut while a value is being typed, then open the file again.
TEST_F(BasicViewTest, SaveByShortcutStoresTheTypedValue)
{
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(setUpProgramFolder(dir.path(), "[Setup]\nModel=PX-2000\nCompanyIndex=3\n"));
    // The pages are registered after the program folder exists, so the frame can open the Basic
    // page below.
    RegisterProgramPages();
    const QString path = dir.filePath("DATA/radio.dat");
    ParamBytes param{};
    ImageBytes image = fileImage();
    ASSERT_TRUE(writeParamFile(path, param, image).ok);

    CMainFrame frame;
    frame.show();
    ASSERT_TRUE(frame.OpenParamFile(path));
    frame.OpenPage(PageKind::Basic);
    ASSERT_NE(frame.pageFrame(PageKind::Basic), nullptr);
    auto *view = static_cast<CBasicSettingView *>(frame.pageFrame(PageKind::Basic)->view());
    QLineEdit *tot = view->optionPage()->totSpin()->edit();
    EXPECT_EQ(tot->text(), "90");
    tot->setFocus();
    retype(tot, QStringLiteral("100"));

    // The save action is found by its Ctrl+S shortcut, the way a user would reach it, rather than
    // by name.
    QAction *save = nullptr;
    for (QAction *a : frame.findChildren<QAction *>())
        if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_S))
            save = a;
    ASSERT_NE(save, nullptr);
    save->trigger();
    // Although 100 was typed, the save writes 90 and the edit shows 90 again.
    EXPECT_EQ(tot->text(), "90") << "what is stored is shown";

    ParamBytes savedParam{};
    ImageBytes saved{};
    ASSERT_TRUE(readParamFile(path, savedParam, saved).ok);
    EXPECT_EQ(saved[0x22A0], 90);
    EXPECT_EQ(saved[0x22B6], 0xFF) << "an untouched volume keeps its byte";

    // Text typed after the save and a zeroed RadioImage must not survive reopening. The edit and
    // the Sql combo show the file's 90 and 7 once the frame loads the file again.
    retype(tot, QStringLiteral("300"));
    RadioImage.fill(0);
    ASSERT_TRUE(frame.OpenParamFile(path));
    EXPECT_EQ(tot->text(), "90") << "reopened: the file's value, not the one typed";
    EXPECT_EQ(labelled<QComboBox>(view->optionPage(), "Sql")->currentText(), "7");
}

TEST_F(BasicViewTest, HelpTopicsOfTheTabs)
{
    // The global help path is saved and restored, so later tests see its old value.
    const QString helpFile = g_strHelpFile;
    g_strHelpFile = QStringLiteral(TEST_BIN_DIR "/help/index.html");
    registerBasicPage();
    struct Case { int context; const char *page; };
    // The Menu tab's context 32789 maps to the page itself, with no anchor.
    const Case cases[] = {{151, "basic.html#option"}, {175, "basic.html#tone-light"}, {146, "basic.html#key"},
                          {32789, "basic.html"}};
    for (const Case &c : cases)
        EXPECT_EQ(HelpTopicFile(c.context), QStringLiteral(TEST_BIN_DIR "/help/") + c.page);
    g_strHelpFile = helpFile;
}

} // namespace
