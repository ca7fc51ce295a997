/*
 * The Encrypt tab binds its check box to the encryption switch and keeps the keys in m_rows from
 * load to save, showing entry i on grid row i + 1. Conversion, padding and the slot bookkeeping
 * are left to the encrypt_keys functions; this class handles editing, focus and the button states.
 * m_slotsInUse carries the mask of the last load or store into the next store, so storeKeys can
 * zero slots emptied in between.
 */
#include "signalling/dpmr/encrypt/encrypt_dlg.h"

#include "image/image.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/grid/grid_ctrl_ui.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

CEncryptDlg::CEncryptDlg(QWidget *parent) : CDpmrGridPage(parent)
{
    topLayout()->addWidget(m_encrypt = bind(new QCheckBox(tr("Encrypt")), dpmr::encryptionOn));
    m_add = newButton(tr("Add"));
    m_insert = newButton(tr("Insert"));
    m_delete = newButton(tr("Delete"));

    setupGrid({tr("No."), tr("Key")});
    grid()->SetColumnWidth(kKeyColumn, 120);
    grid()->horizontalHeader()->setStretchLastSection(true);
    grid()->SetColumnTextLimit(kKeyColumn, dpmr::kKeyDigits);
    // The backspace character is let through the valid-character filter so that typed keys can
    // still be corrected.
    grid()->SetColumnValidChars(kKeyColumn, keyDigitChars() + u'\b');
    grid()->SetFrameFocusCell(false);
    // OnEndEdit's return value decides whether the grid keeps the edited text.
    grid()->endLabelEdit = [this](int row, int col) { return OnEndEdit(row, col); };

    connect(m_encrypt, &QCheckBox::clicked, this, &CEncryptDlg::OnEncrypt);
    connect(m_add, &QPushButton::clicked, this, &CEncryptDlg::OnAdd);
    connect(m_insert, &QPushButton::clicked, this, &CEncryptDlg::OnInsert);
    connect(m_delete, &QPushButton::clicked, this, &CEncryptDlg::OnDelete);
}

void CEncryptDlg::LoadKeys()
{
    // An edit still open is discarded before the rows are replaced, whereas SaveKeys commits it
    // with EndEditing.
    grid()->CancelEditing();
    loadBoundFields();
    m_rows = loadKeyRows(RadioImage);
    m_slotsInUse = keySlotsInUse(RadioImage);
    showKeys();
    // Sets the grid's editability and the buttons from the check box state just loaded.
    OnEncrypt();
}

void CEncryptDlg::SaveKeys()
{
    grid()->EndEditing();
    storeBoundFields();
    // The returned mask becomes the baseline that the next store compares against.
    m_slotsInUse = storeKeys(RadioImage, m_rows, m_slotsInUse);
}

void CEncryptDlg::showKeys()
{
    setEntryCount(int(m_rows.size()));
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        grid()->SetItemText(int(i) + 1, kKeyColumn, m_rows[i].text);
}

void CEncryptDlg::insertKey(int at)
{
    // With all slots in use the request is ignored, matching the disabled Add and Insert buttons.
    if (int(m_rows.size()) >= dpmr::kKeySlotCount)
        return;
    grid()->EndEditing();
    // Slot -1 marks a new key, so storeKeys moves no channel's key number onto it.
    m_rows.insert(m_rows.begin() + at, KeyRow{-1, newRandomKey()});
    showKeys();
    focusEntryCell(at, kKeyColumn);
    UpdateButtons();
}

void CEncryptDlg::OnAdd() { insertKey(int(m_rows.size())); }

void CEncryptDlg::OnInsert()
{
    const int focus = focusEntry();
    // Without a focused entry, Insert appends like Add.
    insertKey(focus < 0 ? int(m_rows.size()) : focus);
}

void CEncryptDlg::OnDelete()
{
    grid()->EndEditing();
    const int entry = focusEntry();
    if (entry < 0)
        return;
    // The column is read before the erase so that focus returns to the same column.
    const int col = grid()->GetFocusCell().col;
    m_rows.erase(m_rows.begin() + entry);
    showKeys();
    // entry + 1 is the grid row the deleted entry occupied.
    focusAfterDelete(entry + 1, col);
    UpdateButtons();
}

void CEncryptDlg::OnEncrypt()
{
    // Keys can be edited only while encryption is switched on.
    grid()->SetEditable(m_encrypt->isChecked());
    UpdateButtons();
}

void CEncryptDlg::UpdateButtons()
{
    const bool on = m_encrypt->isChecked();
    const int count = int(m_rows.size());
    m_delete->setEnabled(on && count >= 1);
    m_add->setEnabled(on && count < dpmr::kKeySlotCount);
    m_insert->setEnabled(on && count < dpmr::kKeySlotCount);
}

int CEncryptDlg::OnEndEdit(int row, int col)
{
    // Only the key column of rows that show an entry is accepted; row 0 holds none.
    if (col != kKeyColumn || row < 1 || row > int(m_rows.size()))
        return -1;
    const std::optional<QString> key = keyEdit(grid()->GetItemText(row, col));
    if (!key)
        return -1;
    // Grid row r is m_rows[r - 1]; the padded text goes back into the cell, so a typed "A" shows
    // as four digits.
    m_rows[std::size_t(row - 1)].text = *key;
    grid()->SetItemText(row, col, *key);
    return 0;
}
