#pragma once

#include "settings/one_key/one_key_layout.h"
#include "settings/one_key/one_key_rows.h"
#include "shell/base_form_view.h"

#include <array>

class CFlexGrid;
class CGridEditor;
class QComboBox;

// The five one-key-call slots in a grid, one row per slot, edited through drop-down lists laid
// over the cells. The Basic view holds the page without a tab: it loads with the view's pages and
// stores when the view closes, rebuilding the mask of the messages the slots send.
class COneKeyDlg : public CBasePageDlg
{
    Q_OBJECT
public:
    explicit COneKeyDlg(QWidget *parent = nullptr);

    void LoadFromImage() override;
    void SaveToImage() override;

    CFlexGrid *grid() const { return m_grid; }
    CGridEditor *cellEditor() const { return m_editor; }
    const OneKeyRow &row(int slot) const { return m_rows[std::size_t(slot)]; }
    const OneKeyLists &lists() const { return m_lists; }

private:
    enum Box { ModeBox, AnalogCallBox, DigitalCallBox, AnalogTypeBox, DigitalTypeBox, MessageBox, BoxCount };

    void SetupGrid();
    void RefreshOneKeyLists();
    void showRow(int slot);
    QComboBox *boxFor(int col, const OneKeyRow &row) const;
    QWidget *beginEdit(int gridRow, int &col);
    void commitEdit(QWidget *editor, int gridRow, int col);

    CFlexGrid *m_grid;
    CGridEditor *m_editor;
    std::array<QComboBox *, BoxCount> m_boxes{};
    OneKeyLists m_lists;
    std::array<OneKeyRow, oneKey::kEntryCount> m_rows{};
};
