/*
 * Shows the call rows of twoTone in a grid, with the header in row 0 and the number column in
 * column 0, so grid row r shows m_calls[r - 1]. A CGridEditor opens one of four shared editors on
 * a cell through PlaceCallEditor, which fills it from the cell's text. It hands the result to
 * CommitCallEditor, which rewrites the call in m_calls and redraws its row. m_calls is the working
 * copy: LoadFromImage replaces it from RadioImage and SaveToImage writes it back, each first
 * ending an open edit. m_shaded remembers which Second cells carry the shade, so drawRow repaints
 * only those whose state changes.
 */
#include "signalling/two_tone/t2_contact_dlg.h"

#include "image/image.h"
#include "shell/flex_grid.h"
#include "shell/grid_editor.h"
#include "signalling/two_tone/two_tone_layout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace twoTone;

namespace {

constexpr int kCallGridRows = 1 + kCallCount;
constexpr int kCallGridCols = 6;

} // namespace

CT2ContactDlg::CT2ContactDlg(QWidget *parent) : CBasePageDlg(parent), m_grid(new CFlexGrid(this))
{
    SetupCallGrid();
    m_editor = new CGridEditor(m_grid, this);
    // Tone cells take only digits and a point, with a limit of 6.
    m_toneEditor = m_editor->addTextEditor(inputRule(QStringLiteral("0123456789."), 6));
    m_formatEditor = m_editor->addListEditor();
    // The order matters: CommitCallEditor reads index 1 as Single and any other index as Double.
    m_formatEditor->addItems({tr("Double"), tr("Single")});
    m_systemEditor = m_editor->addListEditor();
    // Entry i holds system i + 1, which is why the commit adds 1 to the index.
    for (int s = 1; s <= kSystemCount; ++s)
        m_systemEditor->addItem(QString::number(s));
    InputRule aliasRule;
    // The alias limit counts bytes, as many as the alias field of a call takes in the image.
    aliasRule.nameBytes = callAlias.at.size;
    m_aliasEditor = m_editor->addTextEditor(aliasRule);
    // PlaceCallEditor may move col to another cell, and a null result opens no editor.
    m_editor->beginEdit = [this](int r, int &col) { return PlaceCallEditor(r, col); };
    m_editor->commitEdit = [this](QWidget *editor, int r, int col) { CommitCallEditor(editor, r, col); };
    // A click on the row labels shows the row, moving by keys into a cell hides the selection.
    connect(m_grid, &CFlexGrid::EnterCell, this, [this] { m_grid->SetHighLight(m_grid->GetMouseCol() == 0 ? 2 : 0); });

    m_note = new QLabel(tr("Tone range: 288 - 3106Hz"), this);
    QPalette red = m_note->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    m_note->setPalette(red);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_note);
}

void CT2ContactDlg::SetupCallGrid()
{
    m_grid->SetRows(kCallGridRows);
    m_grid->SetCols(kCallGridCols);
    const int widths[] = {500, 1000, 1000, 1000, 1000, 2500};
    const QString headers[] = {tr("No."), tr("First"), tr("Second"), tr("Format"), tr("System"), tr("Alias")};
    for (int c = 0; c < kCallGridCols; ++c) {
        m_grid->SetColWidth(c, widths[c]);
        m_grid->SetColAlignment(c, 4);
        m_grid->SetTextMatrix(0, c, headers[c]);
    }
    // Rows are numbered from 1, so the number shown in column 0 is the call's index plus one.
    for (int r = 1; r < kCallGridRows; ++r) {
        m_grid->SetTextMatrix(r, 0, QString::number(r));
        m_grid->SetRowHeight(r, 300);
    }
}

void CT2ContactDlg::drawRow(int r)
{
    const TwoToneCall &call = m_calls[std::size_t(r - 1)];
    m_grid->SetTextMatrix(r, kFirstCol, toneText(call.first));
    m_grid->SetTextMatrix(r, kSecondCol, call.empty() ? QString() : toneText(call.second));
    m_grid->SetTextMatrix(r, kFormatCol, formatText(call));
    m_grid->SetTextMatrix(r, kSystemCol, call.empty() ? QString() : QString::number(call.system));
    m_grid->SetTextMatrix(r, kAliasCol, call.empty() ? QString() : call.alias);
    // m_shaded holds the shade now shown, and the shade wanted is !UsesSecondTone, so equality
    // means they differ. A shaded row whose call now uses the second tone is cleared, and an
    // unshaded row whose call does not use it is shaded.
    if (m_shaded[std::size_t(r - 1)] == UsesSecondTone(call))
        ShadeSecondTone(r);
}

void CT2ContactDlg::ShadeSecondTone(int r)
{
    // Colours go to the current cell; the user's place is put back afterwards.
    const int row = m_grid->GetRow();
    const int col = m_grid->GetCol();
    const bool shade = !UsesSecondTone(m_calls[std::size_t(r - 1)]);
    m_grid->setCurrentFlexCell(r, kSecondCol);
    // Colour 0 takes the shade off again.
    m_grid->SetCellBackColor(shade ? kSecondToneShade : 0);
    m_grid->setCurrentFlexCell(row, col);
    m_shaded[std::size_t(r - 1)] = shade;
}

void CT2ContactDlg::LoadFromImage()
{
    // An editor left open would write into the rows about to be replaced.
    m_editor->End();
    m_calls = readCalls(RadioImage);
    // Redraw is held off while every row is rewritten from the new working copy.
    m_grid->SetRedraw(false);
    for (int r = 1; r < kCallGridRows; ++r)
        drawRow(r);
    m_grid->SetRedraw(true);
}

void CT2ContactDlg::SaveToImage()
{
    // What is being typed in the grid belongs to the store.
    m_editor->End();
    writeCalls(RadioImage, m_calls);
}

QWidget *CT2ContactDlg::PlaceCallEditor(int r, int &col)
{
    const TwoToneCall &call = m_calls[std::size_t(r - 1)];
    // An empty row is started by its first tone.
    if (call.empty())
        col = kFirstCol;
    // Null keeps the cell closed; the default case does the same for the number column.
    if (!callCellEditable(call, col))
        return nullptr;
    const QString text = m_grid->GetTextMatrix(r, col);
    switch (col) {
    case kFirstCol:
    case kSecondCol: m_toneEditor->setText(text); return m_toneEditor;
    case kFormatCol:
    case kSystemCol: {
        QComboBox *list = col == kFormatCol ? m_formatEditor : m_systemEditor;
        const int entry = list->findText(text, Qt::MatchExactly);
        // A text not in the list, such as the blank of an empty row, starts the list at its first
        // entry.
        list->setCurrentIndex(entry < 0 ? 0 : entry);
        return list;
    }
    case kAliasCol: m_aliasEditor->setText(text); return m_aliasEditor;
    default: return nullptr;
    }
}

void CT2ContactDlg::CommitCallEditor(QWidget *editor, int r, int col)
{
    TwoToneCall &call = m_calls[std::size_t(r - 1)];
    if (editor == m_toneEditor)
        call = commitCallTone(call, r, col, m_toneEditor->text());
    else if (editor == m_formatEditor)
        call = commitCallFormat(call, m_formatEditor->currentIndex() == 1);
    else if (editor == m_systemEditor)
        call = commitCallSystem(call, m_systemEditor->currentIndex() + 1);
    else if (editor == m_aliasEditor)
        call = commitCallAlias(call, m_aliasEditor->text());
    // The row is redrawn from the call as committed, so the cells show what m_calls now holds
    // rather than what was typed, and the shade follows a format change.
    drawRow(r);
}
