#pragma once

#include "channels/channel_list/channel_rows.h"
#include "shell/base_form_view.h"

#include <QStringList>

#include <vector>

class CEditCombo;
class CFlexGrid;
class CGridEditor;
class QComboBox;
class QLineEdit;
class QPushButton;

// The Channel page: the 256 channels as one grid, edited in place through four editors laid over
// the current cell. The rows (channel values) are the page's working copy of the records between
// a load and a store; the grid cells show them.
class CProgramView : public CBaseFormView
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 32791;
    static constexpr int kRows = 257;   // header row + 256 channels
    static constexpr uint32_t kDigitShade = 0xFFECE9DB;   // RGB(236, 233, 219)
    static constexpr uint32_t kCurrentText = 0xFFFF0000;  // RGB(255, 0, 0)

    explicit CProgramView(QWidget *parent = nullptr);
    ~CProgramView() override;

    void OnInitialUpdate() override;
    void LoadFromImage() override;
    void SaveToImage() override;
    int helpContext() const override { return kHelpContext; }

    // Edit button: the channel edit dialog for the current row, then a reload.
    void OnEdit();
    // The two buttons the page builds but never shows.
    void OnFactory();
    void OnABSwitch();

    // Opens the editor of the current cell; commits whichever editor is open.
    void PlaceCellEditor();
    void EndCellEdit();

    // The values of row n (1..256).
    const ChannelRow &rowAt(int n) const { return m_rows[std::size_t(n)]; }

    CFlexGrid *grid() const { return m_grid; }
    QComboBox *toneEditor() const;
    QLineEdit *aliasEditor() const { return m_aliasEditor; }
    QLineEdit *freqEditor() const { return m_freqEditor; }
    QComboBox *listEditor() const { return m_listEditor; }
    QPushButton *editButton() const { return m_editButton; }
    QPushButton *factoryButton() const { return m_factoryButton; }
    QPushButton *abSwitchButton() const { return m_abSwitchButton; }
    const QStringList &toneNames() const { return m_toneNames; }

protected:
    // Runs the channel edit dialog on channel n; lastRx is the row's receive frequency text.
    virtual void RunChannelEditDlg(int channel, const QString &lastRx);

private:
    void SetupChannelGrid();
    void InitCellEditors();
    void LoadChannelGrid();
    void ShadeDigitalRow(int n);
    // Shows row n's values in its cells (and its shading when that changed).
    void showRow(int n);
    QWidget *beginEdit(int row, int &col);
    void commitEdit(QWidget *editor, int row, int col);
    int keyAfterEnter(QWidget *editor) const;
    bool gridKey(int key);

    CFlexGrid *m_grid;
    CGridEditor *m_editor;
    QLineEdit *m_freqEditor;
    CEditCombo *m_toneEditor;
    QComboBox *m_listEditor;
    QLineEdit *m_aliasEditor;
    QStringList m_toneNames;
    QPushButton *m_editButton;
    QPushButton *m_factoryButton;
    QPushButton *m_abSwitchButton;

    std::vector<ChannelRow> m_rows;   // by channel number; entry 0 unused
    std::vector<bool> m_shaded;       // whether row n shows the Digit shading
};

// Registers the Channel page with the main frame.
void registerChannelListPage();
