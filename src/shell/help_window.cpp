/*
 * Maps numeric help contexts to HTML pages and shows them in one shared help window that deletes
 * itself on close. HelpTopicFile tries page registrations first, then topics.txt beside the start
 * page, and otherwise falls back to the start page. ShowHelp reparents the window under the active
 * modal dialog or the owner's window, then loads the page into it. An application-wide key filter
 * turns unmodified F1 in a menu or a modal dialog into a context through helpKeyContext and hands
 * it to the callback given to installHelpKeys. Contexts are stored as a dynamic property on
 * actions, dialogs and controls.
 */
#include "shell/help_window.h"

#include "app/app_globals.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// topics.txt beside the help pages maps a help context to its page: "<context> <file>" a line.
namespace {

QHash<int, QString> &registeredTopics()
{
    // Function-local static, so it is constructed on first use whenever a registration runs.
    static QHash<int, QString> topics;
    return topics;
}

} // namespace

void RegisterHelpTopic(int context, const QString &file) { registeredTopics().insert(context, file); }

QString HelpTopicFile(int context)
{
    // The directory ends in '/', so file names from registrations and from topics.txt are appended
    // directly.
    const QString dir = QFileInfo(g_strHelpFile).absolutePath() + u'/';
    if (context == 0)
        return g_strHelpFile;
    // A registration wins over topics.txt; if the registered file is missing, the lookup falls
    // through to the map.
    if (const auto it = registeredTopics().constFind(context); it != registeredTopics().cend()) {
        const QString page = dir + *it;
        // Only the part before '#' is checked; for "dtmf.htm#keys" it is dir + "dtmf.htm".
        if (QFileInfo::exists(page.section(u'#', 0, 0)))
            return page;
    }
    QFile map(dir + QStringLiteral("topics.txt"));
    if (map.open(QIODevice::ReadOnly)) {
        while (!map.atEnd()) {
            // simplified() collapses whitespace, so " 12\tpage.htm " splits into two parts. Lines
            // with any other count are skipped, and the first matching line whose file exists
            // wins. The context is compared as decimal text, so the map must write 65537 rather
            // than 0x10001.
            const QStringList parts = QString::fromUtf8(map.readLine()).simplified().split(u' ');
            if (parts.size() == 2 && parts[0] == QString::number(context)) {
                const QString page = dir + parts[1];
                if (QFileInfo::exists(page.section(u'#', 0, 0)))
                    return page;
            }
        }
    }
    return g_strHelpFile;
}

namespace {

const char *const kHelpContextProperty = "helpContext";

class HelpWindow : public QDialog
{
public:
    explicit HelpWindow(QWidget *owner) : QDialog(owner), m_browser(new QTextBrowser(this))
    {
        // No Q_OBJECT here: tr() would look in QDialog's context.
        setWindowTitle(QCoreApplication::translate("HelpWindow", "Help"));
        // Closing destroys the window; g_helpWindow then reads null, and the next ShowHelp builds
        // a new one.
        setAttribute(Qt::WA_DeleteOnClose);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_browser);
        // Links are not passed on to the desktop's handler.
        m_browser->setOpenExternalLinks(false);
        resize(640, 520);
    }
    QUrl source() const { return m_browser->source(); }
    void showTopic(const QString &page)
    {
        const QString file = page.section(u'#', 0, 0);
        // Everything after the first '#' is the anchor; with no '#', the anchor is empty and no
        // fragment is set.
        const QString anchor = page.section(u'#', 1);
        QUrl url = QUrl::fromLocalFile(file);
        if (!anchor.isEmpty())
            url.setFragment(anchor);
        m_browser->setSource(url);
    }

private:
    QTextBrowser *m_browser;
};

// A QPointer, so it becomes null once the window is deleted.
QPointer<HelpWindow> g_helpWindow;

// A modal dialog blocks every window but its own children: help asked for while one is open
// becomes its child, so it can be read and scrolled beside the dialog, and returns to the main
// window when the dialog is done.
void placeHelpWindow(QWidget *home)
{
    QWidget *modal = QApplication::activeModalWidget();
    // Keeps the help window from ever becoming its own parent.
    if (modal == g_helpWindow)
        modal = nullptr;
    QWidget *parent = modal ? modal : home;
    if (!g_helpWindow) {
        g_helpWindow = new HelpWindow(parent);
    } else if (g_helpWindow->parentWidget() != parent) {
        // Passing the current flags keeps it a separate window. setParent also hides it, which the
        // finished handler below makes up for.
        g_helpWindow->setParent(parent, g_helpWindow->windowFlags());
    }
    auto *dialog = qobject_cast<QDialog *>(modal);
    if (!dialog)
        return;
    // Held weakly, so a main window deleted meanwhile makes the help window parentless instead of
    // leaving it a dangling parent.
    QPointer<QWidget> back = home;
    // Each call while the same dialog is open adds another connection. After the first one
    // reparents the window, the parent check makes the rest return.
    QObject::connect(dialog, &QDialog::finished, g_helpWindow, [dialog, back] {
        if (!g_helpWindow || g_helpWindow->parentWidget() != dialog)
            return;
        // Read before setParent, which hides the window.
        const bool shown = g_helpWindow->isVisible();
        g_helpWindow->setParent(back, g_helpWindow->windowFlags());
        if (shown)
            g_helpWindow->show();
    });
}

class HelpKeyFilter : public QObject
{
public:
    HelpKeyFilter(QObject *owner, std::function<void(int)> open) : QObject(owner), m_open(std::move(open)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Only plain F1 is handled, and the keypad flag is ignored; Shift+F1, for example, passes
        // through.
        if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        const std::optional<int> context = widget ? helpKeyContext(widget) : std::nullopt;
        // No context means the widget keeps F1 for itself.
        if (!context)
            return false;
        // Holding F1 opens help once; the repeats are swallowed.
        if (key->isAutoRepeat())
            return true;
        // F1 in a menu ends the menu, as choosing would.
        if (qobject_cast<QMenu *>(widget) || qobject_cast<QMenuBar *>(widget)) {
            // Closes nested popups from the innermost out; the count bounds the loop should a
            // popup stay active after close().
            for (int i = 0; i < 16 && QApplication::activePopupWidget(); ++i)
                QApplication::activePopupWidget()->close();
        }
        m_open(*context);
        return true;
    }

private:
    std::function<void(int)> m_open;
};

} // namespace

void setHelpContext(QObject *target, int context) { target->setProperty(kHelpContextProperty, context); }

// A missing property converts to 0, the start page, as does a null target.
int helpContextOf(const QObject *target) { return target ? target->property(kHelpContextProperty).toInt() : 0; }

std::optional<int> helpKeyContext(QWidget *widget)
{
    // With nothing highlighted, activeAction() is null, which gives 0.
    if (auto *menu = qobject_cast<QMenu *>(widget))
        return helpContextOf(menu->activeAction());
    if (auto *bar = qobject_cast<QMenuBar *>(widget))
        return helpContextOf(bar->activeAction());
    QWidget *modal = QApplication::activeModalWidget();
    // F1 is claimed only inside the window of the active modal widget.
    if (!modal || widget->window() != modal)
        return std::nullopt;
    // The nearest declaration from the focused control up to the dialog: a tab may have its own.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        // A zero context counts as undeclared, so the search goes on up to the dialog.
        if (const int context = helpContextOf(w))
            return context;
        if (w == modal)
            break;
    }
    return 0;
}

void installHelpKeys(QObject *owner, std::function<void(int context)> open)
{
    // The filter is a child of owner; deleting owner deletes it, which removes it from the
    // application.
    qApp->installEventFilter(new HelpKeyFilter(owner, std::move(open)));
}

void ShowHelp(QWidget *owner, int context)
{
    const QString page = HelpTopicFile(context);
    // A missing help file is the help's own business: nothing is reported.
    if (!QFileInfo::exists(page.section(u'#', 0, 0)))
        return;
    // A null owner leaves the window without a parent unless a modal dialog is open.
    placeHelpWindow(owner ? owner->window() : nullptr);
    // placeHelpWindow has created the window if none existed, so it is non-null here.
    g_helpWindow->showTopic(page);
    g_helpWindow->show();
    g_helpWindow->raise();
    g_helpWindow->activateWindow();
}

QUrl shownHelpPage()
{
    return g_helpWindow && g_helpWindow->isVisible() ? g_helpWindow->source() : QUrl();
}

QWidget *helpWindow() { return g_helpWindow; }
