/*
 * Builds the Basic view from six pages in one tab form view and registers it. The pages are added
 * in a fixed order, One Key and Boot Password with empty titles, and finishPages runs only after
 * all six are added. registerBasicPage maps each help context to its help file anchor and lists
 * the image regions of all six pages.
 */
#include "settings/basic/basic_setting_view.h"

#include "settings/boot_password/boot_password_dlg.h"
#include "settings/boot_password/boot_password_layout.h"
#include "settings/key/key_dlg.h"
#include "settings/key/key_layout.h"
#include "settings/menu/menu_dlg.h"
#include "settings/menu/menu_layout.h"
#include "settings/one_key/one_key_dlg.h"
#include "settings/option/option_dlg.h"
#include "settings/option/option_layout.h"
#include "settings/tone_light/tone_light_dlg.h"
#include "settings/tone_light/tone_light_layout.h"
#include "shell/page_kinds.h"

#include <QTabWidget>

CBasicSettingView::CBasicSettingView(QWidget *parent)
    : CTabFormView(parent, kHelpContext)
    , m_option(new COptionDlg)
    , m_toneLight(new CToneLightDlg)
    , m_key(new CKeyDlg)
    , m_menu(new CMenuDlg)
    , m_oneKey(new COneKeyDlg)
    , m_bootPassword(new CBootPasswordDlg)
{
    addPage(m_option, tr("Option"));
    addPage(m_toneLight, tr("Tone Light"));
    addPage(m_key, tr("Key"));
    addPage(m_menu, tr("Menu"));
    addPage(m_oneKey, QString());
    addPage(m_bootPassword, QString());
    finishPages();
    // Focus given to the view passes on to the tab widget.
    setFocusProxy(tabs());
}

void registerBasicPage()
{
    // Three tabs map to their own anchors, and the view's context maps to the page file without an
    // anchor.
    RegisterPage({PageKind::Basic,
                  [] { return new CBasicSettingView; },
                  {{COptionDlg::kHelpContext, "basic.html#option"},
                   {CToneLightDlg::kHelpContext, "basic.html#tone-light"},
                   {CKeyDlg::kHelpContext, "basic.html#key"},
                   {CBasicSettingView::kHelpContext, "basic.html"}},
                  {&optionRegion, &toneLightRegion, &keyRegion, &menuRegion, &oneKeyRegion, &bootPasswordRegion}});
}
