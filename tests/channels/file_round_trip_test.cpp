#include "app/app_globals.h"
#include "channels/program_view.h"
#include "image/param_file.h"
#include "shell/main_frame.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

// Opening a parameter file and saving it again, with the Channel page open as at start-up, gives
// the same bytes back: nothing the pages, the derived data or the validation do on the way moves.
TEST(FileRoundTrip, OpenThenSaveGivesTheSameFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeTestFile(dir.filePath("Program.ini"), "[Setup]\nModel=PX-2000\n"));
    const QByteArray defaults = readTestFile(TEST_BIN_DIR "/Default.dat");
    ASSERT_EQ(defaults.size(), 36864);
    ASSERT_TRUE(writeTestFile(dir.filePath("Default.dat"), defaults));
    ReadProgramSettings(dir.path());
    CreateProgramFolders(true);
    RegisterPageView(PageKind::Channel, [] { return new CProgramView; });
    auto frame = std::make_unique<CMainFrame>();
    frame->show();
    QApplication::processEvents();
    ASSERT_NE(frame->pageFrame(PageKind::Channel), nullptr);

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
    frame.reset();
    RegisterPageView(PageKind::Channel, nullptr);
}
