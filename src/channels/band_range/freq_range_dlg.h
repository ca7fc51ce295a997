#pragma once

#include "channels/band_range/band_rules.h"

#include <QDialog>

class CFlexGrid;
class CGridEditor;
class QLabel;
class QLineEdit;
class QPushButton;

// The Frequency range dialog: the receive and transmit limits of the three bands in a grid, locked
// behind an access code that F11 asks for. Unlocked, whatever way it closes, it first commits the
// open cell, checks that single work mode keeps one valid band, and stores the bands into the image
// and the band table; locked, it closes by every way and writes nothing.
class CFreqRangeDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 0x10000 + 195;

    explicit CFreqRangeDlg(QWidget *parent = nullptr);
    ~CFreqRangeDlg() override;

    int DoModal();
    void OnInitDialog();

    // The access row (F11), and its check (the Edit button, or Enter in the code field).
    void ShowAccessRow(bool show);
    void OnEdit();

    CFlexGrid *grid() const { return m_grid; }
    QLineEdit *cellEditor() const { return m_cellEditor; }
    QLineEdit *accessEdit() const { return m_accessEdit; }
    QPushButton *editButton() const { return m_editButton; }
    QLabel *accessLabel() const { return m_accessLabel; }
    const BandGrid &bands() const { return m_bands; }
    void PlaceBandEditor();
    void EndBandEdit();

    // The one way out, ending with OK. While editing is unlocked it is refused (with the single-band
    // warning) when the rule is broken, and otherwise stores the bands; a locked dialog just closes.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void SetupBandGrid();
    void LoadBands();
    void showBands();
    QWidget *beginEdit(int row, int &col);
    void commitEdit(int row, int col);
    int keyAfterEnter(int col);
    bool gridKey(int key);

    QLabel *m_accessLabel;
    QLineEdit *m_accessEdit;
    QPushButton *m_editButton;
    CFlexGrid *m_grid;
    CGridEditor *m_editor;
    QLineEdit *m_cellEditor;
    BandGrid m_bands{};
    bool m_initialised = false;
    bool m_closed = false;
};

// Connects Edit > Frequency range to the dialog, and registers its help.
void installFrequencyRangeDialog();
