#include "shell/help_window.h"

#include "app/app_globals.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// topics.txt beside the help pages maps a help context to its page: "<context> <file>" a line.
QString HelpTopicFile(int context)
{
    const QString dir = QFileInfo(g_strHelpFile).absolutePath() + u'/';
    if (context == 0)
        return g_strHelpFile;
    QFile map(dir + QStringLiteral("topics.txt"));
    if (map.open(QIODevice::ReadOnly)) {
        while (!map.atEnd()) {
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

class HelpWindow : public QDialog
{
public:
    explicit HelpWindow(QWidget *owner) : QDialog(owner), m_browser(new QTextBrowser(this))
    {
        setWindowTitle(tr("Help"));
        setAttribute(Qt::WA_DeleteOnClose);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_browser);
        m_browser->setOpenExternalLinks(false);
        resize(640, 520);
    }
    void showTopic(const QString &page)
    {
        const QString file = page.section(u'#', 0, 0);
        const QString anchor = page.section(u'#', 1);
        QUrl url = QUrl::fromLocalFile(file);
        if (!anchor.isEmpty())
            url.setFragment(anchor);
        m_browser->setSource(url);
    }

private:
    QTextBrowser *m_browser;
};

QPointer<HelpWindow> g_helpWindow;

} // namespace

void ShowHelp(QWidget *owner, int context)
{
    const QString page = HelpTopicFile(context);
    // A missing help file is the help's own business: nothing is reported.
    if (!QFileInfo::exists(page.section(u'#', 0, 0)))
        return;
    if (!g_helpWindow)
        g_helpWindow = new HelpWindow(owner ? owner->window() : nullptr);
    g_helpWindow->showTopic(page);
    g_helpWindow->show();
    g_helpWindow->raise();
}
