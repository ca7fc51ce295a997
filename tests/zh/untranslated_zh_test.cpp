#include "app/app_globals.h"
#include "app/program_pages.h"
#include "channels/band_range/freq_range_dlg.h"
#include "channels/channel_edit/channel_edit_dlg.h"
#include "channels/channel_list/channel_print_lines.h"
#include "image/band_table.h"
#include "link/link_progress_dlg.h"
#include "shell/about_dlg.h"
#include "shell/base_form_view.h"
#include "shell/child_frame.h"
#include "shell/help_window.h"
#include "shell/main_frame.h"
#include "shell/message_box.h"
#include "shell/mode_dlg.h"
#include "shell/page_kinds.h"
#include "shell/password_dlg.h"
#include "shell/port_setting_dlg.h"
#include "shell/print_layout.h"
#include "support/test_files.h"
#include "shown_texts.h"
#include "zh_translation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <iostream>
#include <memory>
#include <set>
#include <sstream>

namespace {

std::string listed(const std::vector<ShownText> &texts)
{
    std::set<std::pair<QString, QString>> seen;
    std::ostringstream s;
    for (const ShownText &t : texts)
        if (seen.insert({t.where, t.text}).second)
            s << "\n  " << t.where.toStdString() << ": \"" << t.text.toStdString() << '"';
    return s.str();
}

void append(std::vector<ShownText> &into, const std::vector<ShownText> &more) { into.insert(into.end(), more.begin(), more.end()); }

// Collects the texts of the modal dialog that opens next, then closes it.
void collectModal(std::vector<ShownText> &into)
{
    QTimer::singleShot(0, [&into] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        append(into, shownTexts(modal));
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
}

// A window and everything it shows tab by tab: every tab and inner tab is chosen in turn (some
// pages fill their controls only for the tab shown), and the pages without a tab are shown for a
// moment.
void walkWindow(QWidget *window, std::vector<ShownText> &into)
{
    append(into, shownTexts(window));
    for (QTabBar *bar : window->findChildren<QTabBar *>()) {
        const int current = bar->currentIndex();
        for (int i = 0; i < bar->count(); ++i) {
            bar->setCurrentIndex(i);
            QApplication::processEvents();
            append(into, shownTexts(window));
        }
        bar->setCurrentIndex(current);
    }
    for (CBasePageDlg *page : window->findChildren<CBasePageDlg *>()) {
        if (page->isVisible())
            continue;
        page->setVisible(true);
        QApplication::processEvents();
        append(into, shownTexts(page));
        page->setVisible(false);
    }
}

class UntranslatedZh : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(zh.loaded());
        ASSERT_TRUE(writeTestFile(dir.filePath("Program.ini"), "[Setup]\nModel=对讲机\nCompanyIndex=2\n"));
        ASSERT_TRUE(QFile::copy(TEST_BIN_DIR "/Default.dat", dir.filePath("Default.dat")));
        ReadProgramSettings(dir.path());
        CreateProgramFolders(false);
        g_strHelpFile = QStringLiteral(TEST_BIN_DIR "/help/zh/index.html");
        resetBandTable();
        RegisterProgramPages();
        frame = std::make_unique<CMainFrame>();
        frame->PruneEditMenu();
        frame->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        frame.reset();
        setMessageResponder(nullptr);
        resetBandTable();
    }

    // Texts that are data, not texts of the program: the port offered, the folder the file dialog
    // shows, the caption File New keeps in English, and names the factory settings put into the
    // image.
    QSet<QString> data() const
    {
        return {port, QStringLiteral("ttyS0"), QStringLiteral("Warning"), g_strDataDir, QStringLiteral("Name 1")};
    }

    ZhTranslation zh;
    QTemporaryDir dir;
    const QString port = QStringLiteral("/dev/ttyS0");
    std::unique_ptr<CMainFrame> frame;
};

// Everything the Chinese build shows is Chinese: the main window with its menus, toolbar, tree
// and status bar, every page with every tab, the dialogs of the pages and of the shell, the print
// preview with the printed channel list, and Qt's own dialogs and buttons.
TEST_F(UntranslatedZh, NoEnglishTextIsShown)
{
    std::vector<ShownText> texts = shownTexts(frame.get());

    // Every registered page, the Boot page too, which no menu offers.
    for (const PageRegistration &page : registeredPages()) {
        frame->OpenPage(page.kind);
        QApplication::processEvents();
        CMyChildFrame *child = frame->pageFrame(page.kind);
        EXPECT_NE(child, nullptr) << "page " << int(page.kind);
        if (child)
            walkWindow(child, texts);
    }

    const auto walk = [&texts](QWidget *dialog) {
        dialog->show();
        QApplication::processEvents();
        walkWindow(dialog, texts);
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
    CPasswordDlg password(frame.get());
    walk(&password);
    CProfessionModeDlg profession(frame.get());
    walk(&profession);
    CWorkModeDlg workMode(frame.get());
    walk(&workMode);
    {
        CChannelEditDlg channel(frame.get());
        channel.OnInitDialog();
        walk(&channel);
    }
    {
        CFreqRangeDlg bands(frame.get());
        bands.OnInitDialog();
        bands.ShowAccessRow(true);
        walk(&bands);
    }
    ShowHelp(frame.get(), 0);
    ASSERT_NE(helpWindow(), nullptr);
    append(texts, shownTexts(helpWindow()));
    helpWindow()->close();

    // The printed channel list and the print preview around it.
    for (const QString &line : BuildPrintLines(RadioImage))
        for (const PrintField &field : splitPrintLine(line).fields) {
            texts.push_back({QStringLiteral("printed label"), field.label});
            texts.push_back({QStringLiteral("printed value"), field.value.trimmed()});
        }
    texts.push_back({QStringLiteral("printed footer"), printPageFooterText(1, 2)});
    frame->OnFilePrintPreview();
    QApplication::processEvents();
    auto *preview = QApplication::activeWindow() ? QApplication::activeWindow()->findChild<QPrintPreviewDialog *>() : nullptr;
    if (!preview)
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<QPrintPreviewDialog *>(w))
                preview = p;
    ASSERT_NE(preview, nullptr);
    append(texts, shownTexts(preview));
    preview->reject();
    QApplication::processEvents();

    // Qt's own: the question of File New with its buttons, the file dialog and the print dialog.
    setMessageResponder(nullptr);
    collectModal(texts);
    frame->OnFileNew();
    collectModal(texts);
    frame->OnFileOpen();
    collectModal(texts);
    frame->OnFilePrintSetup();

    const std::vector<ShownText> english = englishTexts(texts, data());
    EXPECT_TRUE(english.empty()) << "still English:" << listed(english);
    EXPECT_GT(texts.size(), 1000u) << "the walk reaches the windows";
    if (qEnvironmentVariableIsSet("SHOW_TEXTS"))
        std::cout << listed(texts) << std::endl;
}

} // namespace
