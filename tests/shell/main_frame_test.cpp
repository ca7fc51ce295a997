/*
 * Tests how CMainFrame keeps its pages and the shared RadioImage in step. Pages load from the
 * image when shown and store into it when left. The frame must store the front page before
 * anything reads the image, and reload pages after anything writes it. TestView ties one image
 * byte to a line edit and counts its loads and stores. The fixture's start writes a Program.ini,
 * prepares Default.dat, registers TestView for Scan and Basic, and builds the frame. Other tests
 * cover file commands, radio transfers through shellHooks, menus, the status bar, the page tree
 * and F1 help.
 */
#include "app/app_globals.h"
#include "image/image_blocks.h"
#include "image/param_file.h"
#include "shell/base_form_view.h"
#include "shell/child_frame.h"
#include "shell/help_window.h"
#include "shell/main_frame.h"
#include "shell/message_box.h"
#include "shell/port_setting_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

// A page that edits one byte of the image and counts its loads and stores.
class TestView : public CBaseFormView
{
public:
    // The view edits the single image byte at addr and adds itself to views() for as long as it
    // lives.
    explicit TestView(int addr) : m_addr(addr), m_edit(new QLineEdit(this))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(m_edit);
        views().push_back(this);
    }
    // Removing itself here keeps views() free of dangling pointers once a frame is closed.
    ~TestView() override { std::erase(views(), this); }

    void LoadFromImage() override
    {
        ++loads;
        // The byte is shown as a decimal number.
        m_edit->setText(QString::number(RadioImage[m_addr]));
    }
    void SaveToImage() override
    {
        ++stores;
        // The text becomes an int and is cut to 8 bits: 300 is stored as 44, and text that is not
        // a number is stored as 0.
        RadioImage[m_addr] = uint8_t(m_edit->text().toInt());
    }
    void setValue(int v) { m_edit->setText(QString::number(v)); }
    int shown() const { return m_edit->text().toInt(); }

    // A function-local static is shared by all TestView instances and is built on first use.
    static std::vector<TestView *> &views()
    {
        static std::vector<TestView *> v;
        return v;
    }

    int loads = 0;
    int stores = 0;
    // Counts F1 presses that reach the view; keyPressEvent never calls the base class, so the view
    // swallows every key it gets.
    int helpKeys = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_F1)
            ++helpKeys;
    }

private:
    int m_addr;
    QLineEdit *m_edit;
};

// Scan and Basic edit different bytes, so the test can tell which page stored what.
constexpr int kScanByte = 0x10;
constexpr int kBasicByte = 0x11;

class MainFrameTest : public ::testing::Test
{
protected:
    // Builds a fresh frame from the given ini text, with or without a Default.dat next to it.
    // m_frame must already be reset when start is called again.
    void start(const QByteArray &ini, bool withDefault = true)
    {
        QFile f(m_dir.filePath("Program.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ini);
        f.close();
        // The old copy is removed first because QFile::copy does not overwrite, and because a run
        // without a default file must find none.
        QFile::remove(m_dir.filePath("Default.dat"));
        if (withDefault) {
            ASSERT_TRUE(QFile::copy(TEST_BIN_DIR "/Default.dat", m_dir.filePath("Default.dat")));
        }
        ReadProgramSettings(m_dir.path());
        CreateProgramFolders(true);
        // The factories are registered before the frame is built, so Scan and Basic pages open as
        // TestView.
        RegisterPageView(PageKind::Scan, [] { return new TestView(kScanByte); });
        RegisterPageView(PageKind::Basic, [] { return new TestView(kBasicByte); });
        // Zeroing the image first means any value seen afterwards was put there by the frame.
        RadioImage.fill(0);
        m_frame = std::make_unique<CMainFrame>();
        m_frame->PruneEditMenu();
        m_frame->show();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // The frame and its pages go before the factories are unregistered and the message
        // responder is cleared.
        m_frame.reset();
        setMessageResponder(nullptr);
        RegisterPageView(PageKind::Scan, nullptr);
        RegisterPageView(PageKind::Basic, nullptr);
    }

    // static_cast is sound only for kinds whose factory makes a TestView; pageFrame returning null
    // gives null.
    TestView *view(PageKind kind) const
    {
        CMyChildFrame *f = m_frame->pageFrame(kind);
        return f ? static_cast<TestView *>(f->view()) : nullptr;
    }

    QStringList treeLabels() const
    {
        QStringList labels;
        QTreeWidgetItem *root = m_frame->tree()->topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i)
            labels << root->child(i)->text(0);
        return labels;
    }

    QStringList editItems() const
    {
        QStringList items;
        for (QAction *a : m_frame->editMenu()->actions())
            items << a->text();
        return items;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CMainFrame> m_frame;
};

} // namespace

TEST_F(MainFrameTest, StartUpShowsTheModelAndTheOfferedPages)
{
    struct Case { const char *companyIndex; bool gps; };
    // Each case destroys the previous frame before start builds the next one with another
    // CompanyIndex.
    for (const Case &c : {Case{"0", false}, Case{"4", true}}) {
        SCOPED_TRACE(c.companyIndex);
        m_frame.reset();
        start(QByteArray("[Setup]\nModel=PX-2000\nCompanyIndex=") + c.companyIndex + "\n");
        EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("PX-2000"));
        EXPECT_EQ(m_frame->tree()->topLevelItem(0)->text(0), QStringLiteral("PX-2000"));
        QStringList tree = {"Model", "Basic", "Scan", "DPMR", "Channel", "DTMF", "2 Tone", "5 Tone", "GPS",
                            "Alarm", "VFO"};
        // The Edit menu starts with Frequency range, and some of its labels differ from the
        // tree's, such as Dtmf and Gps.
        QStringList edit = {"Frequency range", "Model", "Basic", "Scan", "DPMR", "Channel", "Dtmf", "2 Tone",
                            "5 Tone", "Gps", "Alarm", "VFO"};
        if (!c.gps) {
            tree.removeAll("GPS");
            edit.removeAll("Gps");
        }
        EXPECT_EQ(treeLabels(), tree);
        EXPECT_EQ(editItems(), edit);
        // Default.dat is in the image, with the model name stored into it.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&RadioImage[0x7F08]), 7), QByteArray("PX-2000"));
        EXPECT_EQ(RadioImage[0x7F0F], 0xFF);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&RadioImage[0x23B8]), 7), QByteArray("PX-2000"));
    }
}

TEST_F(MainFrameTest, WithoutDefaultFileTheImageIsErased)
{
    // Without Default.dat the image starts as all 0xFF, and the DATA and IMG folders are still
    // created.
    start("[Setup]\nModel=PX\n", false);
    for (uint8_t b : RadioImage)
        ASSERT_EQ(b, 0xFF);
    EXPECT_TRUE(QFileInfo(m_dir.filePath("DATA")).isDir());
    EXPECT_TRUE(QFileInfo(m_dir.filePath("IMG")).isDir());
}

TEST_F(MainFrameTest, PagesStoreWhenLeftAndLoadWhenShown)
{
    start("[Setup]\nModel=PX\n");
    // The first open loads the page once and stores nothing; the new frame is 400 by 450 and
    // titled by its page.
    m_frame->OpenPage(PageKind::Scan);
    TestView *scan = view(PageKind::Scan);
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(scan->loads, 1);
    EXPECT_EQ(scan->stores, 0);
    EXPECT_EQ(m_frame->pageFrame(PageKind::Scan)->size(), QSize(400, 450));
    EXPECT_EQ(m_frame->pageFrame(PageKind::Scan)->windowTitle(), QStringLiteral("Scan"));

    // The same command on the active frame does nothing.
    m_frame->OpenPage(PageKind::Scan);
    EXPECT_EQ(scan->loads, 1);
    EXPECT_EQ(scan->stores, 0);

    // The Scan edit is not in the image yet; opening Basic must store it before Basic comes to the
    // front.
    scan->setValue(42);
    m_frame->OpenPage(PageKind::Basic);
    TestView *basic = view(PageKind::Basic);
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(scan->stores, 1);
    EXPECT_EQ(RadioImage[kScanByte], 42);

    // Bringing Scan back: Basic stores first, then Scan loads what the image holds now.
    basic->setValue(7);
    // The image changes while Scan is behind, so Scan must reload when it comes back and show 43,
    // not its old 42.
    RadioImage[kScanByte] = 43;
    m_frame->OpenPage(PageKind::Scan);
    EXPECT_EQ(RadioImage[kBasicByte], 7);
    EXPECT_EQ(scan->shown(), 43);
    EXPECT_EQ(m_frame->mdiArea()->subWindowList().size(), 2) << "at most one frame per page kind";
}

TEST_F(MainFrameTest, CloseAndHelpButtons)
{
    start("[Setup]\nModel=PX\n");
    m_frame->OpenPage(PageKind::Basic);
    m_frame->OpenPage(PageKind::Scan);
    CMyChildFrame *scanFrame = m_frame->pageFrame(PageKind::Scan);
    TestView *scan = view(PageKind::Scan);
    TestView *basic = view(PageKind::Basic);

    // The Help button is expected to reach the view as an F1 key; processEvents lets anything the
    // click posted run.
    scanFrame->dialogBar()->helpButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(scan->helpKeys, 1);

    // Help stands left of the centre, Close right of it, 40 pixels apart.
    CPageDialogBar *bar = scanFrame->dialogBar();
    // The gap between the right edge of Help and the left edge of Close must be exactly 40 pixels.
    EXPECT_EQ(bar->closeButton()->x() - (bar->helpButton()->x() + bar->helpButton()->width()), 40);

    scan->setValue(99);
    const int basicLoads = basic->loads;
    // Closing stores the page before its frame goes, and the Basic frame that comes to the front
    // reloads.
    scanFrame->dialogBar()->closeButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(RadioImage[kScanByte], 99);
    EXPECT_EQ(m_frame->pageFrame(PageKind::Scan), nullptr);
    EXPECT_GT(basic->loads, basicLoads) << "the next frame comes to the front and reloads";

    // Opening it again creates a new frame showing the image's current value.
    m_frame->OpenPage(PageKind::Scan);
    EXPECT_EQ(view(PageKind::Scan)->shown(), 99);
}

TEST_F(MainFrameTest, SaveStoresEveryOpenPageAndOpenReloadsThem)
{
    start("[Setup]\nModel=PX\n");
    m_frame->OpenPage(PageKind::Scan);
    m_frame->OpenPage(PageKind::Basic);
    // The page behind the front one stores too: what it shows while the image is as it left it (such
    // as a correction its load made).
    view(PageKind::Scan)->setValue(5);
    // PrepareTransfer is the store pass run before the image is written to a file.
    const int scanStores = view(PageKind::Scan)->stores;
    const QString path = m_dir.filePath("DATA/one.dat");
    m_frame->PrepareTransfer();
    ASSERT_TRUE(m_frame->SaveParamFile(path));
    EXPECT_GT(view(PageKind::Scan)->stores, scanStores);
    ParamBytes p{};
    ImageBytes img{};
    ASSERT_TRUE(readParamFile(path, p, img).ok);
    EXPECT_EQ(img[kScanByte], 5);
    // The title shows the absolute file path, while g_strCurrentPath keeps only the file name.
    EXPECT_EQ(m_frame->windowTitle(), "PX [ " + QFileInfo(path).absoluteFilePath() + " ]");
    EXPECT_EQ(g_strCurrentPath, QStringLiteral("one.dat"));

    // The page in front stores its edit.
    view(PageKind::Basic)->setValue(6);
    // With a current file set, this writes the same file with no dialog.
    m_frame->OnFileSave();
    ASSERT_TRUE(readParamFile(path, p, img).ok);
    EXPECT_EQ(img[kBasicByte], 6);
    EXPECT_EQ(img[kScanByte], 5);

    // Open another file: every open page shows its values.
    img[kScanByte] = 15;
    img[kBasicByte] = 16;
    const QString other = m_dir.filePath("DATA/two.dat");
    ASSERT_TRUE(writeParamFile(other, p, img).ok);
    // Opening a file reloads every open page, the front one and the one behind it.
    ASSERT_TRUE(m_frame->OpenParamFile(other));
    EXPECT_EQ(view(PageKind::Scan)->shown(), 15);
    EXPECT_EQ(view(PageKind::Basic)->shown(), 16);
    EXPECT_EQ(m_frame->windowTitle(), "PX [ " + QFileInfo(other).absoluteFilePath() + " ]");
}

// Only the page in front holds edits the image has not seen; no other page writes back a value older
// than the image, and the page in front shows what the main frame itself wrote.
TEST_F(MainFrameTest, NoPageWritesBackAValueOlderThanTheImage)
{
    start("[Setup]\nModel=PX\n");
    m_frame->OpenPage(PageKind::Scan);
    m_frame->OpenPage(PageKind::Basic);
    TestView *scan = view(PageKind::Scan);
    TestView *basic = view(PageKind::Basic);
    // What the Scan page shows was changed behind it (as a store of another page repairs the
    // references it holds): the store pass writes the image's value, and the page shows it.
    RadioImage[kScanByte] = 33;
    scan->setValue(7);
    basic->setValue(6);
    // Expected: Basic's 6 reaches the image while Scan's 7 does not, and Scan ends up showing 33.
    m_frame->PrepareTransfer();
    EXPECT_EQ(RadioImage[kBasicByte], 6);
    EXPECT_EQ(RadioImage[kScanByte], 33);
    EXPECT_EQ(scan->shown(), 33);

    // So does a page that closes behind the front one.
    RadioImage[kScanByte] = 77;
    // Scan is closed while Basic is in front; the image keeps 77 and Basic stays the active
    // subwindow.
    m_frame->pageFrame(PageKind::Scan)->close();
    QApplication::processEvents();
    EXPECT_EQ(RadioImage[kScanByte], 77);
    EXPECT_EQ(m_frame->pageFrame(PageKind::Basic), m_frame->mdiArea()->activeSubWindow());

    // The Frequency range dialog sees the edit of the page in front, and the page shows what the
    // dialog wrote; the derived data of a store pass likewise.
    basic->setValue(8);
    int seen = -1;
    // The hook stands in for the Frequency range dialog: it records what the image holds, then
    // writes 42.
    shellHooks().runFrequencyRange = [&](QWidget *) {
        seen = RadioImage[kBasicByte];
        RadioImage[kBasicByte] = 42;
    };
    m_frame->OnFrequencyRange();
    shellHooks().runFrequencyRange = nullptr;
    // Seeing 8 proves the front page stored before the dialog ran; showing 42 proves it reloaded
    // after.
    EXPECT_EQ(seen, 8);
    EXPECT_EQ(basic->shown(), 42);
    // Because the page reloaded, the next store pass writes back 42 and not the 8 it showed
    // before.
    m_frame->PrepareTransfer();
    EXPECT_EQ(RadioImage[kBasicByte], 42);

    // What a radio write stamps into the image.
    shellHooks().runTransfer = [](QWidget *, bool, const QString &) {
        RadioImage[kBasicByte] = 55;
        return true;
    };
    m_frame->OnWrite();
    shellHooks().runTransfer = nullptr;
    EXPECT_EQ(basic->shown(), 55);
}

TEST_F(MainFrameTest, FailedFileCommandsChangeNothing)
{
    start("[Setup]\nModel=PX\n");
    QStringList messages;
    // Each message is kept as caption, a bar, then text, so the test can check both parts.
    setMessageResponder([&](const QString &caption, const QString &text, QMessageBox::StandardButtons) {
        messages << caption + "|" + text;
        return QMessageBox::Ok;
    });
    QApplication::setApplicationName("PX");
    const QString good = m_dir.filePath("DATA/good.dat");
    ASSERT_TRUE(m_frame->SaveParamFile(good));
    const QString title = m_frame->windowTitle();
    const ImageBytes before = RadioImage;

    // A missing file and a missing folder each give one message and change neither the title, the
    // current path nor the image.
    EXPECT_FALSE(m_frame->OpenParamFile(m_dir.filePath("DATA/missing.dat")));
    EXPECT_FALSE(m_frame->SaveParamFile(m_dir.filePath("no/such/folder/x.dat")));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith("PX|"));
    // The generic "error not find" text must not be used when the system gives a reason.
    EXPECT_NE(messages[0], QStringLiteral("PX|Sorry, error not find.")) << "the system's reason is shown";
    EXPECT_EQ(m_frame->windowTitle(), title);
    EXPECT_EQ(m_frame->currentFilePath(), QFileInfo(good).absoluteFilePath());
    EXPECT_EQ(RadioImage, before);
}

// What a page keeps in the program-side block its own way is put back after every file read,
// before the pages reload; a file that cannot be read runs nothing.
TEST_F(MainFrameTest, OpeningAFileRunsThePagesParamHooksBeforeTheyReload)
{
    start("[Setup]\nModel=PX\n");
    m_frame->OpenPage(PageKind::Scan);
    constexpr int kFileByte = 0x20;
    constexpr int kKeptByte = 0x21;
    struct Call
    {
        int fileByte;
        int scanLoads;
    };
    std::vector<Call> calls;
    // A Gps page entry is registered with only a hook that gets the program-side block after a
    // file read. The hook records the byte it sees and Scan's load count, then overwrites
    // kKeptByte.
    RegisterPage({PageKind::Gps, nullptr, {}, {}, {}, [&](ParamBytes &param) {
                      calls.push_back({param[kFileByte], view(PageKind::Scan)->loads});
                      param[kKeptByte] = 0x5A;
                  }});
    // The destructor registers Gps again without the hook, and it runs even when an ASSERT leaves
    // the test early.
    struct Unregister
    {
        ~Unregister() { RegisterPage({PageKind::Gps, nullptr, {}, {}}); }
    } unregister;

    ParamBytes p{};
    p[kFileByte] = 0x33;
    p[kKeptByte] = 0x44;
    ImageBytes img{};
    const QString path = m_dir.filePath("DATA/hooked.dat");
    ASSERT_TRUE(writeParamFile(path, p, img).ok);
    // The load count is taken just before the open, so the hook must see it unchanged, and it must
    // rise after the open.
    const int loadsBefore = view(PageKind::Scan)->loads;
    ASSERT_TRUE(m_frame->OpenParamFile(path));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].fileByte, 0x33) << "the file's block is read first";
    EXPECT_EQ(calls[0].scanLoads, loadsBefore) << "the pages reload after the hook";
    EXPECT_GT(view(PageKind::Scan)->loads, loadsBefore);
    // The hook's 0x5A, not the file's 0x44, is what ParamBlock holds after the open.
    EXPECT_EQ(ParamBlock[kKeptByte], 0x5A);

    // A silent responder keeps the failing open from waiting on a message box; the hook must not
    // run for it.
    setMessageResponder([](const QString &, const QString &, QMessageBox::StandardButtons) { return QMessageBox::Ok; });
    EXPECT_FALSE(m_frame->OpenParamFile(m_dir.filePath("DATA/missing.dat")));
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MainFrameTest, NewAsksThenReloadsDefaults)
{
    start("[Setup]\nModel=PX\n");
    m_frame->OpenPage(PageKind::Scan);
    ASSERT_TRUE(m_frame->SaveParamFile(m_dir.filePath("DATA/a.dat")));
    QMessageBox::StandardButton answer = QMessageBox::No;
    QString asked;
    setMessageResponder([&](const QString &caption, const QString &text, QMessageBox::StandardButtons) {
        asked = caption + "|" + text;
        return answer;
    });
    view(PageKind::Scan)->setValue(77);
    RadioImage[kScanByte] = 77;
    // Answering No leaves the image at 77; the question text is checked as the frame spells it.
    m_frame->OnFileNew();
    EXPECT_EQ(asked, QStringLiteral("PX|All data will be initalized! \nDo you want to continue"));
    EXPECT_EQ(RadioImage[kScanByte], 77);

    answer = QMessageBox::Yes;
    m_frame->OnFileNew();
    ImageBytes defaults;
    ParamBytes param;
    // The defaults are read straight from the file to give the expected value; the image and the
    // page must both match it.
    ASSERT_TRUE(loadDefaultFile(m_dir.filePath("Default.dat"), param, defaults, nullptr));
    EXPECT_EQ(RadioImage[kScanByte], defaults[kScanByte]);
    EXPECT_EQ(view(PageKind::Scan)->shown(), defaults[kScanByte]);
    // New drops the file from the title and clears g_strCurrentPath.
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("PX"));
    EXPECT_EQ(g_strCurrentPath, QString());
}

TEST_F(MainFrameTest, TitleIsOnlyWhatTheProgramSets)
{
    start("[Setup]\nModel=PX\n");
    m_frame->OpenPage(PageKind::Scan);
    // Maximizing the page frame must leave the main title as just the model name.
    m_frame->pageFrame(PageKind::Scan)->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("PX"));
}

TEST_F(MainFrameTest, TreeClicksOpenPagesByExactLabel)
{
    start("[Setup]\nModel=PX\n");
    QTreeWidgetItem *root = m_frame->tree()->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->text(0) == "Scan")
            emit m_frame->tree()->itemClicked(root->child(i), 0);
    EXPECT_NE(m_frame->pageFrame(PageKind::Scan), nullptr);
    // A click on the root item opens nothing, so only the Scan frame exists.
    emit m_frame->tree()->itemClicked(root, 0);
    EXPECT_EQ(m_frame->mdiArea()->subWindowList().size(), 1);

    // View > Tree View hides and shows the bar.
    QAction *toggle = m_frame->treeBar()->toggleViewAction();
    toggle->trigger();
    EXPECT_FALSE(m_frame->treeBar()->isVisible());
    EXPECT_FALSE(toggle->isChecked());
    toggle->trigger();
    EXPECT_TRUE(m_frame->treeBar()->isVisible());
}

TEST_F(MainFrameTest, ReadStoresFirstThenReloadsThePages)
{
    start("[Setup]\nModel=PX\n");
    m_frame->OpenPage(PageKind::Scan);
    view(PageKind::Scan)->setValue(12);
    uint8_t storedBeforeTransfer = 0;
    // The hook checks it was asked to read with caption Read, records what the image held, then
    // writes 34 as if read from the radio.
    shellHooks().runTransfer = [&](QWidget *, bool read, const QString &caption) {
        EXPECT_TRUE(read);
        EXPECT_EQ(caption, QStringLiteral("Read"));
        storedBeforeTransfer = RadioImage[kScanByte];
        RadioImage[kScanByte] = 34; // what the radio holds
        return true;
    };
    m_frame->OnRead();
    // 12 means the page stored before the transfer; 34 means it reloaded after.
    EXPECT_EQ(storedBeforeTransfer, 12);
    EXPECT_EQ(view(PageKind::Scan)->shown(), 34);

    // With no page open, a successful read opens the Channel page at the top-left corner.
    RegisterPageView(PageKind::Channel, [] { return new TestView(0x12); });
    m_frame->pageFrame(PageKind::Scan)->close();
    QApplication::processEvents();
    m_frame->OnRead();
    ASSERT_NE(m_frame->pageFrame(PageKind::Channel), nullptr);
    EXPECT_EQ(m_frame->pageFrame(PageKind::Channel)->pos(), QPoint(0, 0));

    // A failed read changes nothing here.
    shellHooks().runTransfer = [](QWidget *, bool, const QString &) { return false; };
    view(PageKind::Channel)->setValue(9);
    m_frame->OnRead();
    EXPECT_EQ(view(PageKind::Channel)->shown(), 9);
    shellHooks().runTransfer = nullptr;
    RegisterPageView(PageKind::Channel, nullptr);
}

TEST_F(MainFrameTest, SaveWithACurrentFileStoresThePagesAndKeepsTheTitle)
{
    start("[Setup]\nModel=PX\n");
    m_frame->OpenPage(PageKind::Scan);
    const QString path = m_dir.filePath("DATA/current.dat");
    ASSERT_TRUE(m_frame->SaveParamFile(path));
    const QString title = m_frame->windowTitle();
    view(PageKind::Scan)->setValue(61);
    m_frame->OnFileSave(); // no dialog: the current file is written
    ParamBytes p{};
    ImageBytes img{};
    ASSERT_TRUE(readParamFile(path, p, img).ok);
    EXPECT_EQ(img[kScanByte], 61);
    EXPECT_EQ(m_frame->windowTitle(), title);
}

TEST_F(MainFrameTest, StatusBarAndTreeBarAtStartUp)
{
    start("[Setup]\nModel=PX\n");
    QStatusBar *bar = m_frame->statusBar();
    // Ready is the idle message, and clearing a prompt brings it back.
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("Ready"));
    bar->showMessage(QStringLiteral("Open an existing document"));
    bar->clearMessage();
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("Ready")) << "back to Ready once a prompt goes";
    // The tree bar starts about 150 pixels wide, within 4 pixels.
    EXPECT_NEAR(m_frame->treeBar()->width(), 150, 4);

    // Caps, Num and Scroll Lock follow the band pane; without a window system that tells the
    // lock states (here, offscreen) they stay empty.
    int x = 0;
    // Only visible labels with text count, and the rightmost of them is taken as the band pane.
    for (QLabel *label : bar->findChildren<QLabel *>())
        if (!label->text().isEmpty() && label->isVisible())
            x = std::max(x, label->x());   // the band pane, rightmost of the panes with text
    ASSERT_GT(x, 0);
    // Each lock pane must lie right of the pane before it, have some width, and stay empty
    // offscreen.
    for (QLabel *pane : m_frame->lockPanes()) {
        ASSERT_NE(pane, nullptr);
        EXPECT_GT(pane->x(), x);
        x = pane->x();
        EXPECT_EQ(pane->text(), QString());
        EXPECT_GT(pane->width(), 0);
    }
}

TEST_F(MainFrameTest, MessagesCarryTheModelNameEvenWhenItIsEmpty)
{
    // No Model key is given, so the caption set from g_strModelName is empty, and the responder
    // must receive that empty caption.
    start("[Setup]\n");
    QString caption = QStringLiteral("unset");
    setMessageResponder([&](const QString &c, const QString &, QMessageBox::StandardButtons) {
        caption = c;
        return QMessageBox::Ok;
    });
    setMessageCaption(g_strModelName);
    showMessage(nullptr, QStringLiteral("Read successfully"));
    resetMessageCaption();
    EXPECT_EQ(caption, QString());
}

TEST_F(MainFrameTest, SaveAsOffersTheModelNameOrNothing)
{
    struct Case { const char *ini; const char *offered; };
    // Save As offers the model name plus ".dat", or an empty name when no model is set.
    for (const Case &c : {Case{"[Setup]\nModel=PX\n", "PX.dat"}, Case{"[Setup]\n", ""}}) {
        SCOPED_TRACE(c.ini);
        m_frame.reset();
        start(c.ini);
        QString offered = QStringLiteral("no dialog");
        // The zero timer fires inside the file dialog's modal loop; fileNameEdit is the name field
        // of Qt's own widget dialog. With a native dialog or none, offered stays "no dialog".
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                offered = edit->text();
            dialog->reject();
        });
        m_frame->OnFileSaveAs();
        EXPECT_EQ(offered.toStdString(), c.offered);
    }
}

TEST_F(MainFrameTest, PageTreeDrawsItsConnectingLines)
{
    start("[Setup]\nModel=PX\n");
    QTreeWidget *tree = m_frame->tree();
    tree->resize(200, 400);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    const QRect first = tree->visualItemRect(root->child(0));
    const QRect last = tree->visualItemRect(root->child(root->childCount() - 1));
    ASSERT_TRUE(first.isValid() && last.isValid());
    const QImage shot = tree->viewport()->grab().toImage();
    // The background colour is sampled near the right edge, just below the last item, where
    // nothing is drawn.
    const QRgb background = shot.pixel(shot.width() - 2, last.bottom() + 4);

    // Left of the page items, one column carries the dotted line that joins them: ink on about
    // every other pixel from the first item down to the last.
    int bestColumn = -1, bestInk = 0;
    // The column with the most non-background pixels left of the first item, between the first and
    // last item centres, is taken as the connecting line.
    for (int x = 0; x < first.left(); ++x) {
        int ink = 0;
        for (int y = first.center().y(); y <= last.center().y(); ++y)
            ink += shot.pixel(x, y) != background;
        if (ink > bestInk) {
            bestInk = ink;
            bestColumn = x;
        }
    }
    const int span = last.center().y() - first.center().y() + 1;
    // A dotted line inks about half the span; requiring more than a third allows for gaps, so a
    // span of 200 rows needs over 66 inked pixels.
    EXPECT_GT(bestInk, span / 3) << "column " << bestColumn;
    // Each item has its own stub from that line.
    for (const QRect &item : {first, last}) {
        int stub = 0;
        // The stub is looked for from two pixels right of the line up to the item, in a band three
        // rows high around its centre.
        for (int x = bestColumn + 2; x < item.left(); ++x)
            for (int y = item.center().y() - 1; y <= item.center().y() + 1; ++y)
                stub += shot.pixel(x, y) != background;
        EXPECT_GE(stub, 2) << "no line stub at y " << item.center().y();
    }
}

namespace {

// Synchronous delivery, so the help page can be checked as soon as this returns.
void pressF1(QWidget *widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Reduces the shown help URL to its file name and any fragment, as in index.html#files; with no
// page shown it gives an empty string.
QString helpPage()
{
    const QUrl page = shownHelpPage();
    return page.isEmpty() ? QString() : page.fileName() + (page.hasFragment() ? "#" + page.fragment() : QString());
}

} // namespace

TEST_F(MainFrameTest, F1OnAHighlightedMenuCommandOpensItsHelp)
{
    start("[Setup]\nModel=PX\n");
    g_strHelpFile = QStringLiteral(TEST_BIN_DIR "/help/index.html");
    // Registering 32778 makes Edit > Channel resolve to channel.html rather than the start page.
    RegisterHelpTopic(32778, QStringLiteral("channel.html"));   // as the Channel page registers it
    struct Case { const char *menu; const char *item; const char *page; };
    const Case cases[] = {
        {"&File", "&Save(&S)", "index.html#files"},
        {"&File", "Print Pre&view", "index.html#printing"},
        {"&Edit", "Channel", "channel.html"},
        {"&Program", "Write", "transfer.html"},
        {"&Setting", "Port", "port.html"},
        {"&View", "Tree View", "index.html"},   // no topic of its own
        {"&Help", "About...", "index.html"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        QMenu *menu = nullptr;
        for (QAction *title : m_frame->menuBar()->actions())
            if (title->text() == c.menu)
                menu = title->menu();
        ASSERT_NE(menu, nullptr);
        QAction *item = nullptr;
        for (QAction *a : menu->actions())
            if (a->text() == c.item)
                item = a;
        ASSERT_NE(item, nullptr);
        // The menu is popped up with the item highlighted, then F1 goes to the menu itself. It
        // must open the item's page, close the menu and parent the help window to the frame.
        menu->popup(m_frame->mapToGlobal(QPoint(10, 10)));
        menu->setActiveAction(item);
        pressF1(menu);
        EXPECT_EQ(helpPage().toStdString(), c.page);
        EXPECT_FALSE(menu->isVisible()) << "the menu closes";
        EXPECT_EQ(helpWindow()->parentWidget(), m_frame.get());
    }
    helpWindow()->close();
}

TEST_F(MainFrameTest, F1WithThePortDialogOpenOpensItsHelpBesideIt)
{
    start("[Setup]\nModel=PX\n");
    g_strHelpFile = QStringLiteral(TEST_BIN_DIR "/help/index.html");
    QString page;
    bool besideTheDialog = false;
    // The zero timer runs inside OnPort's modal loop, presses F1 on the dialog's focus widget,
    // records the page and closes the dialog.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<CPortSettingDlg *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        pressF1(dialog->focusWidget() ? dialog->focusWidget() : dialog);
        page = helpPage();
        // A modal dialog blocks every window but its own: the help must be one of them.
        besideTheDialog = helpWindow() && helpWindow()->parentWidget() == dialog;
        dialog->reject();
    });
    m_frame->OnPort();
    EXPECT_EQ(page.toStdString(), "port.html");
    EXPECT_TRUE(besideTheDialog);
    // The help outlives the dialog.
    ASSERT_NE(helpWindow(), nullptr);
    // Once the dialog is gone the help window is parented to the frame again and still shows
    // port.html.
    EXPECT_EQ(helpWindow()->parentWidget(), m_frame.get());
    EXPECT_EQ(helpPage().toStdString(), "port.html");
    helpWindow()->close();
}
