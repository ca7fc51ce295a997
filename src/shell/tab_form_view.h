#pragma once

#include "shell/base_form_view.h"

#include <QStringList>

#include <vector>

class QTabWidget;

// A page view that holds page dialogs behind tabs (Basic, Alarm, DTMF, 2 Tone, dPMR). Pages
// added without a tab label are never shown but load and store like the others.
//
// The consistency rules of such views: a load reaches every page, each refreshing its lists and
// then loading; a store reaches the page of the current tab (storesAllPages: every page); leaving
// a tab stores the page left, then the pages are loaded and the new tab shown; closing the view
// stores the current page, then every page stores as it goes.
class CTabFormView : public CBaseFormView
{
    Q_OBJECT
public:
    // helpContext: the view's own topic, for tabs without one of their own.
    explicit CTabFormView(QWidget *parent = nullptr, int helpContext = 0);

    void LoadFromImage() override;
    void SaveToImage() override;
    void OnDestroy() override;
    // The current tab's own topic, else the view's.
    int helpContext() const override;

    QTabWidget *tabs() const { return m_tabs; }
    int pageCount() const { return int(m_pages.size()); }
    CBasePageDlg *page(int i) const { return m_pages[std::size_t(i)]; }
    // The page of the current tab.
    CBasePageDlg *currentPage() const;

protected:
    // Adds a page; an empty label gives it no tab. Call in the order of the view's pages.
    void addPage(CBasePageDlg *page, const QString &tabLabel);
    // Selects the first tab and shows its page; call once every page is added.
    void finishPages();

    // Whether a store covers every page rather than the current tab's.
    virtual bool storesAllPages() const { return false; }
    // What showing a new tab loads; by default the whole view.
    virtual void loadAfterTabChange(CBasePageDlg *shown);

private:
    void onTabChanged(int index);

    QTabWidget *m_tabs;
    std::vector<CBasePageDlg *> m_pages;
    std::vector<CBasePageDlg *> m_tabPages;   // by tab index
    int m_currentTab = -1;
    int m_helpContext;
    bool m_destroyed = false;
};
