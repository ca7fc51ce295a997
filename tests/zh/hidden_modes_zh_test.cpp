/*
 * Checks the hidden Ctrl+F11 and Ctrl+F12 access codes of the Chinese build on a full main frame.
 * SetUp writes a Program.ini and copies Default.dat into a temporary directory, then reads the
 * settings from it. It registers the program pages before building CMainFrame. runKey fires the
 * matching QShortcut while ModalAnswers answers each modal dialog in turn with a typed code or a
 * mode choice. TearDown destroys the frame before clearing both mode flags.
 */
#include "app/app_globals.h"
#include "app/program_pages.h"
#include "image/band_table.h"
#include "shell/child_frame.h"
#include "shell/main_frame.h"
#include "support/modal_answers.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QShortcut>
#include <QTemporaryDir>

#include <memory>

namespace {

class HiddenModesZhTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(writeTestFile(m_dir.filePath("Program.ini"), "[Setup]\nModel=PX\nKey=1234\n"));
        ASSERT_TRUE(QFile::copy(TEST_BIN_DIR "/Default.dat", m_dir.filePath("Default.dat")));
        ReadProgramSettings(m_dir.path());
        resetBandTable();
        RegisterProgramPages();
        m_frame = std::make_unique<CMainFrame>();
        m_frame->PruneEditMenu();
        m_frame->show();
        QApplication::setActiveWindow(m_frame.get());
        QApplication::processEvents();
    }
    void TearDown() override
    {
        m_frame.reset();
        g_bProfessionMode = 0;
        g_bDualMode = 0;
        resetBandTable();
    }

    void runKey(int key, std::deque<std::function<void(QWidget *)>> answers)
    {
        // Shortcuts are fired by emitting activated on each one bound to Ctrl+key, so keyboard
        // focus plays no part. modal.done() fails the test if any queued answer went unused.
        ModalAnswers modal(std::move(answers));
        for (QShortcut *s : m_frame->findChildren<QShortcut *>())
            if (s->key() == QKeySequence(Qt::CTRL | key))
                emit s->activated();
        EXPECT_TRUE(modal.done());
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CMainFrame> m_frame;
};

} // namespace

// The Chinese codes, compared letter case aside; the English ones open nothing.
TEST_F(HiddenModesZhTest, ChineseAccessCodes)
{
    // Each wrong code consumes only its typeCode answer and leaves both modes at 0.
    runKey(Qt::Key_F12, {typeCode("MDJ305")});
    runKey(Qt::Key_F11, {typeCode("KRW561")});
    EXPECT_EQ(g_bDualMode, 0);
    EXPECT_EQ(g_bProfessionMode, 0);

    runKey(Qt::Key_F12, {typeCode("817264"), chooseMode(1)});
    EXPECT_EQ(g_bDualMode, 1);
    runKey(Qt::Key_F11, {typeCode("TK4772"), chooseMode(1)});
    EXPECT_EQ(g_bProfessionMode, 1);
    // A code differing only in letter case still opens the mode dialog, so the comparison ignores
    // case.
    runKey(Qt::Key_F11, {typeCode("tK4772"), chooseMode(0)});
    EXPECT_EQ(g_bProfessionMode, 0);
}

// The Basic page stays open after the Work mode dialog, active or not, confirmed or cancelled.
TEST_F(HiddenModesZhTest, WorkModeLeavesTheBasicPageOpen)
{
    m_frame->OpenPage(PageKind::Basic);
    QApplication::processEvents();
    ASSERT_NE(m_frame->pageFrame(PageKind::Basic), nullptr);
    ASSERT_EQ(m_frame->mdiArea()->currentSubWindow(), m_frame->pageFrame(PageKind::Basic));
    runKey(Qt::Key_F12, {typeCode("817264"), chooseMode(0)});
    EXPECT_EQ(g_bDualMode, 0);
    QApplication::processEvents();
    EXPECT_NE(m_frame->pageFrame(PageKind::Basic), nullptr);
    // The -1 answer covers the cancelled dialog, after which the Basic page must still be open.
    runKey(Qt::Key_F12, {typeCode("817264"), chooseMode(-1)});
    QApplication::processEvents();
    EXPECT_NE(m_frame->pageFrame(PageKind::Basic), nullptr);
}
