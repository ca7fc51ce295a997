/*
 * Shows the contact rows in a grid and passes every user action through the contact list
 * functions. A load reads the rows from the image and empties the deleted set. Add and Delete
 * write the image at once, cell edits change only m_rows, and a save stores the rows along with
 * the numbers deleted since the last load or store. Grid row r shows m_rows[r - 1], and the name
 * cell's item data holds that row's record. UpdateButtons follows every redraw.
 */
#include "signalling/dpmr/contacts/contact_list_dlg.h"

#include "image/image.h"
#include "shell/message_box.h"
#include "shell/view_state.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/grid/grid_ctrl_ui.h"

#include <QPushButton>

CContactListDlg::CContactListDlg(QWidget *parent) : CDpmrGridPage(parent)
{
    m_add = newButton(tr("Add"));
    m_delete = newButton(tr("Delete"));

    setupGrid({tr("No."), tr("Name"), tr("Number"), tr("Type")});
    CGridCtrl *g = grid();
    const int widths[] = {50, 160, 80, 80};
    for (int c = 0; c < 4; ++c)
        g->SetColumnWidth(c, widths[c]);
    g->SetColumnTextLimit(kNameColumn, 16);
    // The limit of 16 is counted in bytes, the size of the image's name field.
    g->SetColumnLimitInBytes(kNameColumn, true);
    g->SetColumnTextLimit(kNumberColumn, contacts::kNumberDigits);
    // The backspace character is added so that erasing is not rejected as an invalid character.
    g->SetColumnValidChars(kNumberColumn, fieldDigitChars(contacts::number) + u'\b');
    g->SetColumnType(kTypeColumn, GridColumnRules::kDropDown);
    g->SetColumnOptions(kTypeColumn, fieldEntryTexts(contacts::type));
    // Returning -1 refuses the edit and brings back the old text; 0 keeps the cell's text.
    g->endLabelEdit = [this](int row, int col) { return OnEndEdit(row, col); };

    connect(m_add, &QPushButton::clicked, this, &CContactListDlg::OnAdd);
    connect(m_delete, &QPushButton::clicked, this, &CContactListDlg::OnDelete);
}

void CContactListDlg::LoadFromImage()
{
    // Any open edit is dropped, not committed, because m_rows is about to be replaced.
    grid()->CancelEditing();
    m_rows = loadContactRows(RadioImage);
    m_deleted.clear();
    showRows();
}

void CContactListDlg::SaveToImage()
{
    // An open edit is committed first so that the store includes it.
    grid()->EndEditing();
    // The store sorts the rows by name: the focus and the selection stay with their contacts.
    const PageViewState look = PageViewState::capture(grid());
    // storeContacts reorders m_rows in place, so the grid must be redrawn from it afterwards.
    storeContacts(RadioImage, m_rows, m_deleted);
    m_deleted.clear();
    showRows();
    look.restore();
}

void CContactListDlg::showNumber(int entry)
{
    const ContactRow &row = m_rows[std::size_t(entry)];
    grid()->SetItemText(entry + 1, kNumberColumn, row.number);
    // An "All" row's number comes from the all code, so its cell is made read-only.
    grid()->SetItemState(entry + 1, kNumberColumn, contactNumberReadOnly(row) ? CGridCtrl::GVIS_READONLY : 0);
}

void CContactListDlg::showRows()
{
    setEntryCount(int(m_rows.size()));
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const ContactRow &row = m_rows[std::size_t(i)];
        grid()->SetItemText(i + 1, kNameColumn, row.name);
        // OnAdd reads this record back to tell the new contact from the old ones.
        grid()->SetItemData(i + 1, kNameColumn, row.record);
        grid()->SetItemText(i + 1, kTypeColumn, contactTypeText(row.type));
        showNumber(i);
    }
    UpdateButtons();
}

void CContactListDlg::UpdateButtons()
{
    // With fewer than two rows Delete is disabled; OnDelete checks the same, so the list never
    // empties.
    m_delete->setEnabled(m_rows.size() >= 2);
    m_add->setEnabled(int(m_rows.size()) < contacts::kCount);
}

void CContactListDlg::OnAdd()
{
    grid()->EndEditing();
    switch (addContact(RadioImage, m_rows)) {
    case ContactAdd::Full: return;
    // The Full case returns with no message.
    case ContactAdd::NoFreeRecord: showMessage(this, tr("There is no free contact record.")); return;
    case ContactAdd::Added: break;
    }
    // The new contact is the one whose record no row held before.
    std::set<int> before;
    // The grid still shows the old rows here; for example, records {0, 1} are shown, so a contact
    // added in record 2 is the new one. This loop must run before showRows.
    for (int i = 1; i < grid()->GetRowCount(); ++i)
        before.insert(grid()->GetItemData(i, kNameColumn));
    showRows();
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (!before.count(m_rows[std::size_t(i)].record))
            focusEntryCell(i, kNameColumn);
}

void CContactListDlg::OnDelete()
{
    grid()->EndEditing();
    // focusEntry returns -1 when the focus is on no entry row.
    const int entry = focusEntry();
    if (entry < 0 || m_rows.size() < 2)
        return;
    const int col = grid()->GetFocusCell().col;
    // Contact numbers are record + 1; for example, record 4 adds 5.
    m_deleted.insert(m_rows[std::size_t(entry)].record + 1);
    deleteContact(RadioImage, m_rows, entry);
    showRows();
    // Row entry + 1 was the removed row; the focus keeps its column.
    focusAfterDelete(entry + 1, col);
}

int CContactListDlg::OnEndEdit(int row, int col)
{
    // Row 0 is the header; any other row outside m_rows is refused.
    if (row < 1 || row > int(m_rows.size()))
        return -1;
    const int entry = row - 1;
    ContactRow &contact = m_rows[std::size_t(entry)];
    const QString text = grid()->GetItemText(row, col);
    switch (col) {
    case kNameColumn: {
        const std::optional<QString> name = contactNameEdit(m_rows, entry, text);
        if (!name)
            return -1;
        contact.name = *name;
        return 0;
    }
    case kNumberColumn: {
        const std::optional<QString> number = contactNumberEdit(m_rows, entry, text);
        if (!number)
            return -1;
        contact.number = *number;
        // The kept text can differ from what was typed, so it is written back into the cell.
        grid()->SetItemText(row, col, *number);
        return 0;
    }
    case kTypeColumn: {
        const ContactTypeEdit edit = contactTypeEdit(m_rows, entry, text, RadioImage);
        // The message is shown before the refusal returns -1 below.
        if (edit.allCodeDisabled)
            showMessage(this, tr("Please enable all code in basic!"));
        if (!edit.accepted)
            return -1;
        contact.type = edit.type;
        contact.number = edit.number;
        // A type change can replace the number, and it can change whether the cell is read-only,
        // so both are refreshed.
        showNumber(entry);
        return 0;
    }
    default: return -1;
    }
}
