/*
 * Shows a grid with the receive and transmit limits of each band, plus an access row where a code
 * unlocks editing. DoModal or showEvent runs OnInitDialog once. That call enables the grid from
 * the global unlock flag, lays out the grid, and loads m_bands from RadioImage. Cell edits go
 * through the CGridEditor hooks wired in the constructor. beginEdit fills the line editor from
 * m_bands, and commitEdit checks the typed text back into m_bands and redraws every cell. Every
 * way of closing ends in done, which commits the open cell, enforces the single-band rule and
 * stores the bands, but only while editing is unlocked.
 */
#include "channels/band_range/freq_range_dlg.h"

#include "app/app_globals.h"
#include "channels/channel_form/channel_fields_ui.h"
#include "channels/channel_rules.h"
#include "image/image.h"
#include "shell/field_binding.h"
#include "shell/field_normaliser.h"
#include "shell/flex_grid.h"
#include "shell/grid_editor.h"
#include "shell/help_window.h"
#include "shell/main_frame.h"
#include "shell/message_box.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// One header row above the bands and one number column before the limits, so band b sits in grid
// row b+1 and limit l in grid column l+1.
constexpr int kRows = bandlimits::kBandCount + 1;
constexpr int kCols = bandlimits::kLimitCount + 1;
// Twips, like the column widths below; SetupBandGrid divides by the grid's twips per pixel to size
// the widget.
constexpr int kRowHeight = 300;   // twips

struct Column
{
    const char *header;
    int width;   // twips
};
// The headers are only marked for translation here; SetupBandGrid translates them with tr(), which
// uses this same "CFreqRangeDlg" context.
constexpr Column kColumns[kCols] = {
    {QT_TRANSLATE_NOOP("CFreqRangeDlg", "No."), 500},       {QT_TRANSLATE_NOOP("CFreqRangeDlg", "Rx lower"), 1500},
    {QT_TRANSLATE_NOOP("CFreqRangeDlg", "Rx upper"), 1500}, {QT_TRANSLATE_NOOP("CFreqRangeDlg", "Tx lower"), 1500},
    {QT_TRANSLATE_NOOP("CFreqRangeDlg", "Tx upper"), 1500},
};
// Row labels in band order: grid row r shows kBandLabels[r - 1].
const char *const kBandLabels[bandlimits::kBandCount] = {"150", "350", "450"};

} // namespace

CFreqRangeDlg::CFreqRangeDlg(QWidget *parent)
    : QDialog(parent),
      m_accessLabel(new QLabel(tr("Input password"), this)),
      m_accessEdit(new QLineEdit(this)),
      m_editButton(new QPushButton(tr("Edit"), this)),
      m_grid(new CFlexGrid(this)),
      m_editor(new CGridEditor(m_grid, this))
{
    setWindowTitle(tr("Frequency range"));
    setHelpContext(this, kHelpContext);
    m_accessEdit->setEchoMode(QLineEdit::Password);
    m_accessEdit->setMaxLength(8);
    m_editButton->setAutoDefault(false);
    // The single line editor the grid editor places over a cell. Its input rule from frequencyRule
    // admits only digits and the dot.
    m_cellEditor = m_editor->addTextEditor(frequencyRule());

    auto *access = new QHBoxLayout;
    access->addWidget(m_accessLabel);
    access->addWidget(m_accessEdit, 1);
    access->addWidget(m_editButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(access);
    layout->addWidget(m_grid);
    // The dialog is as large as the table, with or without the access row.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The grid editor calls back into the dialog: beginEdit picks the cell and its text,
    // commitEdit stores it, keyAfterEnter moves on after Enter, and gridKey sees keys typed in the
    // grid.
    m_editor->beginEdit = [this](int row, int &col) { return beginEdit(row, col); };
    m_editor->commitEdit = [this](QWidget *, int row, int col) { commitEdit(row, col); };
    m_editor->keyAfterEnter = [this](QWidget *) { return keyAfterEnter(m_editor->editCol()); };
    m_editor->gridKey = [this](int key) { return gridKey(key); };
    connect(m_grid, &CFlexGrid::EnterCell, this, [this] { m_grid->SetHighLight(m_grid->GetMouseCol() == 0 ? 2 : 0); });
    connect(m_editButton, &QPushButton::clicked, this, &CFreqRangeDlg::OnEdit);
    // With this rule the access row stays hidden until F11. Without it, OnInitDialog shows the row
    // from the start and no shortcut exists.
    if (bandDialogRules().accessRowOnKey) {
        auto *f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
        connect(f11, &QShortcut::activated, this, [this] { ShowAccessRow(true); });
    }
}

CFreqRangeDlg::~CFreqRangeDlg()
{
    dropFocusBeforeTeardown(this);
}

int CFreqRangeDlg::DoModal()
{
    // showEvent also calls OnInitDialog during exec(); the m_initialised guard makes that second
    // call do nothing.
    OnInitDialog();
    return exec();
}

void CFreqRangeDlg::showEvent(QShowEvent *event)
{
    OnInitDialog();
    QDialog::showEvent(event);
}

void CFreqRangeDlg::OnInitDialog()
{
    if (m_initialised)
        return;
    m_initialised = true;
    // The unlock flag is global and nothing here resets it, so after one successful code the grid
    // opens enabled in later dialogs as well.
    m_grid->setEnabled(g_bBandEditUnlocked == 1);
    // Where no key asks for the access row, it is always there.
    ShowAccessRow(!bandDialogRules().accessRowOnKey);
    // The grid needs its rows and columns before LoadBands writes the band cells.
    SetupBandGrid();
    LoadBands();
}

void CFreqRangeDlg::SetupBandGrid()
{
    m_grid->SetRows(kRows);
    m_grid->SetCols(kCols);
    for (int c = 0; c < kCols; ++c) {
        m_grid->SetColWidth(c, kColumns[c].width);
        m_grid->SetColAlignment(c, 4);
        m_grid->SetTextMatrix(0, c, tr(kColumns[c].header));
    }
    for (int r = 1; r < kRows; ++r) {
        m_grid->SetRowHeight(r, kRowHeight);
        m_grid->SetTextMatrix(r, 0, QString::fromLatin1(kBandLabels[r - 1]));
    }
    // The whole table shows without scrolling.
    int width = 2 * m_grid->frameWidth();
    for (int c = 0; c < kCols; ++c)
        width += m_grid->GetColWidth(c) / m_grid->twipsPerPixelX();
    int height = 2 * m_grid->frameWidth();
    for (int r = 0; r < kRows; ++r)
        height += m_grid->GetRowHeight(r) / m_grid->twipsPerPixelY();
    m_grid->setFixedSize(width + 2, height + 2);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CFreqRangeDlg::LoadBands()
{
    // m_bands is replaced wholesale from the image and normalised before any cell shows it.
    m_bands = readBandGrid(RadioImage);
    NormalizeBands(m_bands);
    showBands();
}

void CFreqRangeDlg::showBands()
{
    // Every limit cell is rewritten from m_bands; the header row and the number column are left
    // alone.
    for (int b = 0; b < bandlimits::kBandCount; ++b)
        for (int l = 0; l < bandlimits::kLimitCount; ++l)
            m_grid->SetTextMatrix(b + 1, l + 1, bandCellText(m_bands[b][l]));
}

// ---- Access -----------------------------------------------------------------------------------------

void CFreqRangeDlg::ShowAccessRow(bool show)
{
    // The label, code field and Edit button always appear or hide together. Showing them also
    // moves the focus to the code field so the code can be typed at once.
    for (QWidget *w : {static_cast<QWidget *>(m_accessLabel), static_cast<QWidget *>(m_accessEdit),
                       static_cast<QWidget *>(m_editButton)})
        w->setVisible(show);
    if (show)
        m_accessEdit->setFocus();
}

void CFreqRangeDlg::OnEdit()
{
    // A wrong code is ignored without a word; the typed text stays.
    if (!bandEditCodeMatches(m_accessEdit->text()))
        return;
    // Setting the global flag keeps later dialogs unlocked too; done checks the same flag to
    // decide whether to store.
    g_bBandEditUnlocked = 1;
    m_grid->setEnabled(true);
    // With the F11 rule the row hides again and the code is wiped. Otherwise the row and the typed
    // code stay on screen.
    if (bandDialogRules().accessRowOnKey) {
        ShowAccessRow(false);
        m_accessEdit->clear();
    }
}

// ---- The cell editor --------------------------------------------------------------------------------

void CFreqRangeDlg::PlaceBandEditor() { m_editor->Place(); }

void CFreqRangeDlg::EndBandEdit() { m_editor->End(); }

// row and col are grid coordinates, one past the m_bands indices because of the header row and
// number column. col is passed by reference so the editor can be moved. For example, a click on
// grid column 4 of row 2, where band 1 has a zero receive lower limit, opens the editor on column
// 1 and shows m_bands[1][0].
QWidget *CFreqRangeDlg::beginEdit(int row, int &col)
{
    // A band without a receive lower limit starts there.
    if (m_bands[row - 1][bandcol::RxLower] == 0)
        col = 1;
    m_cellEditor->setText(bandCellText(m_bands[row - 1][col - 1]));
    return m_cellEditor;
}

void CFreqRangeDlg::commitEdit(int row, int col)
{
    // CheckBandCell gets the text for band row-1, limit col-1. The whole grid is redrawn
    // afterwards, so any other cell CheckBandCell changes also shows.
    CheckBandCell(m_bands, row - 1, col - 1, m_cellEditor->text());
    showBands();
}

// The return value is the key to act on after Enter, with 0 meaning stay. For column 2, Home is
// posted before Down is returned, so the cursor lands on the next band's row.
int CFreqRangeDlg::keyAfterEnter(int col)
{
    // On from "Rx lower" to "Rx upper", from "Rx upper" to the next band; the transmit limits stay.
    if (col == 1)
        return Qt::Key_Right;
    if (col == 2) {
        m_grid->postKey(Qt::Key_Home);
        return Qt::Key_Down;
    }
    return 0;
}

// Right at the last column (not the last row) wraps to the start of the next row, and Left at
// column 1 (not the first row) wraps to the end of the previous one. The posted keys do the move;
// the function returns false in every case.
bool CFreqRangeDlg::gridKey(int key)
{
    const int row = m_grid->GetRow();
    const int col = m_grid->GetCol();
    if (key == Qt::Key_Right && col == kCols - 1 && row < kRows - 1) {
        m_grid->postKey(Qt::Key_Home);
        m_grid->postKey(Qt::Key_Down);
    } else if (key == Qt::Key_Left && col == 1 && row > 1) {
        m_grid->postKey(Qt::Key_End);
        m_grid->postKey(Qt::Key_Up);
    }
    return false;
}

// ---- Keys and closing -------------------------------------------------------------------------------

void CFreqRangeDlg::keyPressEvent(QKeyEvent *event)
{
    // Enter never reaches QDialog, so it can never trigger a default button. In the code field it
    // runs the same check as the Edit button, but only where the rule lets that field take keys.
    QWidget *focus = focusWidget();
    const bool accessEditTakesKeys = bandDialogRules().accessEditTakesKeys;
    if (isEnterKey(event->key())) {
        if (focus == m_accessEdit && accessEditTakesKeys)
            OnEdit();
        event->accept();
        return;
    }
    // Escape closes, except from the Edit button (and the access edit, where it takes no keys).
    if (event->key() == Qt::Key_Escape && (focus == m_editButton || (focus == m_accessEdit && !accessEditTakesKeys))) {
        event->accept();
        return;
    }
    // Any other Escape goes to QDialog, which rejects, and that also lands in done.
    QDialog::keyPressEvent(event);
}

// The result passed in is ignored, so every close reports Accepted. m_closed makes repeated calls
// after the first close do nothing.
void CFreqRangeDlg::done(int)
{
    if (m_closed)
        return;
    // A locked table was only looked at: it closes as it came, without the single-band check, and
    // leaves the image and the band table alone.
    if (g_bBandEditUnlocked == 1) {
        // End commits a cell still being edited, so the check and the save see the typed value.
        m_editor->End();
        // While the bands can be edited the user puts them right before the dialog closes.
        if (breaksSingleBandRule(m_bands, g_bDualMode == 1)) {
            // The dialog stays open, and the user must fix the bands or close again.
            showMessage(this, tr("Single segment, only one band effective!"), QMessageBox::Ok, QMessageBox::Warning);
            return;
        }
        // Both RadioImage and g_bandTable are written, so band lookups elsewhere use the new
        // limits.
        SaveBands(m_bands, RadioImage, g_bandTable);
    }
    m_closed = true;
    QDialog::done(QDialog::Accepted);
}

// Registers the help page for kHelpContext and installs the shell hook. Each call of the hook
// builds a fresh dialog on the stack and runs it modally, so every opening reloads the bands from
// the image.
void installFrequencyRangeDialog()
{
    RegisterHelpTopic(CFreqRangeDlg::kHelpContext, QStringLiteral("frequency_range.html"));
    shellHooks().runFrequencyRange = [](QWidget *parent) {
        CFreqRangeDlg dlg(parent);
        dlg.DoModal();
    };
}
