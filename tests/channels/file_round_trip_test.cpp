#include "app/app_globals.h"
#include "channels/channel_list/program_view.h"
#include "image/param_file.h"
#include "shell/child_frame.h"
#include "shell/main_frame.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace {

constexpr int kParamSize = 4096;
constexpr int kImageSize = 32768;

// The file offsets where two files differ, for readable failures.
std::string differences(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    std::string out;
    for (int i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            out += QString::asprintf(" %05X:%02X/%02X", i, uint8_t(a[i]), uint8_t(b[i])).toStdString();
    return out;
}

// The program as it starts: its folder holds Program.ini and the two factory files as the build
// made them, and the main frame opens the Channel page.
class StartedProgram : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QByteArray defaults;
    QByteArray factory;
    std::unique_ptr<CMainFrame> frame;

    void start(const QByteArray &ini)
    {
        ASSERT_TRUE(writeTestFile(dir.filePath("Program.ini"), ini));
        defaults = readTestFile(TEST_BIN_DIR "/Default.dat");
        factory = readTestFile(TEST_BIN_DIR "/Factory.dat");
        ASSERT_EQ(defaults.size(), kParamSize + kImageSize);
        ASSERT_EQ(factory.size(), kImageSize);
        ASSERT_TRUE(writeTestFile(dir.filePath("Default.dat"), defaults));
        ASSERT_TRUE(writeTestFile(dir.filePath("Factory.dat"), factory));
        ReadProgramSettings(dir.path());
        CreateProgramFolders(true);
        RegisterPageView(PageKind::Channel, [] { return new CProgramView; });
        frame = std::make_unique<CMainFrame>();
        frame->show();
        QApplication::processEvents();
        ASSERT_NE(frame->pageFrame(PageKind::Channel), nullptr);
    }
    void TearDown() override
    {
        frame.reset();
        RegisterPageView(PageKind::Channel, nullptr);
    }

    CProgramView *channelPage() const
    {
        return qobject_cast<CProgramView *>(frame->pageFrame(PageKind::Channel)->view());
    }

    // What Save As writes at this moment.
    QByteArray saved()
    {
        const QString path = dir.filePath("DATA/saved.dat");
        frame->PrepareTransfer();
        EXPECT_TRUE(frame->SaveParamFile(path));
        return readTestFile(path);
    }
};

// Opening a parameter file and saving it again, with the Channel page open as at start-up, gives
// the same bytes back: nothing the pages, the derived data or the validation do on the way moves.
TEST_F(StartedProgram, OpenThenSaveGivesTheSameFile)
{
    start("[Setup]\nModel=PX-2000\n");

    // The factory settings, and a file the program saved from them after an edit-free session.
    const QString saved = dir.filePath("DATA/saved.dat");
    ASSERT_TRUE(writeTestFile(dir.filePath("DATA/factory.dat"), defaults));
    for (const QString &name : {QStringLiteral("factory.dat"), QStringLiteral("saved.dat")}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = dir.filePath("DATA/" + name);
        if (name == "saved.dat") {
            frame->PrepareTransfer();
            ASSERT_TRUE(frame->SaveParamFile(path));
        }
        const QByteArray before = readTestFile(path);
        ASSERT_TRUE(frame->OpenParamFile(path));
        frame->PrepareTransfer();
        ASSERT_TRUE(frame->SaveParamFile(path));
        const QByteArray after = readTestFile(path);
        ASSERT_EQ(after.size(), before.size());
        for (int i = 0; i < after.size(); ++i)
            ASSERT_EQ(uint8_t(after[i]), uint8_t(before[i])) << "file offset " << i;
    }
}

// Without a model name nothing is written into the image at start-up, so saving straight away
// gives Default.dat itself: neither the Channel page's repairs on opening nor the store pass may
// find anything to change in the factory settings.
TEST_F(StartedProgram, SavingRightAfterStartGivesDefaultDat)
{
    start("[Setup]\nCOM=/dev/ttyS0\n");
    EXPECT_EQ(differences(saved(), defaults), "");
}

// The Factory button replaces the image with Factory.dat and keeps the program-side block.
TEST_F(StartedProgram, SavingRightAfterFactoryGivesFactoryDat)
{
    start("[Setup]\nCOM=/dev/ttyS0\n");
    CProgramView *page = channelPage();
    ASSERT_NE(page, nullptr);
    page->OnFactory();
    const QByteArray file = saved();
    EXPECT_EQ(differences(file.left(kParamSize), defaults.left(kParamSize)), "");
    EXPECT_EQ(differences(file.mid(kParamSize), factory), "");
}

} // namespace
