#include "app/app_globals.h"
#include "app/program_pages.h"
#include "image/band_table.h"
#include "link/link_progress_dlg.h"
#include "shell/about_dlg.h"
#include "shell/help_window.h"
#include "shell/main_frame.h"
#include "shell/message_box.h"
#include "shell/port_setting_dlg.h"
#include "support/test_files.h"
#include "shown_texts.h"
#include "zh_translation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <iostream>
#include <sstream>

namespace {

std::string listed(const std::vector<ShownText> &texts)
{
    std::ostringstream s;
    for (const ShownText &t : texts)
        s << "\n  " << t.where.toStdString() << ": \"" << t.text.toStdString() << '"';
    return s.str();
}

// Collects the texts of the modal dialog that opens next, then closes it.
void collectModal(std::vector<ShownText> &into)
{
    QTimer::singleShot(0, [&into] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        const std::vector<ShownText> texts = shownTexts(modal);
        into.insert(into.end(), texts.begin(), texts.end());
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
}

} // namespace

// Everything the Chinese build shows so far is Chinese: the main window with its menus, toolbar,
// tree and status bar, the Channel page, the shell's dialogs and Qt's own dialogs and buttons.
TEST(UntranslatedZh, NoEnglishTextIsShown)
{
    ZhTranslation zh;
    ASSERT_TRUE(zh.loaded());
    QTemporaryDir dir;
    ASSERT_TRUE(writeTestFile(dir.filePath("Program.ini"), "[Setup]\nModel=对讲机\nCompanyIndex=2\n"));
    ASSERT_TRUE(QFile::copy(TEST_BIN_DIR "/Default.dat", dir.filePath("Default.dat")));
    ReadProgramSettings(dir.path());
    CreateProgramFolders(false);
    g_strHelpFile = QStringLiteral(TEST_BIN_DIR "/help/zh/index.html");
    resetBandTable();
    RegisterProgramPages();
    auto frame = std::make_unique<CMainFrame>();
    frame->PruneEditMenu();
    frame->show();
    QApplication::processEvents();
    ASSERT_NE(frame->pageFrame(PageKind::Channel), nullptr);

    std::vector<ShownText> texts = shownTexts(frame.get());

    const QString port = QStringLiteral("/dev/ttyS0");
    auto walk = [&texts](QWidget *dialog) {
        dialog->show();
        const std::vector<ShownText> more = shownTexts(dialog);
        texts.insert(texts.end(), more.begin(), more.end());
        dialog->hide();
    };
    CPortSettingDlg portDlg(nullptr, {port});
    walk(&portDlg);
    CAboutDlg about;
    walk(&about);
    for (bool read : {true, false}) {
        CLinkProgressDlg link;
        link.m_bRead = read ? 1 : 0;
        link.m_strCaption = QCoreApplication::translate("CMainFrame", read ? "Read" : "Write");
        walk(&link);
    }
    ShowHelp(frame.get(), 0);
    ASSERT_NE(helpWindow(), nullptr);
    texts.push_back({QStringLiteral("help window"), helpWindow()->windowTitle()});
    helpWindow()->close();

    // Qt's own: the question of File New with its buttons, and the file dialog.
    setMessageResponder(nullptr);
    collectModal(texts);
    frame->OnFileNew();
    collectModal(texts);
    frame->OnFileOpen();

    // Data, not texts of the program: the port offered, the folder the file dialog shows, and the
    // caption File New keeps in English.
    QSet<QString> data = {port, QStringLiteral("ttyS0"), QStringLiteral("Warning"), g_strDataDir};
    const std::vector<ShownText> english = englishTexts(texts, data);
    EXPECT_TRUE(english.empty()) << "still English:" << listed(english);
    EXPECT_GT(texts.size(), 100u) << "the walk reaches the windows";
    if (qEnvironmentVariableIsSet("SHOW_TEXTS"))
        std::cout << listed(texts) << std::endl;

    frame.reset();
    resetBandTable();
}
