/*
 * Builds the program's main window: the menus, the toolbar, a status bar with port, band and
 * lock-key panes, a docked tree of pages, and an MDI area that holds one frame per page kind. Tree
 * clicks and Edit menu items both end in OpenPage, which activates or creates the frame kept in
 * m_frames for that kind. The activation handler makes the page that was in front store its edits
 * before the new one loads. File, radio and print commands first store every page into the shared
 * RadioImage through PrepareTransfer, and after the image is replaced, reloadFromImage loads the
 * pages back from it. The constructor must create the menus before the toolbar, status bar and
 * tree, because each of those adds its toggle to the View menu.
 */
#include "shell/main_frame.h"

#include "app/access_codes.h"
#include "app/app_globals.h"
#include "app/hidden_modes.h"
#include "image/band_table.h"
#include "app/default_image.h"
#include "app/program_regions.h"
#include "image/derived_data.h"
#include "image/image_blocks.h"
#include "image/param_file.h"
#include "image/validation.h"
#include "link/port_list.h"
#include "shell/about_dlg.h"
#include "shell/base_form_view.h"
#include "shell/channel_printing.h"
#include "shell/child_frame.h"
#include "shell/command_ids.h"
#include "shell/help_window.h"
#include "shell/lock_keys.h"
#include "shell/message_box.h"
#include "shell/mode_dlg.h"
#include "shell/password_dlg.h"
#include "shell/port_setting_dlg.h"
#include "shell/print_layout.h"
#include "shell/view_state.h"
#include "variants/variant.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QProxyStyle>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

// Set by setCurrentFile, cleared by OnFileNew, and passed to printDocumentName when printing.
QString g_strCurrentPath;

namespace {

// Set by the constructor and cleared by the destructor only if it still points at that frame;
// instance() and RefreshBandPane read it.
CMainFrame *g_mainFrame = nullptr;

// Only marked for translation here; tr(kParamFilter) in CMainFrame translates it when used, so the
// context given here must stay "CMainFrame".
const char *const kParamFilter = QT_TRANSLATE_NOOP("CMainFrame", "Param Files (*.dat)");

// Tree labels, menu texts and page titles all go through this one context. OnTreeClick and
// ApplyVfoPage match items by the translated text, so every side must use the same function.
QString pageText(const char *text) { return QCoreApplication::translate("PageTree", text); }

// The page tree shows how its items hang together: dotted lines from each item to its parent and
// its siblings, and a box with + or - on items that have children. The usual styles on Linux draw
// only an arrow.
class TreeLineStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    // Only branch indicators are drawn here; all other elements go to the base style unchanged.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_IndicatorBranch) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        constexpr int kBox = 9;   // the +/- box, an odd size so the sign sits in its middle
        const QRect &r = option->rect;
        const int midX = r.left() + r.width() / 2;
        const int midY = r.top() + r.height() / 2;
        const bool hasBox = option->state & State_Children;
        // With kBox = 9 the box spans midX - 4 to midX + 4, and reach = 9 / 2 + 1 = 5, so a line
        // starts one pixel outside the box. Without a box, reach is 0 and the lines meet in the
        // middle.
        const int reach = hasBox ? kBox / 2 + 1 : 0;   // lines stop at the box's edge
        const QBrush dots(option->palette.color(QPalette::Dark), Qt::Dense4Pattern);
        const bool rtl = option->direction == Qt::RightToLeft;

        painter->save();
        // The horizontal stub runs from the middle toward the item's text: to the right for
        // left-to-right layouts, to the left for right-to-left.
        if (option->state & State_Item) {
            if (rtl)
                painter->fillRect(r.left(), midY, midX - reach - r.left(), 1, dots);
            else
                painter->fillRect(midX + reach, midY, r.right() - midX - reach + 1, 1, dots);
        }
        // A later sibling exists, so the vertical line continues from below the middle down to the
        // bottom edge to reach it.
        if (option->state & State_Sibling)
            painter->fillRect(midX, midY + reach, 1, r.bottom() - midY - reach + 1, dots);
        // Nothing stands above the first top-level item for a line to come from.
        bool firstOfAll = false;
        // The centre of the branch area lies on the item's own row, so indexAt finds that item.
        // Only row 0 of the top level counts as first of all.
        if (auto *view = qobject_cast<const QTreeView *>(widget)) {
            const QModelIndex index = view->indexAt(r.center());
            firstOfAll = (option->state & State_Item) && index.isValid() && !index.parent().isValid()
                && index.row() == 0;
        }
        // The upper half of the vertical line joins the item to its parent or the previous
        // sibling, and stops reach pixels above the middle when a box is drawn.
        if (!firstOfAll && (option->state & (State_Item | State_Sibling | State_Children | State_Open)))
            painter->fillRect(midX, r.top(), 1, midY - reach - r.top(), dots);
        if (hasBox) {
            const QRect box(midX - kBox / 2, midY - kBox / 2, kBox, kBox);
            painter->setPen(option->palette.color(QPalette::Dark));
            painter->setBrush(option->palette.color(QPalette::Base));
            // A 1-pixel pen outlines one pixel past a QRect's width, so shrinking it by one keeps
            // the drawn box at kBox pixels.
            painter->drawRect(box.adjusted(0, 0, -1, -1));
            painter->setPen(option->palette.color(QPalette::Text));
            painter->drawLine(box.left() + 2, midY, box.right() - 2, midY);
            // The minus is always drawn; the vertical stroke that turns it into a plus is added
            // only while the item is collapsed.
            if (!(option->state & State_Open))
                painter->drawLine(midX, box.top() + 2, midX, box.bottom() - 2);
        }
        painter->restore();
    }
};

} // namespace

// A single hooks object is created on first use. Start-up assigns its members, and every caller
// here tests the std::function for emptiness before calling it.
ShellHooks &shellHooks()
{
    static ShellHooks hooks;
    return hooks;
}

void RefreshBandPane()
{
    if (g_mainFrame)
        g_mainFrame->ShowBandText();
}

CMainFrame *CMainFrame::instance() { return g_mainFrame; }

// g_mainFrame is set first, so instance() already returns this frame while the window is being
// built.
CMainFrame::CMainFrame() : m_mdi(new QMdiArea(this))
{
    g_mainFrame = this;
    // The window covers the desktop's work area.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    SetTitle(modelTitle());
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &CMainFrame::onSubWindowActivated);

    createMenus();
    installHelpKeys(this, [this](int context) { WinHelpA(context); });
    createToolBar();
    createStatusBar();
    createTree();
    createHiddenCommands();

    // The default image is loaded before any page opens, so the Channel page loads from it.
    // ApplyVfoPage needs both the tree and the Edit menu built above.
    LoadDefaultImage();
    OnChannel();
    ShowPortText();
    ShowBandText();
    ApplyVfoPage();
}

CMainFrame::~CMainFrame()
{
    // The frames go with the MDI area after this body; they must not call back into a half-destroyed frame.
    disconnect(m_mdi, nullptr, this, nullptr);
    for (QMdiSubWindow *w : m_mdi->subWindowList())
        disconnect(w, nullptr, this, nullptr);
    // Clearing only when it still points here leaves a newer main frame's pointer in place.
    if (g_mainFrame == this)
        g_mainFrame = nullptr;
}

QString CMainFrame::modelTitle() const
{
    // Reads the model name from the Setup section of the ini file; it is empty when the key is
    // missing.
    return g_IniFile.GetString(QStringLiteral("Setup"), QStringLiteral("Model"), QString());
}

void CMainFrame::SetTitle(const QString &title)
{
    m_strTitle = title;
    setWindowTitle(title);
}

void CMainFrame::changeEvent(QEvent *event)
{
    // A maximised page frame would add its own title to ours; only the program sets the title.
    if (event->type() == QEvent::WindowTitleChange && windowTitle() != m_strTitle)
        setWindowTitle(m_strTitle);
    QMainWindow::changeEvent(event);
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    // Closing asks nothing; each page stores as its frame closes.
    m_mdi->closeAllSubWindows();
    QMainWindow::closeEvent(event);
}

void CMainFrame::createMenus()
{
    // Each item carries its command id, the help context of F1 while it is highlighted.
    auto add = [this](QMenu *menu, const QString &text, auto slot, int command, const QKeySequence &key = {}) {
        QAction *a = menu->addAction(text);
        if (!key.isEmpty())
            a->setShortcut(key);
        setHelpContext(a, command);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    QMenu *file = menuBar()->addMenu(tr("&File"));
    add(file, tr("&New(&N)"), &CMainFrame::OnFileNew, command::kFileNew, QKeySequence(Qt::CTRL | Qt::Key_N));
    add(file, tr("&Open(&O)..."), &CMainFrame::OnFileOpen, command::kFileOpen, QKeySequence(Qt::CTRL | Qt::Key_O));
    add(file, tr("&Save(&S)"), &CMainFrame::OnFileSave, command::kFileSave, QKeySequence(Qt::CTRL | Qt::Key_S));
    add(file, tr("Save &As(&A)..."), &CMainFrame::OnFileSaveAs, command::kFileSaveAs);
    file->addSeparator();
    add(file, tr("&Print..."), &CMainFrame::OnFilePrint, command::kPrint, QKeySequence(Qt::CTRL | Qt::Key_P));
    add(file, tr("Print Pre&view"), &CMainFrame::OnFilePrintPreview, command::kPrintPreview);
    add(file, tr("P&rint Setup..."), &CMainFrame::OnFilePrintSetup, command::kPrintSetup);
    file->addSeparator();
    add(file, tr("E&xit(&X)"), &QWidget::close, command::kExit);

    m_editMenu = menuBar()->addMenu(tr("&Edit"));
    add(m_editMenu, tr("Frequency range"), &CMainFrame::OnFrequencyRange, command::kFrequencyRange);
    // m_pageActions is indexed by PageKind, so PruneEditMenu and ApplyVfoPage can later remove or
    // reinsert a page's action. Kinds not in kMenuOrder keep a null entry.
    for (PageKind kind : kMenuOrder) {
        QAction *a = m_editMenu->addAction(pageText(pageInfo(kind).menuText));
        setHelpContext(a, pageInfo(kind).command);
        connect(a, &QAction::triggered, this, [this, kind] { OpenPage(kind); });
        m_pageActions[int(kind)] = a;
    }

    QMenu *program = menuBar()->addMenu(tr("&Program"));
    add(program, tr("Read"), &CMainFrame::OnRead, command::kRead);
    add(program, tr("Write"), &CMainFrame::OnWrite, command::kWrite);
    if (variant().offersAdjust())
        add(program, tr("Adjust"), &CMainFrame::OnAdjust, command::kAdjust);

    // Left empty here; the toolbar, status bar and tree toggles are appended to it later.
    m_viewMenu = menuBar()->addMenu(tr("&View"));

    QMenu *setting = menuBar()->addMenu(tr("&Setting"));
    add(setting, tr("Port"), &CMainFrame::OnPort, command::kPort);

    QMenu *window = menuBar()->addMenu(tr("&Window"));
    QAction *cascade = window->addAction(tr("Cascade(&C)"));
    setHelpContext(cascade, command::kCascade);
    connect(cascade, &QAction::triggered, m_mdi, &QMdiArea::cascadeSubWindows);
    QAction *tile = window->addAction(tr("Tile(&T)"));
    setHelpContext(tile, command::kTile);
    connect(tile, &QAction::triggered, m_mdi, &QMdiArea::tileSubWindows);
    QAction *arrange = window->addAction(tr("Arrange(&A)"));
    setHelpContext(arrange, command::kArrange);
    // Example: two minimised frames 160 px wide and 30 px high, with a viewport 600 px high, go to
    // (0, 570) and (160, 570). Frames that are not minimised are not moved.
    connect(arrange, &QAction::triggered, this, [this] {
        // Lines the minimised frames up along the bottom of the client area.
        int x = 0;
        for (QMdiSubWindow *w : m_mdi->subWindowList()) {
            if (!w->isMinimized())
                continue;
            w->move(x, m_mdi->viewport()->height() - w->height());
            x += w->width();
        }
    });

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    add(help, tr("Help"), &CMainFrame::OnHelpContents, command::kHelp);
    help->addSeparator();
    add(help, tr("About..."), &CMainFrame::OnAbout, command::kAbout);
}

void CMainFrame::createToolBar()
{
    m_toolBar = addToolBar(tr("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("toolbar"));
    m_toolBar->setIconSize(QSize(16, 16));
    auto add = [this](QStyle::StandardPixmap icon, const QString &prompt, auto slot) {
        // A prompt is "status line text\ntooltip".
        const QStringList parts = prompt.split(u'\n');
        QAction *a = m_toolBar->addAction(style()->standardIcon(icon), parts.value(1));
        a->setStatusTip(parts.value(0));
        a->setToolTip(parts.value(1));
        connect(a, &QAction::triggered, this, slot);
    };
    add(QStyle::SP_FileIcon, tr("Create a new document\nNew"), &CMainFrame::OnFileNew);
    add(QStyle::SP_DialogOpenButton, tr("Open an existing document\nOpen"), &CMainFrame::OnFileOpen);
    add(QStyle::SP_DialogSaveButton, tr("Save the active document\nSave"), &CMainFrame::OnFileSave);
    m_toolBar->addSeparator();
    add(QStyle::SP_ArrowDown, tr("Read Data From Radio\nRead"), &CMainFrame::OnRead);
    add(QStyle::SP_ArrowUp, tr("Write Data To Radio\nWrite"), &CMainFrame::OnWrite);
    m_toolBar->addSeparator();
    add(QStyle::SP_FileDialogDetailedView, tr("Print the active document\nPrint"), &CMainFrame::OnFilePrint);
    add(QStyle::SP_ComputerIcon, tr("Communication port\nPort"), &CMainFrame::OnPort);
    // The help button has no prompt and no text, only the icon.
    QAction *help = m_toolBar->addAction(style()->standardIcon(QStyle::SP_DialogHelpButton), QString());
    connect(help, &QAction::triggered, this, &CMainFrame::OnHelpContents);

    QAction *toggle = m_toolBar->toggleViewAction();
    toggle->setText(tr("&Toolbar(&T)"));
    setHelpContext(toggle, 59392);
    m_viewMenu->addAction(toggle);
}

void CMainFrame::createStatusBar()
{
    QStatusBar *bar = statusBar();
    // "Ready" whenever no prompt is shown.
    connect(bar, &QStatusBar::messageChanged, bar, [bar](const QString &text) {
        if (text.isEmpty())
            bar->showMessage(tr("Ready"));
    });
    bar->showMessage(tr("Ready"));
    m_portPane = new QLabel(bar);
    m_portPane->setAlignment(Qt::AlignCenter);
    m_portPane->setFixedWidth(50);
    m_bandPane = new QLabel(bar);
    m_bandPane->setAlignment(Qt::AlignCenter);
    m_bandPane->setFixedWidth(200);
    bar->addPermanentWidget(m_portPane);
    bar->addPermanentWidget(m_bandPane);
    // Caps, Num and Scroll Lock: each pane is wide enough for its text and shows it while the lock is on.
    for (QLabel *&pane : m_lockPanes) {
        pane = new QLabel(bar);
        pane->setAlignment(Qt::AlignCenter);
        bar->addPermanentWidget(pane);
    }
    // Each lock pane is fixed at its own text's width plus 12 px, so the bar does not shift when a
    // lock's text appears or disappears.
    const std::array<QString, 3> texts = lockTexts();
    for (size_t i = 0; i < m_lockPanes.size(); ++i)
        m_lockPanes[i]->setFixedWidth(m_lockPanes[i]->fontMetrics().horizontalAdvance(texts[i]) + 12);
    // The monitor is a child of this window. changed only comes on a change, so ShowLockKeys is
    // called once here to show the states at start.
    m_lockKeys = new LockKeyMonitor(this);
    connect(m_lockKeys, &LockKeyMonitor::changed, this, &CMainFrame::ShowLockKeys);
    ShowLockKeys();

    QAction *toggle = m_viewMenu->addAction(tr("&Status Bar(&S)"));
    setHelpContext(toggle, 59393);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    connect(toggle, &QAction::toggled, bar, &QWidget::setVisible);
}

void CMainFrame::createTree()
{
    m_wndTreeBar = new QDockWidget(tr("Tree Bar"), this);
    m_wndTreeBar->setObjectName(QStringLiteral("treeBar"));
    m_wndTree = new QTreeWidget(m_wndTreeBar);
    m_wndTree->setHeaderHidden(true);
    m_wndTree->setRootIsDecorated(true);
    m_wndTree->setFrameShadow(QFrame::Sunken);
    // The style is parented to the tree so it is deleted with it; setStyle does not take
    // ownership.
    auto *lines = new TreeLineStyle;
    lines->setParent(m_wndTree);
    m_wndTree->setStyle(lines);
    // The root item shows the model name, and its children follow kTreeOrder. The Gps page is left
    // out unless this variant offers it for the company index.
    auto *root = new QTreeWidgetItem(m_wndTree, QStringList(g_strModelName));
    for (PageKind kind : kTreeOrder) {
        if (kind == PageKind::Gps && !variant().offersGps(g_nCompanyIndex))
            continue;
        new QTreeWidgetItem(root, QStringList(pageText(pageInfo(kind).treeLabel)));
    }
    root->setExpanded(true);
    m_wndTreeBar->setWidget(m_wndTree);
    addDockWidget(Qt::LeftDockWidgetArea, m_wndTreeBar);
    // Starts the tree bar 150 px wide.
    resizeDocks({m_wndTreeBar}, {150}, Qt::Horizontal);
    connect(m_wndTree, &QTreeWidget::itemClicked, this, &CMainFrame::OnTreeClick);

    QAction *toggle = m_wndTreeBar->toggleViewAction();
    toggle->setText(tr("Tree View"));
    setHelpContext(toggle, command::kStatusBar);
    m_viewMenu->addAction(toggle);
}

void CMainFrame::createHiddenCommands()
{
    // No menu offers them; the keys work over every page of the main window.
    auto *profession = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F11), this);
    connect(profession, &QShortcut::activated, this, &CMainFrame::OnProfessionMode);
    auto *work = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12), this);
    connect(work, &QShortcut::activated, this, &CMainFrame::OnWorkMode);
}

// The password dialog checks the typed code against m_strExpected. Only when the mode dialog is
// accepted is the VFO page withdrawn or offered again to match the mode.
void CMainFrame::OnProfessionMode()
{
    CPasswordDlg password(this);
    password.m_strExpected = g_strProfessionCode;
    if (password.DoModal() != QDialog::Accepted)
        return;
    CProfessionModeDlg dlg(this);
    if (dlg.DoModal() == QDialog::Accepted)
        ApplyVfoPage();
}

void CMainFrame::OnWorkMode()
{
    CPasswordDlg password(this);
    password.m_strExpected = g_strWorkModeCode;
    if (password.DoModal() != QDialog::Accepted)
        return;
    // Run through writeBehindFrontPage, so the page in front stores before the erase and reloads
    // afterward if the image changed.
    writeBehindFrontPage([this] {
        CWorkModeDlg dlg(this);
        if (dlg.DoModal() == QDialog::Accepted && g_bDualMode == 0) {
            // Which bands stay is decided by the image's entries as they are now, and the band table,
            // its valid flags and the status pane then show what is left.
            ReadBandLimits(RadioImage);
            eraseBandsForSingleMode(RadioImage, g_bandTable);
            ReadBandLimits(RadioImage);
            ShowBandText();
        }
    });
    // The Basic page shows the dual-watch rows by the work mode: it closes (storing) either way,
    // where the build closes it at all.
    if (variant().closesBasicPageAfterWorkMode() && m_activeFrame && m_activeFrame == pageFrame(PageKind::Basic))
        m_activeFrame->close();
}

void CMainFrame::PruneEditMenu()
{
    // A VFO action reinserted later by ApplyVfoPage goes before the Boot action. Once Boot is
    // removed, Qt appends it at the end instead.
    m_editMenu->removeAction(m_pageActions[int(PageKind::Boot)]);
    if (!variant().offersGps(g_nCompanyIndex))
        m_editMenu->removeAction(m_pageActions[int(PageKind::Gps)]);
}

// The loop keeps the last child whose text equals the translated VFO label; a null result means
// the page is not in the tree. Deleting a null item does nothing.
void CMainFrame::ApplyVfoPage()
{
    QTreeWidgetItem *root = m_wndTree->topLevelItem(0);
    const QString label = pageText(pageInfo(PageKind::Vfo).treeLabel);
    QTreeWidgetItem *vfoItem = nullptr;
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->text(0) == label)
            vfoItem = root->child(i);
    QAction *vfoAction = m_pageActions[int(PageKind::Vfo)];
    if (g_bProfessionMode) {
        delete vfoItem;
        m_editMenu->removeAction(vfoAction);
    } else {
        // A restored VFO item is appended at the end of the root's children, not at its place in
        // kTreeOrder.
        if (!vfoItem)
            new QTreeWidgetItem(root, QStringList(label));
        if (!m_editMenu->actions().contains(vfoAction))
            m_editMenu->insertAction(m_pageActions[int(PageKind::Boot)], vfoAction);
    }
}

void CMainFrame::OnTreeClick(QTreeWidgetItem *item, int)
{
    // The root, which has no parent, opens nothing.
    if (!item || !item->parent())
        return;
    // The dispatch compares the label exactly; "Boot" is known although the tree never holds it.
    for (int k = 0; k < kPageKindCount; ++k) {
        const PageKind kind = PageKind(k);
        if (item->text(0) == pageText(pageInfo(kind).treeLabel)) {
            OpenPage(kind);
            return;
        }
    }
}

// Counts frames still held; onFrameClosing and QPointer both leave closed slots null.
int CMainFrame::openFrameCount() const
{
    int n = 0;
    for (const auto &f : m_frames)
        n += f ? 1 : 0;
    return n;
}

// Opening has three outcomes: do nothing when the frame is already in front and the page asks to
// be skipped; activate an open frame, which makes the old page store and this one load; or create
// a frame. A missing factory or a null view opens nothing.
void CMainFrame::OpenPage(PageKind kind)
{
    const PageInfo &info = pageInfo(kind);
    CMyChildFrame *frame = m_frames[int(kind)];
    if (frame && frame == m_activeFrame && info.skipWhenActive)
        return;
    if (frame) {
        m_mdi->setActiveSubWindow(frame);
        if (info.focusOnActivate)
            frame->requestFocus();
        return;
    }
    const ViewFactory &factory = pageViewFactory(kind);
    if (!factory)
        return;
    CBaseFormView *view = factory();
    if (!view)
        return;
    frame = new CMyChildFrame(kind, view);
    // The frame is stored before it is positioned, so openFrameCount already includes it when
    // cascadePosition runs.
    m_frames[int(kind)] = frame;
    connect(frame, &CMyChildFrame::frameClosing, this, &CMainFrame::onFrameClosing);
    frame->setWindowTitle(pageText(info.title));

    // The view loads in its initial update; the activation that showing the frame causes must not
    // load it a second time before that.
    m_creatingFrame = true;
    m_mdi->addSubWindow(frame);
    // A page with a fixed width gets that size; otherwise the frame takes its view's size hint.
    if (info.width > 0)
        frame->resize(info.width, info.height);
    else
        frame->adjustSize();
    frame->move(cascadePosition(frame->size()));
    frame->show();
    // This activation reaches onSubWindowActivated, which stores the previous page but skips
    // loading this one while m_creatingFrame is set.
    m_mdi->setActiveSubWindow(frame);
    m_creatingFrame = false;
    frame->InitialUpdate();
    if (info.focusOnCreate)
        frame->requestFocus();
}

QPoint CMainFrame::cascadePosition(QSize size) const
{
    // Each new frame steps down and right by a title bar from the last, and starts again at the
    // corner where it would leave the client area, so a new page is never half outside it.
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
    // Example: with a title bar 20 px high, step is 24. With three frames open, the new frame
    // first tries (48, 48), then (24, 24), then falls back to (0, 0). The first frame has no
    // others and goes straight to (0, 0).
    const int others = openFrameCount() - 1;
    const QSize area = m_mdi->viewport()->size();
    for (int n = others; n > 0; --n) {
        const QPoint at(n * step, n * step);
        if (at.x() + size.width() <= area.width() && at.y() + size.height() <= area.height())
            return at;
    }
    return {0, 0};
}

void CMainFrame::onSubWindowActivated(QMdiSubWindow *window)
{
    // A null window means the main window lost the focus to a dialog: the page keeps its controls.
    auto *frame = qobject_cast<CMyChildFrame *>(window);
    if (!frame || frame == m_activeFrame)
        return;
    // The page left stores its edits before the page shown loads.
    if (m_activeFrame) {
        m_activeFrame->StorePage();
        m_activeFrame->setInFront(false);
    }
    m_activeFrame = frame;
    frame->setInFront(true);
    // During OpenPage the load is left to InitialUpdate.
    if (!m_creatingFrame)
        frame->LoadPage();
}

// Every slot holding this frame is cleared, so the next OpenPage for its kind builds a new frame.
// No later activation tries to store into it.
void CMainFrame::onFrameClosing(CMyChildFrame *frame)
{
    for (auto &f : m_frames)
        if (f == frame)
            f = nullptr;
    if (m_activeFrame == frame)
        m_activeFrame = nullptr;
}

void CMainFrame::SyncAllPages(bool load)
{
    // The active frame first, then the others.
    QList<QMdiSubWindow *> windows = m_mdi->subWindowList(QMdiArea::ActivationHistoryOrder);
    // The activation history runs from least to most recently active. For pages activated in the
    // order A, B, C, the pass visits C, B, A.
    std::reverse(windows.begin(), windows.end());
    for (QMdiSubWindow *w : windows) {
        auto *frame = qobject_cast<CMyChildFrame *>(w);
        if (!frame)
            continue;
        if (load)
            frame->LoadPage();
        else
            frame->StorePage();
    }
    // Derived maps are rebuilt only after every page has stored, so they reflect all edits.
    if (!load)
        DeriveImageMaps(RadioImage, programDeriveContext());
}

void CMainFrame::PrepareTransfer()
{
    keepFrontPageLook([this] {
        SyncAllPages(false);
        // Validation runs after derivation, and the front page reloads so it shows any values that
        // either step changed.
        validateImage();
        if (m_activeFrame)
            m_activeFrame->ReloadIfImageChanged();
    });
}

void CMainFrame::writeBehindFrontPage(const std::function<void()> &write)
{
    keepFrontPageLook([this, &write] {
        if (m_activeFrame)
            m_activeFrame->StorePage();
        write();
        if (m_activeFrame)
            m_activeFrame->ReloadIfImageChanged();
    });
}

void CMainFrame::keepFrontPageLook(const std::function<void()> &work)
{
    // front is a QPointer, so it becomes null if the frame is deleted during work. Its look is
    // restored only when the same frame is still in front afterward.
    const QPointer<CMyChildFrame> front = m_activeFrame;
    const PageViewState look = front ? PageViewState::capture(front->view()) : PageViewState{};
    work();
    if (front && front == m_activeFrame)
        look.restore();
}

void CMainFrame::validateImage()
{
    if (variant().validatesImage())
        ValidateImage(RadioImage, DefaultImage);
}

// The order matters: validate, read the band limits, refresh the band pane, then load every open
// page. If no page is open, the Channel page opens at the top-left corner.
void CMainFrame::reloadFromImage()
{
    validateImage();
    ReadBandLimits(RadioImage);
    ShowBandText();
    SyncAllPages(true);
    if (openFrameCount() == 0)
        openChannelAtCorner();
}

void CMainFrame::setCurrentFile(const QString &path)
{
    const QFileInfo info(path);
    g_strCurrentPath = info.fileName();
    m_strCurrentFullPath = info.absoluteFilePath();
    // Example: the model "X" and the file /d/a.dat give the title "X [ /d/a.dat ]".
    SetTitle(modelTitle() + QStringLiteral(" [ ") + m_strCurrentFullPath + QStringLiteral(" ]"));
}

void CMainFrame::OnFileNew()
{
    const auto answer = showMessage(this, tr("All data will be initalized! \nDo you want to continue"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                                    variant().newFileCaption(g_strModelName));
    if (answer != QMessageBox::Yes)
        return;
    // No store pass comes first, so unsaved page edits are replaced when the pages load the
    // default image.
    LoadDefaultImage();
    g_strCurrentPath.clear();
    m_strCurrentFullPath.clear();
    SetTitle(modelTitle());
    SyncAllPages(true);
}

void CMainFrame::reportFileError(const QString &reason)
{
    // An empty reason falls back to a fixed message.
    showMessage(this, reason.isEmpty() ? tr("Sorry, error not find.") : reason, QMessageBox::Ok,
                QMessageBox::Critical);
}

void CMainFrame::OnFileOpen()
{
    QFileDialog dialog(this, tr("Open"), g_strDataDir, tr(kParamFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("dat"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    OpenParamFile(dialog.selectedFiles().constFirst());
}

bool CMainFrame::OpenParamFile(const QString &path)
{
    // On failure the message is shown, and the current path and title stay unchanged.
    const FileResult result = readParamFile(path, ParamBlock, RadioImage);
    if (!result.ok) {
        reportFileError(result.reason);
        return false;
    }
    // A file's program-side block never replaces what the pages keep there (the stock 5-tone tables).
    RunParamFileReadHooks(ParamBlock);
    // The current file changes only after the image is loaded and the pages follow it.
    reloadFromImage();
    setCurrentFile(path);
    return true;
}

void CMainFrame::openChannelAtCorner()
{
    OnChannel();
    // OnChannel may only activate an open Channel frame; either way, that frame is moved to the
    // corner.
    if (CMyChildFrame *frame = pageFrame(PageKind::Channel))
        frame->move(0, 0);
}

bool CMainFrame::writeTo(const QString &path)
{
    const FileResult result = writeParamFile(path, ParamBlock, RadioImage);
    if (!result.ok)
        reportFileError(result.reason);
    return result.ok;
}

void CMainFrame::OnFileSave()
{
    // A document without a path goes through Save As, which asks for one.
    if (m_strCurrentFullPath.isEmpty()) {
        OnFileSaveAs();
        return;
    }
    PrepareTransfer();
    writeTo(m_strCurrentFullPath);
}

void CMainFrame::OnFileSaveAs()
{
    // Pages are stored before the dialog opens, so they are stored even if the user cancels.
    PrepareTransfer();
    QFileDialog dialog(this, tr("Save As"), g_strDataDir, tr(kParamFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("dat"));
    // Without a model name the default would be ".dat", a hidden file the Open dialog does not list:
    // the user types a name instead.
    if (!g_strModelName.isEmpty())
        dialog.selectFile(g_strDefaultFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SaveParamFile(dialog.selectedFiles().constFirst());
}

bool CMainFrame::SaveParamFile(const QString &path)
{
    if (!writeTo(path))
        return false;
    // The path and title change only after a successful write.
    setCurrentFile(path);
    return true;
}

void CMainFrame::OnRead()
{
    PrepareTransfer();
    // Without a hook, or when the transfer does not complete, the image is not reloaded; the pages
    // have still been stored.
    if (!shellHooks().runTransfer || !shellHooks().runTransfer(this, true, tr("Read")))
        return;
    reloadFromImage();
}

void CMainFrame::OnWrite()
{
    PrepareTransfer();
    if (!shellHooks().runTransfer)
        return;
    keepFrontPageLook([this] {
        // The transfer's result is ignored; the page in front reloads either way if the image
        // changed.
        shellHooks().runTransfer(this, false, tr("Write"));
        // A write stamps the date into the identity block, which the page in front may show.
        if (m_activeFrame)
            m_activeFrame->ReloadIfImageChanged();
    });
}

void CMainFrame::OnPort()
{
    CPortSettingDlg dlg(this);
    if (dlg.DoModal() == QDialog::Accepted)
        ShowPortText();
}

void CMainFrame::OnAbout()
{
    CAboutDlg dlg(this);
    dlg.DoModal();
}

void CMainFrame::OnFrequencyRange()
{
    if (!shellHooks().runFrequencyRange)
        return;
    writeBehindFrontPage([this] { shellHooks().runFrequencyRange(this); });
    // Refreshed after the dialog whatever its result, since the band limits may have changed.
    ShowBandText();
}

// Context 0 opens the help at its contents.
void CMainFrame::OnHelpContents() { ShowHelp(this, 0); }

void CMainFrame::WinHelpA(int context) { ShowHelp(this, context); }

void CMainFrame::OnAdjust()
{
    // A fixed program beside ours, started without a shell and without arguments; a missing one
    // reports nothing.
    QProcess::startDetached(g_strAppDir + QStringLiteral("Adjust/Program.exe"), {});
}

ChannelPrinting &CMainFrame::printing()
{
    // Created on the first print command and kept for the session. Its data callback stores all
    // pages each time it runs, so the printed lines match the pages.
    if (!m_printing) {
        m_printing = std::make_unique<ChannelPrinting>(this, [this] {
            PrepareTransfer();
            return ChannelPrintData{registeredPrintLines(RadioImage), printDocumentName(g_strCurrentPath, g_strDefaultFileName)};
        });
    }
    return *m_printing;
}

void CMainFrame::OnFilePrint() { printing().OnFilePrint(); }
void CMainFrame::OnFilePrintPreview() { printing().OnFilePrintPreview(); }
void CMainFrame::OnFilePrintSetup() { printing().OnFilePrintSetup(); }

void CMainFrame::ShowPortText()
{
    // The pane shows the short form of the port name, and its tooltip shows the full name.
    m_portPane->setText(portShortName(g_strPortName));
    m_portPane->setToolTip(g_strPortName);
}

// The order (Caps, Num, Scroll) must match both m_lockPanes and the on[] array in ShowLockKeys.
std::array<QString, 3> CMainFrame::lockTexts() { return {tr("CAP"), tr("NUM"), tr("SCRL")}; }

void CMainFrame::ShowLockKeys()
{
    const std::optional<LockKeyStates> state = m_lockKeys->state();
    // Without a state from the monitor, every lock counts as off and all three panes stay empty.
    const bool on[] = {state && state->caps, state && state->num, state && state->scroll};
    const std::array<QString, 3> texts = lockTexts();
    for (size_t i = 0; i < m_lockPanes.size(); ++i)
        m_lockPanes[i]->setText(on[i] ? texts[i] : QString());
}

void CMainFrame::ShowBandText()
{
    // The band text separates its ranges with tabs, which a status pane lays out; a label shows them as gaps.
    m_bandPane->setText(BandText().replace(u'\t', u' ').trimmed());
}
