#pragma once

#include "shell/base_form_view.h"
#include "signalling/two_tone/two_tone_calls.h"

#include <array>

class CFlexGrid;
class CGridEditor;
class QComboBox;
class QLabel;
class QLineEdit;

// The Contact tab of the 2-tone page: the sixteen calls, edited in place in a grid. The rows are
// the page's working copy between a load and a store.
class CT2ContactDlg : public CBasePageDlg
{
    Q_OBJECT
public:
    // The Second cell of a single-tone call: RGB(236, 233, 219).
    static constexpr uint32_t kSecondToneShade = 0xFFECE9DB;

    explicit CT2ContactDlg(QWidget *parent = nullptr);

    void LoadFromImage() override;
    void SaveToImage() override;

    const twoTone::TwoToneCalls &calls() const { return m_calls; }
    CFlexGrid *grid() const { return m_grid; }
    CGridEditor *gridEditor() const { return m_editor; }
    QLineEdit *toneEditor() const { return m_toneEditor; }
    QComboBox *formatEditor() const { return m_formatEditor; }
    QLineEdit *aliasEditor() const { return m_aliasEditor; }

private:
    void SetupCallGrid();
    void drawRow(int r);
    void ShadeSecondTone(int r);
    QWidget *PlaceCallEditor(int r, int &col);
    void CommitCallEditor(QWidget *editor, int r, int col);

    CFlexGrid *m_grid;
    CGridEditor *m_editor;
    QLineEdit *m_toneEditor;
    QComboBox *m_formatEditor;
    QComboBox *m_systemEditor;
    QLineEdit *m_aliasEditor;
    QLabel *m_note;
    twoTone::TwoToneCalls m_calls;
    // Whether each row's Second cell is shaded now.
    std::array<bool, 16> m_shaded{};
};
