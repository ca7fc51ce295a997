/*
 * The Channel page: a grid with a header row and one row per channel, edited in place. m_rows
 * holds one ChannelRow per grid row. LoadChannelGrid fills it from RadioImage and SaveToImage
 * writes it back, while grid texts and shading are only derived from it by showRow. The
 * CGridEditor calls beginEdit to choose and fill an editor, commitEdit to apply the editor's text
 * to the row through the channel_rows rules, and keyAfterEnter and gridKey to move the current
 * cell. Every load, store and button first ends any open edit, so a pending edit is committed
 * before the rows change.
 */
#include "channels/channel_list/program_view.h"

#include "app/app_globals.h"
#include "app/factory_values.h"
#include "app/program_regions.h"
#include "channels/channel_edit/channel_edit_dlg.h"
#include "channels/channel_form/channel_fields_ui.h"
#include "channels/channel_list/channel_print_lines.h"
#include "channels/channel_record.h"
#include "channels/channel_region.h"
#include "channels/channel_rules.h"
#include "image/derived_data.h"
#include "image/image.h"
#include "image/param_file.h"
#include "shell/edit_combo.h"
#include "shell/field_normaliser.h"
#include "shell/flex_grid.h"
#include "shell/grid_editor.h"
#include "shell/main_frame.h"
#include "shell/message_box.h"
#include "settings/one_key/one_key_layout.h"
#include "signalling/dpmr/contact_repair.h"
#include "signalling/dpmr/dpmr_layout.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Row 0 of the grid is the header, so the channels take the remaining rows.
constexpr int kChannelCount = CProgramView::kRows - 1;

} // namespace

// m_rows and m_shaded are indexed by grid row, and entry 0 belongs to the header. m_shaded records
// which rows currently carry the digital shade.
CProgramView::CProgramView(QWidget *parent)
    : CBaseFormView(parent),
      m_grid(new CFlexGrid(this)),
      m_editor(new CGridEditor(m_grid, this)),
      m_freqEditor(m_editor->addTextEditor(frequencyRule(0))),
      m_toneEditor(m_editor->addEditableListEditor()),
      m_listEditor(m_editor->addListEditor()),
      m_aliasEditor(m_editor->addTextEditor(aliasRule())),
      m_editButton(new QPushButton(tr("Edit"), this)),
      m_factoryButton(new QPushButton(tr("Factory"), this)),
      m_abSwitchButton(new QPushButton(tr("A/B switch"), this)),
      m_rows(kRows),
      m_shaded(kRows, false)
{
    // Typed tones reach NormalizeToneText as typed; the list only offers the table's names.
    m_toneEditor->setMaxVisibleItems(16);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_factoryButton);
    buttons->addWidget(m_abSwitchButton);
    buttons->addWidget(m_editButton);
    layout->addLayout(buttons);
    // The two extra buttons are never offered.
    m_factoryButton->hide();
    m_abSwitchButton->hide();

    // The grid editor calls back through these, and col may be redirected by beginEdit.
    m_editor->beginEdit = [this](int row, int &col) { return beginEdit(row, col); };
    m_editor->commitEdit = [this](QWidget *editor, int row, int col) { commitEdit(editor, row, col); };
    m_editor->keyAfterEnter = [this](QWidget *editor) { return keyAfterEnter(editor); };
    m_editor->gridKey = [this](int key) { return gridKey(key); };

    connect(m_editButton, &QPushButton::clicked, this, &CProgramView::OnEdit);
    connect(m_factoryButton, &QPushButton::clicked, this, &CProgramView::OnFactory);
    connect(m_abSwitchButton, &QPushButton::clicked, this, &CProgramView::OnABSwitch);
    const ChannelGridRules &rules = channelGridRules();
    if (rules.marksCurrentCell) {
        // The current cell's text takes kCurrentText on entry and is reset to colour 0 on leaving.
        connect(m_grid, &CFlexGrid::EnterCell, this, [this] { m_grid->SetCellForeColor(kCurrentText); });
        connect(m_grid, &CFlexGrid::LeaveCell, this, [this] { m_grid->SetCellForeColor(0); });
    }
    if (rules.highlightsByPointer)
        connect(m_grid, &CFlexGrid::EnterCell, this, [this] { m_grid->SetHighLight(m_grid->GetMouseCol() == 0 ? 2 : 0); });
    m_editor->setCommitOnScroll(rules.commitsOnScroll);
}

CProgramView::~CProgramView()
{
    dropFocusBeforeTeardown(this);
}

void CProgramView::OnInitialUpdate()
{
    // The grid shape and tone list must exist before the rows are loaded and shown. The name and
    // group list repairs run on the image after the load.
    SetupChannelGrid();
    InitCellEditors();
    LoadFromImage();
    MakeRecordNamesUnique(RadioImage);
    RebuildGroupLists(RadioImage);
}

void CProgramView::SetupChannelGrid()
{
    m_grid->SetRows(kRows);
    m_grid->SetCols(kChannelColumns);
    m_grid->SetFocusRect(1);
    m_grid->SetAllowBigSelection(true);
    for (int c = 0; c < kChannelColumns; ++c) {
        m_grid->SetTextMatrix(0, c, channelColumnHeader(c));
        m_grid->SetColAlignment(c, 4);
    }
    for (int n = 1; n <= kChannelCount; ++n)
        m_grid->SetTextMatrix(n, 0, channelNumberText(n));
    for (int c = 0; c < kChannelColumns; ++c)
        m_grid->SetColWidth(c, channelColumnInfo(c).width);
}

void CProgramView::InitCellEditors()
{
    // These names fill the tone list and are also the texts that beginEdit matches exactly.
    BuildToneTable(m_toneNames);
    m_toneEditor->clear();
    m_toneEditor->addItems(m_toneNames);
}

// ---- Load and store -----------------------------------------------------------------------------

void CProgramView::LoadFromImage()
{
    EndCellEdit();
    LoadChannelGrid();
}

void CProgramView::LoadChannelGrid()
{
    // The band pane is refreshed only when the limits read from the image changed the band table.
    if (loadBandLimitsForChannelList(RadioImage))
        RefreshBandPane();

    // The current cell stays on the channel it was on across a reload, and the grid where it was
    // scrolled to.
    const int row = m_grid->GetRow();
    const int col = m_grid->GetCol();
    const int top = m_grid->verticalScrollBar()->value();
    const int left = m_grid->horizontalScrollBar()->value();
    m_grid->SetRedraw(false);
    for (int n = 1; n <= kChannelCount; ++n) {
        // Rows are replaced wholesale, so any open edit must already be committed; LoadFromImage
        // ends it first.
        m_rows[std::size_t(n)] = readChannelRow(RadioImage, n);
        showRow(n);
    }
    m_grid->SetRedraw(true);
    // Restores the cell and scroll positions saved above, after every row has been redrawn.
    m_grid->setCurrentFlexCell(row, col);
    m_grid->verticalScrollBar()->setValue(top);
    m_grid->horizontalScrollBar()->setValue(left);
}

void CProgramView::SaveToImage()
{
    EndCellEdit();
    // Every row is written, and an empty row writes the empty-channel record. Derived image data
    // is recomputed afterwards from the stored channels.
    for (int n = 1; n <= kChannelCount; ++n)
        writeChannelRow(RadioImage, n, m_rows[std::size_t(n)]);
    ComputeDerivedImageData(RadioImage, programDeriveContext());
}

void CProgramView::showRow(int n)
{
    const ChannelRow &row = m_rows[std::size_t(n)];
    for (int c = chcol::Rx; c < kChannelColumns; ++c) {
        const QString text = channelCellText(row, c);
        // Only cells whose text changed are set.
        if (m_grid->GetTextMatrix(n, c) != text)
            m_grid->SetTextMatrix(n, c, text);
    }
    // Shading is redone only when the row's digital state differs from the state recorded in
    // m_shaded.
    if (m_shaded[std::size_t(n)] != isDigitRow(row))
        ShadeDigitalRow(n);
}

void CProgramView::ShadeDigitalRow(int n)
{
    // Colours go to the current cell, so each cell is visited; the current cell is then put back
    // so the user's place in the grid does not jump.
    const int row = m_grid->GetRow();
    const int col = m_grid->GetCol();
    const bool digit = isDigitRow(m_rows[std::size_t(n)]);
    // The same three columns that isDigitShadedColumn names.
    for (int c : {int(chcol::RxTone), int(chcol::TxTone), int(chcol::Bandwidth)}) {
        m_grid->setCurrentFlexCell(n, c);
        m_grid->SetCellBackColor(digit ? kDigitShade : 0);
    }
    m_shaded[std::size_t(n)] = digit;
    m_grid->setCurrentFlexCell(row, col);
}

// ---- Buttons ------------------------------------------------------------------------------------

void CProgramView::OnEdit()
{
    // Stores first so the dialog sees the grid's edits, then reloads so the grid shows the
    // dialog's changes. The dialog gets the current grid row and the text of its Rx cell.
    SaveToImage();
    const int row = m_grid->GetRow();
    RunChannelEditDlg(row, channelCellText(rowAt(row), chcol::Rx));
    LoadFromImage();
    m_grid->setFocus();
}

void CProgramView::RunChannelEditDlg(int channel, const QString &lastRx)
{
    // Owned by the main window, like every dialog of the program.
    CChannelEditDlg dlg(window());
    dlg.m_nChannel = channel;
    dlg.m_strLastRx = lastRx;
    dlg.DoModal();
}

void CProgramView::OnFactory()
{
    EndCellEdit();
    // On failure the message is shown and the grid is not reloaded.
    if (!readFactoryFile(g_strAppDir + QStringLiteral("Factory.dat"), RadioImage)) {
        showMessage(this, tr("Could not found default file!"), QMessageBox::Ok, QMessageBox::Warning,
                    QStringLiteral(""));
        return;
    }
    LoadFromImage();
}

void CProgramView::OnABSwitch()
{
    // The top row toggles between the first channel and the one after the midpoint; with 256
    // channels that is 129.
    constexpr int kSecondHalf = kChannelCount / 2 + 1;
    m_grid->SetTopRow(m_grid->GetTopRow() < kSecondHalf ? kSecondHalf : 1);
}

// ---- In-place editors -----------------------------------------------------------------------------

QComboBox *CProgramView::toneEditor() const { return m_toneEditor; }

void CProgramView::PlaceCellEditor() { m_editor->Place(); }

void CProgramView::EndCellEdit()
{
    // The open editor commits into the cell it was opened on, wherever the grid has scrolled to.
    if (channelGridRules().focusesGridToCommit)
        m_editor->End();
    else
        m_editor->Commit();
}

QWidget *CProgramView::beginEdit(int row, int &col)
{
    const ChannelRow &cells = rowAt(row);
    // editableColumn may change col through the reference; an empty row opens the Rx editor
    // whichever cell was chosen.
    col = editableColumn(cells, col);
    if (col < 0)
        return nullptr;
    const QString text = channelCellText(cells, col);
    switch (editorForColumn(col)) {
    case CellEditor::Frequency: m_freqEditor->setText(text); return m_freqEditor;
    case CellEditor::List:
        m_listEditor->clear();
        m_listEditor->addItems(listTextsForColumn(col));
        // listIndexOf gives -1 for an empty row, which leaves the list with no selection.
        m_listEditor->setCurrentIndex(listIndexOf(cells, col));
        return m_listEditor;
    case CellEditor::Tone: {
        // A tone text that is not one of the table's names leaves no selection and puts the text
        // itself into the edit field.
        const int index = exactListIndex(m_toneNames, text);
        m_toneEditor->setCurrentIndex(index);
        if (index < 0)
            m_toneEditor->setEditText(text);
        return m_toneEditor;
    }
    case CellEditor::Alias: m_aliasEditor->setText(text); return m_aliasEditor;
    case CellEditor::None: break;
    }
    return nullptr;
}

void CProgramView::commitEdit(QWidget *editor, int row, int col)
{
    ChannelRow &cells = m_rows[std::size_t(row)];
    if (editor == m_freqEditor) {
        // On Deleted the row is already empty, and the channel's image record is reset at once
        // instead of waiting for the next store.
        if (commitFrequency(cells, row, col, m_freqEditor->text()) == RowChange::Deleted)
            SetChannelDefaults(RadioImage, row);
    } else if (editor == m_toneEditor) {
        // Only reached with a record, since committedTone gives nothing on an empty row. When it
        // gives nothing, the cell keeps its tone.
        if (const std::optional<ToneCode> tone = committedTone(cells, m_toneEditor->currentText()))
            (col == chcol::RxTone ? cells.record->rxTone : cells.record->txTone) = *tone;
    } else if (editor == m_listEditor) {
        // A list without a choice leaves the cell as it was.
        applyListChoice(cells, col, m_listEditor->currentIndex());
    } else if (editor == m_aliasEditor) {
        // Ignored on an empty row, where applyAlias returns false.
        applyAlias(cells, m_aliasEditor->text());
    }
    // Redraws the row's texts and shading, which a type change can switch.
    showRow(row);
}

// ---- Keys -----------------------------------------------------------------------------------------

int CProgramView::keyAfterEnter(QWidget *editor) const
{
    // An emptied receive frequency moves down the column, any other entry on along the row.
    if (editor == m_freqEditor && m_freqEditor->text().isEmpty())
        return Qt::Key_Down;
    // Any other commit, including a non-empty frequency, moves one cell to the right.
    return Qt::Key_Right;
}

bool CProgramView::gridKey(int key)
{
    // Right at the end of a row goes on at the start of the next; Left at the start of a row back to
    // the end of the one before. The arrow itself then reaches the grid.
    const int row = m_grid->GetRow();
    const int col = m_grid->GetCol();
    // The last channel row does not wrap forward and row 1 does not wrap back. Returning false
    // lets the grid still handle the original arrow key.
    if (key == Qt::Key_Right && col == kChannelColumns - 1 && row < kChannelCount) {
        m_grid->postKey(Qt::Key_Home);
        m_grid->postKey(Qt::Key_Down);
    } else if (key == Qt::Key_Left && col == chcol::Rx && row >= 2) {
        m_grid->postKey(Qt::Key_End);
        m_grid->postKey(Qt::Key_Up);
    }
    return false;
}

void registerChannelListPage()
{
    // Registers the page's factory, help pages, the image regions it loads and its print lines
    // builder.
    RegisterPage({PageKind::Channel,
                  [] { return new CProgramView; },
                  {{CProgramView::kHelpContext, "channel.html"}, {32778, "channel.html"}},
                  // Its first load repairs the contacts and group lists that the channels, both
                  // VFOs and the One Key entries name.
                  {&channelRegion, &contactRegion, &oneKeyRegion},
                  // File > Print prints the channel list.
                  BuildPrintLines});
}
