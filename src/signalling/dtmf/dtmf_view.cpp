/*
 * Builds the DTMF page as two tabs, Code then PTTID, and registers a factory for it together with
 * its help file and the DTMF region.
 */
#include "signalling/dtmf/dtmf_view.h"

#include "shell/page_kinds.h"
#include "signalling/dtmf/dtmf_code_dlg.h"
#include "signalling/dtmf/dtmf_layout.h"
#include "signalling/dtmf/ptt_id_dlg.h"

CDtmfView::CDtmfView(QWidget *parent) : CTabFormView(parent), m_code(new CDtmfCodeDlg), m_pttId(new CPttIdDlg)
{
    addPage(m_code, tr("Code"));
    addPage(m_pttId, tr("PTTID"));
    finishPages();
}

void registerDtmfPage()
{
    RegisterPage({PageKind::Dtmf, [] { return new CDtmfView; }, {{CDtmfView::kHelpContext, "dtmf.html"}}, {&dtmfRegion}});
}
