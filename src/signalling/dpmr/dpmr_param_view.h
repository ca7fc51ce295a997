#pragma once

#include "shell/tab_form_view.h"

class CCallRecordDlg;
class CContactListDlg;
class CDpmrBasicDlg;
class CEncryptDlg;
class CGroupRxListDlg;
class CInboxDlg;
class COutboxDlg;

// The dPMR page: the radio's digital identity, keys, contacts, group receive lists, call records
// and messages on seven tabs. Its load and its store reach every tab; changing tabs stores the
// tab left and loads the tab shown.
class CDpmrParamView : public CTabFormView
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 32787;

    explicit CDpmrParamView(QWidget *parent = nullptr);

    CDpmrBasicDlg *basicPage() const { return m_basic; }
    CEncryptDlg *encryptPage() const { return m_encrypt; }
    CContactListDlg *contactPage() const { return m_contacts; }
    CGroupRxListDlg *groupListPage() const { return m_groupLists; }
    CCallRecordDlg *callRecordPage() const { return m_callRecords; }
    COutboxDlg *outboxPage() const { return m_outbox; }
    CInboxDlg *inboxPage() const { return m_inbox; }

protected:
    bool storesAllPages() const override { return true; }
    void loadAfterTabChange(CBasePageDlg *shown) override;

private:
    CDpmrBasicDlg *m_basic;
    CEncryptDlg *m_encrypt;
    CContactListDlg *m_contacts;
    CGroupRxListDlg *m_groupLists;
    CCallRecordDlg *m_callRecords;
    COutboxDlg *m_outbox;
    CInboxDlg *m_inbox;
};

void registerDpmrPage();
