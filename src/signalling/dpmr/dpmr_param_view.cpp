/*
 * Builds the dPMR page as seven tabs over one radio image and registers it. The registration gives
 * a factory, help anchors and the regions the page's stores touch. When the user switches tabs,
 * only the shown tab reloads; it reads the image after the tab that was left has stored into it.
 */
#include "signalling/dpmr/dpmr_param_view.h"

#include "channels/channel_region.h"
#include "settings/one_key/one_key_layout.h"
#include "shell/page_kinds.h"
#include "signalling/dpmr/basic/dpmr_basic_dlg.h"
#include "signalling/dpmr/call_records/call_record_dlg.h"
#include "signalling/dpmr/contacts/contact_list_dlg.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/dpmr/encrypt/encrypt_dlg.h"
#include "signalling/dpmr/group_lists/group_rx_list_dlg.h"
#include "signalling/dpmr/inbox/inbox_dlg.h"
#include "signalling/dpmr/outbox/outbox_dlg.h"

CDpmrParamView::CDpmrParamView(QWidget *parent)
    : CTabFormView(parent, kHelpContext),
      m_basic(new CDpmrBasicDlg),
      m_encrypt(new CEncryptDlg),
      m_contacts(new CContactListDlg),
      m_groupLists(new CGroupRxListDlg),
      m_callRecords(new CCallRecordDlg),
      m_outbox(new COutboxDlg),
      m_inbox(new CInboxDlg)
{
    addPage(m_basic, tr("Basic"));
    addPage(m_encrypt, tr("Encrypt"));
    addPage(m_contacts, tr("Contact"));
    addPage(m_groupLists, tr("Group rx list"));
    addPage(m_callRecords, tr("Call records"));
    addPage(m_outbox, tr("Outbox"));
    addPage(m_inbox, tr("Inbox"));
    // finishPages comes after every addPage call.
    finishPages();
}

void CDpmrParamView::loadAfterTabChange(CBasePageDlg *shown)
{
    // The other tabs keep what they hold: each stored itself when it was left.
    shown->RefreshLists();
    // The shown tab's lists are refreshed before its values are read from the image.
    shown->LoadFromImage();
}

void registerDpmrPage()
{
    // Help anchors are listed for the view and four of its tabs; Call records, Outbox and Inbox
    // have none here.
    RegisterPage({PageKind::Dpmr,
                  [] { return new CDpmrParamView; },
                  {{CDpmrParamView::kHelpContext, "dpmr.html"},
                   {CDpmrBasicDlg::kHelpContext, "dpmr.html#basic"},
                   {CEncryptDlg::kHelpContext, "dpmr.html#encrypt"},
                   {CContactListDlg::kHelpContext, "dpmr.html#contact"},
                   {CGroupRxListDlg::kHelpContext, "dpmr.html#group"}},
                  // The contact, key and message stores repair what the channels, both VFOs and
                  // the One Key entries name.
                  {&dpmrBasicRegion, &contactRegion, &messageRegion, &channelRegion, &oneKeyRegion}});
}
