/*
 * Hosts a page view's dialogs in a QTabWidget. All pages are kept in m_pages and the tabbed ones
 * in m_tabPages, so a tab index maps straight to its page. m_currentTab is tracked by hand rather
 * than read from the widget, because onTabChanged must still know the page being left when the new
 * index arrives.
 */
#include "shell/tab_form_view.h"

#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

CTabFormView::CTabFormView(QWidget *parent, int helpContext)
    : CBaseFormView(parent), m_tabs(new QTabWidget(this)), m_helpContext(helpContext)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CTabFormView::onTabChanged);
}

void CTabFormView::addPage(CBasePageDlg *page, const QString &tabLabel)
{
    m_pages.push_back(page);
    if (tabLabel.isEmpty()) {
        // A page without a tab lives hidden in the view.
        page->setParent(this);
        page->hide();
    } else {
        // Adding the first tab makes it current and would emit currentChanged, which would store
        // and load pages before setup ends; finishPages sets the tab state instead.
        const QSignalBlocker blocker(m_tabs);
        m_tabs->addTab(page, tabLabel);
        m_tabPages.push_back(page);
    }
    page->OnInitDialog();
}

void CTabFormView::finishPages()
{
    const QSignalBlocker blocker(m_tabs);
    m_tabs->setCurrentIndex(0);
    m_currentTab = m_tabs->currentIndex();
}

CBasePageDlg *CTabFormView::currentPage() const
{
    // Before finishPages the index is -1, and that or an index past the tabbed pages gives no
    // page.
    return m_currentTab >= 0 && m_currentTab < int(m_tabPages.size()) ? m_tabPages[std::size_t(m_currentTab)] : nullptr;
}

int CTabFormView::helpContext() const
{
    const CBasePageDlg *page = currentPage();
    return page && page->helpContext() != 0 ? page->helpContext() : m_helpContext;
}

void CTabFormView::LoadFromImage()
{
    for (CBasePageDlg *p : m_pages) {
        p->RefreshLists();
        p->LoadFromImage();
    }
}

void CTabFormView::SaveToImage()
{
    if (storesAllPages()) {
        for (CBasePageDlg *p : m_pages)
            p->SaveToImage();
    } else if (CBasePageDlg *p = currentPage()) {
        p->SaveToImage();
    }
}

void CTabFormView::OnDestroy()
{
    // The guard keeps a second call from storing again or destroying the pages twice.
    if (m_destroyed)
        return;
    m_destroyed = true;
    SaveToImage();
    // Every page stores as its window goes, the hidden ones included.
    for (CBasePageDlg *p : m_pages)
        p->OnDestroy();
}

void CTabFormView::loadAfterTabChange(CBasePageDlg *) { LoadFromImage(); }

void CTabFormView::onTabChanged(int index)
{
    // The page left stores into its own records before anything is loaded.
    if (CBasePageDlg *left = currentPage())
        left->SaveToImage();
    m_currentTab = index;
    if (CBasePageDlg *shown = currentPage())
        loadAfterTabChange(shown);
}
