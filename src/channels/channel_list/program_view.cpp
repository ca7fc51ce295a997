#include "channels/channel_list/program_view.h"

#include "app/app_globals.h"
#include "app/factory_values.h"
#include "channels/channel_record.h"
#include "app/program_regions.h"
#include "channels/channel_region.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "image/derived_data.h"
#include "signalling/dpmr/contact_repair.h"
#include "image/image.h"
#include "image/param_file.h"
#include "shell/edit_combo.h"
#include "shell/flex_grid.h"
#include "shell/main_frame.h"
#include "shell/message_box.h"
#include "shell/name_edit.h"

#include <QScrollBar>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kChannelCount = CProgramView::kRows - 1;
const QString kFreqChars = QStringLiteral("0123456789.\b");

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

CProgramView::CProgramView(QWidget *parent)
    : CBaseFormView(parent),
      m_toneEditor(new CEditCombo(this)),
      m_aliasEditor(new QLineEdit(this)),
      m_freqEditor(new QLineEdit(this)),
      m_listEditor(new QComboBox(this)),
      m_grid(new CFlexGrid(this)),
      m_editButton(new QPushButton(tr("Edit"), this)),
      m_factoryButton(new QPushButton(tr("Factory"), this)),
      m_abSwitchButton(new QPushButton(tr("A/B switch"), this))
{
    // Typed tones reach NormalizeToneText as typed; the list only offers the table's names.
    m_toneEditor->setMaxVisibleItems(16);
    m_listEditor->setEditable(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_factoryButton);
    buttons->addWidget(m_abSwitchButton);
    buttons->addWidget(m_editButton);
    layout->addLayout(buttons);

    // The editors float over the grid's current cell; the two extra buttons are never offered.
    for (QWidget *editor : {static_cast<QWidget *>(m_toneEditor), static_cast<QWidget *>(m_aliasEditor),
                            static_cast<QWidget *>(m_freqEditor), static_cast<QWidget *>(m_listEditor)}) {
        editor->hide();
        editor->installEventFilter(this);
    }
    m_factoryButton->hide();
    m_abSwitchButton->hide();
    m_grid->installEventFilter(this);

    connect(m_editButton, &QPushButton::clicked, this, &CProgramView::OnEdit);
    connect(m_factoryButton, &QPushButton::clicked, this, &CProgramView::OnFactory);
    connect(m_abSwitchButton, &QPushButton::clicked, this, &CProgramView::OnABSwitch);
    connect(m_grid, &CFlexGrid::EnterCell, this, [this] { m_grid->SetCellForeColor(kCurrentText); });
    connect(m_grid, &CFlexGrid::LeaveCell, this, [this] { m_grid->SetCellForeColor(0); });
    connect(m_grid, &CFlexGrid::Scroll, this, &CProgramView::EndCellEdit);
    connect(m_grid, &CFlexGrid::MouseDown, this, &CProgramView::OnGridMouseDown);
}

void CProgramView::OnInitialUpdate()
{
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
    BuildToneTable(m_toneNames);
    limitToNameField(m_aliasEditor, chan::kAliasSize);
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
        const ChannelRow cells = readChannelRow(RadioImage, n);
        if (isEmptyRow(cells)) {
            const bool wasDigit = isDigitType(m_grid->GetTextMatrix(n, chcol::Type));
            setRow(n, cells);
            if (wasDigit)
                ShadeDigitalRow(n);
        } else {
            setRow(n, cells);
            ShadeDigitalRow(n);
        }
    }
    m_grid->SetRedraw(true);
    m_grid->setCurrentFlexCell(row, col);
    m_grid->verticalScrollBar()->setValue(top);
    m_grid->horizontalScrollBar()->setValue(left);
}

void CProgramView::SaveToImage()
{
    EndCellEdit();
    for (int n = 1; n <= kChannelCount; ++n)
        writeChannelRow(RadioImage, n, rowAt(n));
    ComputeDerivedImageData(RadioImage, programDeriveContext());
}

ChannelRow CProgramView::rowAt(int n) const
{
    ChannelRow row;
    for (int c = chcol::Rx; c < kChannelColumns; ++c)
        row[c] = m_grid->GetTextMatrix(n, c);
    return row;
}

void CProgramView::setRow(int n, const ChannelRow &row)
{
    for (int c = chcol::Rx; c < kChannelColumns; ++c)
        if (m_grid->GetTextMatrix(n, c) != row[c])
            m_grid->SetTextMatrix(n, c, row[c]);
}

void CProgramView::ShadeDigitalRow(int n)
{
    // Colours go to the current cell, so each cell is visited; the current cell is then put back
    // so the user's place in the grid does not jump.
    const int row = m_grid->GetRow();
    const int col = m_grid->GetCol();
    const bool digit = isDigitType(m_grid->GetTextMatrix(n, chcol::Type));
    for (int c : {int(chcol::RxTone), int(chcol::TxTone), int(chcol::Bandwidth)}) {
        m_grid->setCurrentFlexCell(n, c);
        m_grid->SetCellBackColor(digit ? kDigitShade : 0);
    }
    m_grid->setCurrentFlexCell(row, col);
}

// ---- Buttons ------------------------------------------------------------------------------------

void CProgramView::OnEdit()
{
    SaveToImage();
    const int row = m_grid->GetRow();
    RunChannelEditDlg(row, m_grid->GetTextMatrix(row, chcol::Rx));
    LoadFromImage();
    m_grid->setFocus();
}

void CProgramView::RunChannelEditDlg(int, const QString &)
{
    // The channel edit dialog is opened here, modal and without a parent.
}

void CProgramView::OnFactory()
{
    EndCellEdit();
    if (!readFactoryFile(g_strAppDir + QStringLiteral("Factory.dat"), RadioImage)) {
        showMessage(this, tr("Could not found default file!"), QMessageBox::Ok, QMessageBox::Warning,
                    QStringLiteral(""));
        return;
    }
    LoadFromImage();
}

void CProgramView::OnABSwitch()
{
    constexpr int kSecondHalf = kChannelCount / 2 + 1;
    m_grid->SetTopRow(m_grid->GetTopRow() < kSecondHalf ? kSecondHalf : 1);
}

// ---- In-place editors -----------------------------------------------------------------------------

QWidget *CProgramView::openEditor() const
{
    for (QWidget *editor : {static_cast<QWidget *>(m_freqEditor), static_cast<QWidget *>(m_toneEditor),
                            static_cast<QWidget *>(m_listEditor), static_cast<QWidget *>(m_aliasEditor)})
        if (!editor->isHidden())
            return editor;
    return nullptr;
}

void CProgramView::EndCellEdit()
{
    if (!openEditor())
        return;
    m_grid->setFocus();
    // Without a focus change (the window inactive) the commit still has to happen.
    OnFreqEditKillFocus();
    OnToneComboKillFocus();
    OnListComboKillFocus();
    OnAliasEditKillFocus();
}

void CProgramView::PlaceCellEditor()
{
    if (openEditor()) {
        OnFreqEditKillFocus();
        OnToneComboKillFocus();
        OnListComboKillFocus();
        OnAliasEditKillFocus();
    }
    const int row = m_grid->GetRow();
    const ChannelRow cells = rowAt(row);
    const int col = editableColumn(cells, m_grid->GetCol());
    if (col < 0)
        return;
    if (col != m_grid->GetCol())
        m_grid->SetCol(col);
    m_editRow = row;
    m_editCol = col;
    const QString text = cells[col];

    switch (editorForColumn(col)) {
    case CellEditor::Frequency:
        m_freqEditor->setText(text);
        m_freqEditor->selectAll();
        placeEditor(m_freqEditor);
        break;
    case CellEditor::List: {
        const QStringList entries = listTextsForColumn(col);
        m_listEditor->clear();
        m_listEditor->addItems(entries);
        m_listEditor->setCurrentIndex(exactListIndex(entries, text));
        placeEditor(m_listEditor);
        break;
    }
    case CellEditor::Tone: {
        const int index = exactListIndex(m_toneNames, text);
        m_toneEditor->setCurrentIndex(index);
        if (index < 0)
            m_toneEditor->setEditText(text);
        placeEditor(m_toneEditor);
        break;
    }
    case CellEditor::Alias:
        m_aliasEditor->setText(text);
        m_aliasEditor->selectAll();
        placeEditor(m_aliasEditor);
        break;
    case CellEditor::None: break;
    }
}

void CProgramView::placeEditor(QWidget *editor)
{
    m_grid->scrollTo(m_grid->model()->index(m_editRow - 1, m_editCol - 1));
    editor->setGeometry(m_grid->cellRectIn(this, m_editRow, m_editCol));
    editor->raise();
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
}

void CProgramView::hideEditor(QWidget *editor)
{
    editor->hide();
    m_committing = false;
}

void CProgramView::OnFreqEditKillFocus()
{
    if (m_freqEditor->isHidden() || m_committing)
        return;
    m_committing = true;
    ChannelRow cells = rowAt(m_editRow);
    const RowChange change = commitFrequency(cells, m_editRow, m_editCol, m_freqEditor->text());
    setRow(m_editRow, cells);
    if (change == RowChange::Created || change == RowChange::Deleted)
        ShadeDigitalRow(m_editRow);
    if (change == RowChange::Deleted)
        SetChannelDefaults(RadioImage, m_editRow);
    hideEditor(m_freqEditor);
}

void CProgramView::OnToneComboKillFocus()
{
    if (m_toneEditor->isHidden() || m_committing)
        return;
    m_committing = true;
    m_grid->SetTextMatrix(m_editRow, m_editCol, committedToneText(rowAt(m_editRow), m_toneEditor->currentText()));
    hideEditor(m_toneEditor);
}

void CProgramView::OnListComboKillFocus()
{
    if (m_listEditor->isHidden() || m_committing)
        return;
    m_committing = true;
    const ChannelRow cells = rowAt(m_editRow);
    // A list without a choice leaves the cell as it was.
    if (m_listEditor->currentIndex() >= 0 || isEmptyRow(cells)) {
        m_grid->SetTextMatrix(m_editRow, m_editCol, committedCellText(cells, m_listEditor->currentText()));
        if (m_editCol == chcol::Type
            && isDigitType(cells[chcol::Type]) != isDigitType(m_grid->GetTextMatrix(m_editRow, chcol::Type)))
            ShadeDigitalRow(m_editRow);
    }
    hideEditor(m_listEditor);
}

void CProgramView::OnAliasEditKillFocus()
{
    if (m_aliasEditor->isHidden() || m_committing)
        return;
    m_committing = true;
    m_grid->SetTextMatrix(m_editRow, m_editCol, committedCellText(rowAt(m_editRow), m_aliasEditor->text()));
    hideEditor(m_aliasEditor);
}

// ---- Mouse and keys -------------------------------------------------------------------------------

void CProgramView::OnGridMouseDown(int button, int, int, int)
{
    if (button != 1)
        return;
    if (m_grid->GetMouseCol() == 0) {
        if (m_grid->GetHighLight() != 2)
            m_grid->SetHighLight(2);
        return;
    }
    if (m_grid->GetHighLight() != 0)
        m_grid->SetHighLight(0);
    PlaceCellEditor();
}

bool CProgramView::handleKey(QObject *watched, int key)
{
    if (watched == m_freqEditor && isEnter(key)) {
        const bool empty = m_freqEditor->text().isEmpty();
        EndCellEdit();
        m_grid->postKey(empty ? Qt::Key_Down : Qt::Key_Right);
        return true;
    }
    if ((watched == m_toneEditor || watched == m_listEditor || watched == m_aliasEditor) && isEnter(key)) {
        EndCellEdit();
        m_grid->postKey(Qt::Key_Right);
        return true;
    }
    if (watched == m_grid) {
        const int row = m_grid->GetRow();
        const int col = m_grid->GetCol();
        if (key == Qt::Key_Right && col == kChannelColumns - 1 && row < kChannelCount) {
            m_grid->postKey(Qt::Key_Home);
            m_grid->postKey(Qt::Key_Down);
        } else if (key == Qt::Key_Left && col == chcol::Rx && row >= 2) {
            m_grid->postKey(Qt::Key_End);
            m_grid->postKey(Qt::Key_Up);
        } else if (isEnter(key)) {
            PlaceCellEditor();
            return true;
        }
    }
    return false;
}

bool CProgramView::eventFilter(QObject *watched, QEvent *event)
{
    const bool isEditor = watched == m_freqEditor || watched == m_toneEditor || watched == m_listEditor
                       || watched == m_aliasEditor;
    if (event->type() == QEvent::KeyPress && (isEditor || watched == m_grid)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (handleKey(watched, key->key()))
            return true;
        // The frequency editor takes digits, the point and backspace only.
        if (watched == m_freqEditor && !key->text().isEmpty() && key->text().at(0) >= u' '
            && key->text().at(0) != u'\x7f' && !kFreqChars.contains(key->text().at(0)))
            return true;
    } else if (event->type() == QEvent::FocusOut && isEditor) {
        // Opening a combo's list is no loss of focus.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
            if (watched == m_freqEditor)
                OnFreqEditKillFocus();
            else if (watched == m_toneEditor)
                OnToneComboKillFocus();
            else if (watched == m_listEditor)
                OnListComboKillFocus();
            else
                OnAliasEditKillFocus();
        }
    }
    return CBaseFormView::eventFilter(watched, event);
}

void CProgramView::resizeEvent(QResizeEvent *event)
{
    CBaseFormView::resizeEvent(event);
    if (QWidget *editor = openEditor())
        editor->setGeometry(m_grid->cellRectIn(this, m_editRow, m_editCol));
}

void registerChannelListPage()
{
    RegisterPage({PageKind::Channel,
                  [] { return new CProgramView; },
                  {{CProgramView::kHelpContext, "channel.html"}, {32778, "channel.html"}},
                  // Its first load repairs the contacts and group lists the channels name.
                  {&channelRegion, &contactRegion}});
}
