#pragma once

#include "shell/tab_form_view.h"

class CBootPasswordDlg;
class CKeyDlg;
class CMenuDlg;
class COneKeyDlg;
class COptionDlg;
class CToneLightDlg;

// The Basic page: Option, Tone Light, Key and Menu tabs, and the One Key and Boot Password pages,
// which have no tab but load and store with the others.
class CBasicSettingView : public CTabFormView
{
    Q_OBJECT
public:
    // F1 on the Menu tab (and on the page command).
    static constexpr int kHelpContext = 32789;

    explicit CBasicSettingView(QWidget *parent = nullptr);

    COptionDlg *optionPage() const { return m_option; }
    CToneLightDlg *toneLightPage() const { return m_toneLight; }
    CKeyDlg *keyPage() const { return m_key; }
    CMenuDlg *menuPage() const { return m_menu; }
    COneKeyDlg *oneKeyPage() const { return m_oneKey; }
    CBootPasswordDlg *bootPasswordPage() const { return m_bootPassword; }

private:
    COptionDlg *m_option;
    CToneLightDlg *m_toneLight;
    CKeyDlg *m_key;
    CMenuDlg *m_menu;
    COneKeyDlg *m_oneKey;
    CBootPasswordDlg *m_bootPassword;
};

// Registers the Basic page with the main frame.
void registerBasicPage();
