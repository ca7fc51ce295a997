#pragma once

#include "shell/base_form_view.h"
#include "signalling/dtmf/dtmf_codes.h"

class CFlexGrid;
class CGridEditor;
class CSpinEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The Code tab of the DTMF page: the DTMF settings, the own ID, the remote-kill code and the
// sixteen codes with their aliases, edited in place in a grid. The rows are the page's working
// copy between a load and a store.
class CDtmfCodeDlg : public CBasePageDlg
{
    Q_OBJECT
public:
    explicit CDtmfCodeDlg(QWidget *parent = nullptr);

    void LoadFromImage() override;
    void SaveToImage() override;

    const dtmf::DtmfCodeRows &rows() const { return m_rows; }
    CFlexGrid *grid() const { return m_grid; }
    CGridEditor *gridEditor() const { return m_editor; }
    QComboBox *typeEditor() const { return m_typeEditor; }
    QLineEdit *numberEditor() const { return m_numberEditor; }
    QLineEdit *aliasEditor() const { return m_aliasEditor; }
    QComboBox *groupList() const { return m_group; }
    QComboBox *delimiterList() const { return m_delimiter; }
    QCheckBox *sideToneBox() const { return m_sideTone; }
    QCheckBox *beepBox() const { return m_beep; }
    QLineEdit *selfIdEdit() const { return m_selfId; }
    QLineEdit *killCodeEdit() const { return m_killCode; }
    CSpinEdit *autoResetSpin() const { return m_autoReset; }

private:
    void InitControls();
    void SetupCodeGrid();
    void LoadCodeList();
    void SaveCodeList();
    void SelectParamDefaults();
    void KeepGroupAndDelimiterApart(bool delimiterChanged);
    void drawRow(int r);
    QWidget *PlaceCodeEditor(int row, int &col);
    void CommitCodeEditor(QWidget *editor, int row, int col);
    QChar groupKey() const;
    QChar delimiterKey() const;

    QComboBox *m_txTime;
    QComboBox *m_firstDelay;
    QComboBox *m_firstDigit;
    QComboBox *m_holdTime;
    QComboBox *m_group;
    QComboBox *m_delimiter;
    QCheckBox *m_sideTone;
    QCheckBox *m_beep;
    QLineEdit *m_selfId;
    QComboBox *m_decodeResponse;
    QLineEdit *m_killCode;
    QComboBox *m_killType;
    CSpinEdit *m_autoReset;
    CFlexGrid *m_grid;
    CGridEditor *m_editor;
    QComboBox *m_typeEditor;
    QLineEdit *m_numberEditor;
    QLineEdit *m_aliasEditor;
    dtmf::DtmfCodeRows m_rows;
};
