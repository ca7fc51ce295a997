/*
 * Builds the 2-tone page from a System tab and a Contact tab, and registers it with its help topic
 * and both 2-tone regions.
 */
#include "signalling/two_tone/two_tone_view.h"

#include "shell/page_kinds.h"
#include "signalling/two_tone/t2_contact_dlg.h"
#include "signalling/two_tone/t2_system_dlg.h"
#include "signalling/two_tone/two_tone_layout.h"

CT2View::CT2View(QWidget *parent) : CTabFormView(parent), m_system(new CT2SystemDlg), m_contact(new CT2ContactDlg)
{
    addPage(m_system, tr("System"));
    addPage(m_contact, tr("Contact"));
    // Runs once, after both tabs have been added.
    finishPages();
}

void registerTwoTonePage()
{
    RegisterPage({PageKind::TwoTone,
                  [] { return new CT2View; },
                  {{CT2View::kHelpContext, "two_tone.html"}},
                  {&twoToneRegion, &twoToneNamesRegion}});
}
