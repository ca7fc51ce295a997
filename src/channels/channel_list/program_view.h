#pragma once

#include "channels/channel_list/channel_rows.h"
#include "shell/base_form_view.h"

#include <QStringList>

class CFlexGrid;
class QComboBox;
class QLineEdit;
class QPushButton;

// The Channel page: the 256 channels as one grid, edited in place through four editors laid over
// the current cell. The grid cells are the page's working copy of the records between a load and
// a store.
class CProgramView : public CBaseFormView
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 32791;
    static constexpr int kRows = 257;   // header row + 256 channels
    static constexpr uint32_t kDigitShade = 0xFFECE9DB;   // RGB(236, 233, 219)
    static constexpr uint32_t kCurrentText = 0xFFFF0000;  // RGB(255, 0, 0)

    explicit CProgramView(QWidget *parent = nullptr);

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

    void OnFreqEditKillFocus();
    void OnToneComboKillFocus();
    void OnListComboKillFocus();
    void OnAliasEditKillFocus();

    // The texts of grid row n (1..256).
    ChannelRow rowAt(int n) const;

    CFlexGrid *grid() const { return m_grid; }
    QComboBox *toneEditor() const { return m_toneEditor; }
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

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void SetupChannelGrid();
    void InitCellEditors();
    void LoadChannelGrid();
    void ShadeDigitalRow(int n);
    void setRow(int n, const ChannelRow &row);
    void OnGridMouseDown(int button, int shift, int x, int y);
    bool handleKey(QObject *watched, int key);
    QWidget *openEditor() const;
    void placeEditor(QWidget *editor);
    void hideEditor(QWidget *editor);

    QComboBox *m_toneEditor;
    QLineEdit *m_aliasEditor;
    QLineEdit *m_freqEditor;
    QComboBox *m_listEditor;
    CFlexGrid *m_grid;
    QStringList m_toneNames;
    QPushButton *m_editButton;
    QPushButton *m_factoryButton;
    QPushButton *m_abSwitchButton;

    // The cell the open editor edits; its commit writes there.
    int m_editRow = 0;
    int m_editCol = 0;
    bool m_committing = false;
};

// Registers the Channel page with the main frame.
void registerChannelListPage();
