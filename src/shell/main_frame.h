#pragma once

#include "shell/child_frame.h"
#include "shell/page_kinds.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class ChannelPrinting;
class LockKeyMonitor;
class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// Commands whose dialogs live in folders the shell does not see; start-up connects them.
struct ShellHooks
{
    // Runs the radio transfer dialog; true after a completed transfer.
    std::function<bool(QWidget *parent, bool read, const QString &caption)> runTransfer;
    // Runs the frequency range dialog.
    std::function<void(QWidget *parent)> runFrequencyRange;
};
ShellHooks &shellHooks();

// The bare name of the parameter file last opened or saved (printing shows it); empty when none.
extern QString g_strCurrentPath;

// The program's main window: menus, toolbar, status bar, the page tree and the page frames.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    // The one main frame, or null before it exists.
    static CMainFrame *instance();

    // The pass over all open pages: load (true) or store (false); a store pass ends with the
    // derived data.
    //
    // How the pages and the image stay consistent: only the page in front holds edits the image has
    // not seen. Every other open page, before it stores (in this pass, or as its frame closes),
    // reloads when the image changed since it last loaded or stored, so that no page writes back a
    // value older than the image. What the main frame writes itself (the derived data and the
    // validation after a store pass, the date a radio write stamps, the Frequency range and Work mode
    // dialogs) comes after the page in front has stored, and that page then reloads when the image
    // changed. It keeps how it looked (tab, current cell, selections, scrolling) through all of it.
    void SyncAllPages(bool load);
    // Stores every page, derives and validates before the image is used; the page in front then
    // shows the result.
    void PrepareTransfer();

    // Page commands.
    void OpenPage(PageKind kind);
    void OnChannel() { OpenPage(PageKind::Channel); }
    CMyChildFrame *pageFrame(PageKind kind) const { return m_frames[int(kind)]; }
    int openFrameCount() const;

    // File commands; the *File variants take the chosen path instead of asking for it.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    bool OpenParamFile(const QString &path);
    bool SaveParamFile(const QString &path);
    QString currentFilePath() const { return m_strCurrentFullPath; }

    // Radio commands.
    void OnRead();
    void OnWrite();
    void OnPort();
    void OnAbout();
    void OnFrequencyRange();
    void OnHelpContents();
    // F1 while a menu or a modal dialog has the keyboard: the help at the command's or the
    // dialog's context.
    void WinHelpA(int context);
    void OnAdjust();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();

    // The status bar's panes.
    void ShowPortText();
    void ShowBandText();
    // The Caps, Num and Scroll Lock panes; empty where the window system does not tell the states.
    void ShowLockKeys();
    const std::array<QLabel *, 3> &lockPanes() const { return m_lockPanes; }

    // The tree's item texts and the Edit menu's actions, for inspection.
    QTreeWidget *tree() const { return m_wndTree; }
    QMenu *editMenu() const { return m_editMenu; }
    QMdiArea *mdiArea() const { return m_mdi; }
    QDockWidget *treeBar() const { return m_wndTreeBar; }

    // The hidden modes: Ctrl+F11 and Ctrl+F12 ask for the access code, then offer the mode.
    void OnProfessionMode();
    void OnWorkMode();

    // Removes "Boot", and "Gps" unless this configuration offers it, from the Edit menu.
    void PruneEditMenu();
    // Withdraws (in profession mode) or offers the VFO page in the tree and the Edit menu.
    void ApplyVfoPage();

    // Sets the main window's title; nothing else may change it.
    void SetTitle(const QString &title);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void createTree();
    void createHiddenCommands();
    void OnTreeClick(QTreeWidgetItem *item, int column);
    void onSubWindowActivated(QMdiSubWindow *window);
    void onFrameClosing(CMyChildFrame *frame);
    bool writeTo(const QString &path);
    void reportFileError(const QString &reason);
    void openChannelAtCorner();
    // Validates the image where this build does so.
    void validateImage();
    // After the image was replaced (file opened, radio read): validated, bands and pages follow it.
    void reloadFromImage();
    // Runs something of the main frame's own that may write into the image: the page in front stores
    // its edits first and shows what is there afterwards.
    void writeBehindFrontPage(const std::function<void()> &write);
    // Runs work, which stores the page in front and may reload it, and leaves that page looking as it
    // did: the same tab, current cell, selected rows and scroll position.
    void keepFrontPageLook(const std::function<void()> &work);
    void setCurrentFile(const QString &path);
    static std::array<QString, 3> lockTexts();
    QPoint cascadePosition(QSize size) const;
    QString modelTitle() const;
    ChannelPrinting &printing();

    QMdiArea *m_mdi;
    QDockWidget *m_wndTreeBar = nullptr;
    QTreeWidget *m_wndTree = nullptr;
    QToolBar *m_toolBar = nullptr;
    QLabel *m_portPane = nullptr;
    QLabel *m_bandPane = nullptr;
    std::array<QLabel *, 3> m_lockPanes{};
    LockKeyMonitor *m_lockKeys = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    std::array<QAction *, kPageKindCount> m_pageActions{};
    std::array<QPointer<CMyChildFrame>, kPageKindCount> m_frames{};
    QPointer<CMyChildFrame> m_activeFrame;
    bool m_creatingFrame = false;
    QString m_strTitle;
    QString m_strCurrentFullPath;
    std::unique_ptr<ChannelPrinting> m_printing;   // the session's printer and the preview
};

// Refreshes the band pane of the status bar after the band limits changed (no-op without a main frame).
void RefreshBandPane();
