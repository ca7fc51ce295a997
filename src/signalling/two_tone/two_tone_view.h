#pragma once

#include "shell/tab_form_view.h"

class CT2ContactDlg;
class CT2SystemDlg;

// The 2-tone page: the System and Contact tabs.
class CT2View : public CTabFormView
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 32785;

    explicit CT2View(QWidget *parent = nullptr);

    int helpContext() const override { return kHelpContext; }

    CT2SystemDlg *systemPage() const { return m_system; }
    CT2ContactDlg *contactPage() const { return m_contact; }

private:
    CT2SystemDlg *m_system;
    CT2ContactDlg *m_contact;
};

// Registers the 2-tone page with the main frame.
void registerTwoTonePage();
