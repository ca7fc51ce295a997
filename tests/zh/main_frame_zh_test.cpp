/*
 * Tests the Chinese build's main window. start writes a Program.ini into a temporary folder and
 * copies Default.dat beside it. It then reads the settings, creates the program folders and builds
 * and shows a CMainFrame, so each test supplies its ini first. TearDown clears the message
 * responder, the transfer hook and the TwoTone page factory, because all three are global and
 * would carry into later tests. The helpers collect tree labels and menu texts in order, skipping
 * separators, so whole lists can be compared. Dialogs and transfers are intercepted through
 * setMessageResponder and shellHooks().runTransfer.
 */
#include "app/app_globals.h"
#include "image/image_blocks.h"
#include "image/param_file.h"
#include "image/validation.h"
#include "shell/base_form_view.h"
#include "shell/main_frame.h"
#include "shell/message_box.h"
#include "support/test_files.h"
#include "variants/variant.h"
#include "zh_translation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>

#include <memory>

namespace {

// Empty load and save, registered for TwoTone, so opening that page runs no real page code.
class PlainView : public CBaseFormView
{
public:
    void LoadFromImage() override {}
    void SaveToImage() override {}
};

// Tree labels in order for a setup that offers GPS. Tests remove GPS where it isn't offered.
const QStringList kTree = {"对讲机信息", "基本设置", "扫描信息", "DPMR参数", "信道设置", "DTMF", "两音", "五音", "GPS",
                           "报警", "频率模式"};
// Same as kTree, but headed by 频段范围, which the tree lacks.
const QStringList kEditMenu = {"频段范围", "对讲机信息", "基本设置", "扫描信息", "DPMR参数", "信道设置", "DTMF", "两音",
                               "五音", "GPS", "报警", "频率模式"};

class MainFrameZhTest : public ::testing::Test
{
protected:
    // Every test depends on the translation. A missing one fails here instead of as wrong labels.
    void SetUp() override { ASSERT_TRUE(m_zh.loaded()); }

    void start(const QByteArray &ini)
    {
        ASSERT_TRUE(writeTestFile(m_dir.filePath("Program.ini"), ini));
        // QFile::copy won't overwrite an existing file, and start can run several times in one
        // test.
        QFile::remove(m_dir.filePath("Default.dat"));
        ASSERT_TRUE(QFile::copy(TEST_BIN_DIR "/Default.dat", m_dir.filePath("Default.dat")));
        ReadProgramSettings(m_dir.path());
        CreateProgramFolders(variant().usesImageDir());
        RegisterPageView(PageKind::TwoTone, [] { return new PlainView; });
        // Zeroed so bytes from earlier tests can't show through.
        RadioImage.fill(0);
        m_frame = std::make_unique<CMainFrame>();
        m_frame->PruneEditMenu();
        m_frame->show();
        // Lets queued events run, so the tree and menus are in place before they are inspected.
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // The frame goes first, then the global hooks and the page factory it was built with.
        m_frame.reset();
        setMessageResponder(nullptr);
        shellHooks().runTransfer = nullptr;
        RegisterPageView(PageKind::TwoTone, nullptr);
    }

    QTreeWidgetItem *root() const { return m_frame->tree()->topLevelItem(0); }

    QStringList treeLabels() const
    {
        QStringList labels;
        for (int i = 0; i < root()->childCount(); ++i)
            labels << root()->child(i)->text(0);
        return labels;
    }

    QStringList texts(const QMenu *menu) const
    {
        QStringList items;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                items << a->text();
        return items;
    }

    QMenu *menu(const QString &title) const
    {
        for (QAction *a : m_frame->menuBar()->actions())
            if (a->text() == title)
                return a->menu();
        return nullptr;
    }

    ZhTranslation m_zh;
    QTemporaryDir m_dir;
    std::unique_ptr<CMainFrame> m_frame;
};

} // namespace

// The Chinese build offers GPS for CompanyIndex 2 alone: the number, not its bit 2.
TEST_F(MainFrameZhTest, GpsOfferedOnlyForCompanyIndexTwo)
{
    struct Case { const char *companyIndex; bool gps; };
    // 4 has bit 2 set and 6 has bits 1 and 2 set, yet neither gets GPS. Neither do -1 or an empty
    // value.
    const Case cases[] = {{"2", true}, {"6", false}, {"4", false}, {"-1", false}, {"", false}, {"3", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.companyIndex);
        // The previous case's frame is dropped before start builds the next one.
        m_frame.reset();
        start(QByteArray("[Setup]\nModel=PX\nCompanyIndex=") + c.companyIndex + "\n");
        QStringList tree = kTree;
        QStringList edit = kEditMenu;
        if (!c.gps) {
            tree.removeAll("GPS");
            edit.removeAll("GPS");
        }
        EXPECT_EQ(treeLabels(), tree);
        EXPECT_EQ(texts(m_frame->editMenu()), edit);
    }
    // No folder for key pictures: the Chinese build draws its own.
    EXPECT_TRUE(QFileInfo(m_dir.filePath("DATA")).isDir());
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("IMG")));
}

TEST_F(MainFrameZhTest, TreeClickComparesTheLabelExactly)
{
    start("[Setup]\nModel=PX\n");
    QTreeWidgetItem *twoTone = nullptr;
    for (int i = 0; i < root()->childCount(); ++i)
        if (root()->child(i)->text(0) == QStringLiteral("两音"))
            twoTone = root()->child(i);
    ASSERT_NE(twoTone, nullptr);
    // A sibling whose label shares the first character with 两音 but differs in the second. Clicking
    // it must open no page.
    auto *nearly = new QTreeWidgetItem(root(), QStringList(QStringLiteral("两个")));
    emit m_frame->tree()->itemClicked(nearly, 0);
    EXPECT_EQ(m_frame->pageFrame(PageKind::TwoTone), nullptr);
    emit m_frame->tree()->itemClicked(twoTone, 0);
    EXPECT_NE(m_frame->pageFrame(PageKind::TwoTone), nullptr);
}

TEST_F(MainFrameZhTest, ProgramMenuOffersAdjustAfterReadAndWrite)
{
    start("[Setup]\nModel=PX\n");
    // The menu is found by its full title, including the &P accelerator.
    QMenu *program = menu(QStringLiteral("编程(&P)"));
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(texts(program), (QStringList{"读数据", "写数据", "参数调节"}));
    EXPECT_FALSE(texts(m_frame->editMenu()).contains(QStringLiteral("参数调节")));
}

// The adjustment program beside the executable runs by its absolute path, through no shell (a
// folder with a blank stays one path) and with no arguments; a missing one reports nothing.
TEST_F(MainFrameZhTest, AdjustStartsTheProgramBesideTheExecutable)
{
    start("[Setup]\nModel=PX\n");
    int messages = 0;
    setMessageResponder([&](const QString &, const QString &, QMessageBox::StandardButtons) {
        ++messages;
        return QMessageBox::Ok;
    });
    // A folder name containing a blank, so the program path must stay one piece.
    const QString appDir = m_dir.filePath("app dir") + u'/';
    ASSERT_TRUE(QDir().mkpath(appDir + "Adjust"));
    g_strAppDir = appDir;
    // Adjust/Program.exe doesn't exist yet. The call must do nothing and raise no message.
    m_frame->OnAdjust();
    EXPECT_EQ(messages, 0);

    const QString program = appDir + "Adjust/Program.exe";
    // A shell script under the .exe name writes its $0 and its argument count beside itself. The
    // expected content is the absolute path and 0.
    ASSERT_TRUE(writeTestFile(program, "#!/bin/sh\nprintf '%s\\n%s\\n' \"$0\" \"$#\" > \"${0%/*}/ran.txt\"\n"));
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_frame->OnAdjust();
    const QString ran = appDir + "Adjust/ran.txt";
    QElapsedTimer wait;
    wait.start();
    // Polls for up to five seconds for the started program to write its file, then waits 50 ms
    // more so the file is complete when read.
    while (!QFileInfo::exists(ran) && wait.elapsed() < 5000)
        QThread::msleep(20);
    QThread::msleep(50);
    EXPECT_EQ(QString::fromUtf8(readTestFile(ran)), program + "\n0\n");
    EXPECT_EQ(messages, 0);
}

TEST_F(MainFrameZhTest, NewAsksUnderTheEnglishCaptionAndKeepsNoDefaultCopy)
{
    start("[Setup]\nModel=PX\n");
    ImageBytes sentinel;
    sentinel.fill(0x5A);
    // A sentinel in DefaultImage shows whether New writes a copy there.
    DefaultImage = sentinel;
    QMessageBox::StandardButton answer = QMessageBox::No;
    QString asked;
    QMessageBox::StandardButtons offered;
    setMessageResponder([&](const QString &caption, const QString &text, QMessageBox::StandardButtons buttons) {
        asked = caption + "|" + text;
        offered = buttons;
        return answer;
    });
    // One changed byte, so a refused New visibly leaves the edited image alone.
    RadioImage[0x300] ^= 0xFF;
    const ImageBytes edited = RadioImage;
    m_frame->OnFileNew();
    EXPECT_EQ(asked, QStringLiteral("Warning|将清除所有数据，\n是否继续？"));
    EXPECT_EQ(offered, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(RadioImage, edited);

    answer = QMessageBox::Yes;
    m_frame->OnFileNew();
    ImageBytes defaults;
    ParamBytes param;
    ASSERT_TRUE(loadDefaultFile(m_dir.filePath("Default.dat"), param, defaults, nullptr));
    // The expected image is built the same way New builds it: Default.dat with the ini's model
    // name PX stored in it.
    StoreModelName(defaults, QStringLiteral("PX"));
    EXPECT_EQ(RadioImage, defaults);
    EXPECT_EQ(DefaultImage, sentinel) << "the Chinese build keeps no default copy";
    // Restored so the sentinel doesn't reach later tests.
    DefaultImage.fill(0);
}

// The Chinese build validates nothing: a file is loaded as it is, bytes the validation would
// replace included.
TEST_F(MainFrameZhTest, OpenTakesTheFileAsItIs)
{
    start("[Setup]\nModel=PX\n");
    ImageBytes defaults;
    ParamBytes param;
    ASSERT_TRUE(loadDefaultFile(m_dir.filePath("Default.dat"), param, defaults, nullptr));
    ImageBytes odd = defaults;
    // Every third byte from 0x2200 up to 0x45FF becomes 0x99.
    for (size_t a = 0x2200; a < 0x4600; a += 3)
        odd[a] = 0x99;
    ImageBytes validated = odd;
    ValidateImage(validated, defaults);
    ASSERT_NE(validated, odd) << "the file holds values the English build would replace";
    const QString path = m_dir.filePath("DATA/odd.dat");
    ASSERT_TRUE(writeParamFile(path, param, odd).ok);

    ASSERT_TRUE(m_frame->OpenParamFile(path));
    EXPECT_EQ(RadioImage, odd);
}

TEST_F(MainFrameZhTest, TransferDialogCaptions)
{
    start("[Setup]\nModel=PX\n");
    QStringList captions;
    // Records the direction and the caption instead of running a transfer.
    shellHooks().runTransfer = [&](QWidget *, bool read, const QString &caption) {
        captions << QString(read ? "R:" : "W:") + caption;
        return false;
    };
    m_frame->OnRead();
    m_frame->OnWrite();
    EXPECT_EQ(captions, (QStringList{"R:读数据", "W:写数据"}));
}

// The model name fills the 16-byte model field at the head of the identity block and the radio
// alias, in GBK, and nothing else.
TEST(StoreModelNameZh, FillsTheSixteenByteModelAndTheAlias)
{
    using Bytes = std::vector<uint8_t>;
    struct Case { QString name; Bytes field; };
    const Bytes ff(16, 0xFF);
    // Pads to 16 bytes with 0xFF, the fill for unused name bytes.
    auto padded = [](Bytes b) {
        b.resize(16, 0xFF);
        return b;
    };
    // ABCDEFGHIJKLMNOPQRST keeps its first 16 bytes. 对讲机A is three two-byte GBK characters plus A,
    // seven bytes, then 0xFF padding. In ABCDEFGHIJKLMNO频 the 15 letters leave one byte, too few
    // for 频, so 频 is dropped and that byte stays 0xFF.
    const Case cases[] = {
        {QStringLiteral("PX-2000"), padded({'P', 'X', '-', '2', '0', '0', '0'})},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRST"), Bytes{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P'}},
        {QString(), ff},
        {QStringLiteral("对讲机A"), padded({0xB6, 0xD4, 0xBD, 0xB2, 0xBB, 0xFA, 'A'})},
        // A double-byte character is never cut in half.
        {QStringLiteral("ABCDEFGHIJKLMNO频"), padded({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O'})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ImageBytes image;
        // A varying pattern, so a stray write of almost any value outside the fields changes some
        // byte.
        for (size_t a = 0; a < image.size(); ++a)
            image[a] = uint8_t(a * 13);
        const ImageBytes before = image;
        StoreModelName(image, c.name);
        EXPECT_EQ(Bytes(image.begin() + 0x7F00, image.begin() + 0x7F10), c.field);
        EXPECT_EQ(Bytes(image.begin() + 0x23B8, image.begin() + 0x23C8), c.field);
        for (size_t a = 0; a < image.size(); ++a) {
            // The model field is 0x7F00-0x7F0F and the alias is 0x23B8-0x23C7. Any other changed
            // byte fails the case.
            const bool field = (a >= 0x7F00 && a < 0x7F10) || (a >= 0x23B8 && a < 0x23C8);
            if (!field && image[a] != before[a]) {
                ADD_FAILURE() << "byte 0x" << std::hex << a;
                break;
            }
        }
    }
}
