/*
 * Starts and ends the program. Start-up installs the regions, translations and icon, reads
 * Program.ini, creates the folders, registers the pages and hooks, and then builds and shows the
 * main frame. Exit saves the port name and deletes the frame.
 */
#include "app/program_app.h"

#include "app/app_globals.h"
#include "app/program_pages.h"
#include "app/program_regions.h"
#include "channels/band_range/freq_range_dlg.h"
#include "link/link_progress_dlg.h"
#include "shell/main_frame.h"
#include "shell/message_box.h"
#include "shell/program_icon.h"
#include "variants/variant.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

void installTranslations()
{
    const Variant &v = variant();
    if (!v.qtLocale().isEmpty()) {
        // Each translator is owned by the application object. A translator that fails to load is
        // simply never installed.
        auto *qt = new QTranslator(qApp);
        if (qt->load(QStringLiteral("qtbase_") + v.qtLocale(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
    }
    if (!v.translationFile().isEmpty()) {
        auto *own = new QTranslator(qApp);
        if (own->load(v.translationFile()))
            QCoreApplication::installTranslator(own);
    }
}

// Program > Read and Write run the transfer dialog; true after a completed transfer.
bool runTransfer(QWidget *parent, bool read, const QString &caption)
{
    CLinkProgressDlg dlg(parent);
    dlg.m_bRead = read ? 1 : 0;
    dlg.m_strCaption = caption;
    dlg.DoModal();
    // A transfer counts as completed only when its success flag is exactly 1.
    return dlg.m_bSuccess == 1;
}

} // namespace

bool CProgramApp::InitInstance()
{
    InstallProgramRegions();
    installTranslations();
    // Every window, the page frames and the About box show the program's icon.
    QApplication::setWindowIcon(programIcon());
    // Settings must be read before the folders are created, since the folders are built from the
    // paths read here.
    ReadProgramSettings(QCoreApplication::applicationDirPath());
    CreateProgramFolders(variant().usesImageDir());
    RegisterProgramPages();
    shellHooks().runTransfer = runTransfer;
    installFrequencyRangeDialog();

    // The pages, the transfer hook and the frequency range dialog are all in place before the main
    // frame is built.
    m_pMainWnd = new CMainFrame;
    m_pMainWnd->PruneEditMenu();
    m_pMainWnd->show();
    // Message boxes carry the model name as their caption.
    QCoreApplication::setApplicationName(g_strModelName);
    setMessageCaption(g_strModelName);
    return true;
}

int CProgramApp::ExitInstance()
{
    // An empty port name writes nothing, because WriteString refuses empty values.
    g_IniFile.WriteString(QStringLiteral("Setup"), QStringLiteral("COM"), g_strPortName);
    delete m_pMainWnd;
    m_pMainWnd = nullptr;
    return 0;
}
