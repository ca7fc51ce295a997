/*
 * Builds the DTMF code page: a column of parameter controls beside a grid of code rows, edited in
 * place by one CGridEditor with a type list and two text editors. loadBoundFields and
 * storeBoundFields move the parameter controls to and from the image. The code rows live in m_rows
 * between readCodeRows and writeCodeRows. The group code and delimiter lists constrain other
 * input: the keystroke rules of the own ID, kill code and ANI numbers ask for the lists' current
 * keys. Choosing a clashing list value moves the other list and strips the keys from ANI numbers
 * and the own ID.
 */
#include "signalling/dtmf/dtmf_code_dlg.h"

#include "image/image.h"
#include "shell/field_normaliser.h"
#include "shell/flex_grid.h"
#include "shell/grid_editor.h"
#include "shell/name_edit.h"
#include "signalling/dtmf/dtmf_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace dtmf;

namespace {

// Grid row 0 holds the headers and rows 1 to kCodeRowCount hold the codes, so grid row r is
// m_rows[r - 1].
constexpr int kCodeGridRows = 1 + kCodeRowCount;
constexpr int kTypeCol = 1;
constexpr int kNumberCol = 2;
constexpr int kAliasCol = 3;

// An alias in capitals, within what its name field stores.
class UpperNameValidator : public CNameFieldValidator
{
public:
    using CNameFieldValidator::CNameFieldValidator;
    State validate(QString &input, int &pos) const override
    {
        // The text is capitalised first, so the base validator checks it in capitals.
        input = input.toUpper();
        return CNameFieldValidator::validate(input, pos);
    }
};

} // namespace

CDtmfCodeDlg::CDtmfCodeDlg(QWidget *parent) : CBasePageDlg(parent)
{
    InitControls();
}

void CDtmfCodeDlg::InitControls()
{
    auto *params = new QGridLayout;
    int row = 0;
    // Each call puts the label in column 0 and the control in column 1 of the next row.
    const auto addRow = [&](const QString &label, QWidget *control) {
        params->addWidget(new QLabel(label, this), row, 0);
        params->addWidget(control, row, 1);
        ++row;
    };
    addRow(tr("DTMF tx time (ms)"), m_txTime = bind(new QComboBox(this), txTime));
    addRow(tr("First digit delay (ms)"), m_firstDelay = bind(new QComboBox(this), firstDigitDelay));
    addRow(tr("First digit (ms)"), m_firstDigit = bind(new QComboBox(this), firstDigit));
    addRow(tr("Hold time (s)"), m_holdTime = bind(new QComboBox(this), holdTime));
    addRow(tr("Group code"), m_group = bind(new QComboBox(this), groupCode));
    addRow(tr("Dilimiter"), m_delimiter = bind(new QComboBox(this), delimiter));
    m_sideTone = bind(new QCheckBox(tr("Side tone"), this), sideTone);
    // Side tone has no label, so it sits alone in column 1 of its row.
    params->addWidget(m_sideTone, row++, 1);
    // Part of the page, never shown; it keeps its bit and excludes Side tone.
    m_beep = bind(new QCheckBox(tr("Beep"), this), beep);
    m_beep->hide();
    addRow(tr("Self ID"), m_selfId = bind(new QLineEdit(this), selfId));
    addRow(tr("Decode response"), m_decodeResponse = bind(new QComboBox(this), decodeResponse));
    addRow(tr("Kill code"), m_killCode = bind(new QLineEdit(this), killCode));
    addRow(tr("Kill type"), m_killType = bind(new QComboBox(this), killType));
    addRow(tr("Auto reset time (s)"), m_autoReset = bind(new CSpinEdit(this), autoResetTime));
    // The stretch on the row below the last control takes the spare height, keeping the controls
    // together.
    params->setRowStretch(row, 1);

    // The own ID and the kill code never hold the group code or delimiter key, however the text
    // comes in.
    const auto idRule = [this](int maxChars) {
        // The keys are asked for on each keystroke, so a new group or delimiter choice applies at
        // once.
        return inputRule({}, maxChars, true, [this](QChar c) { return idKeyRefused(c, groupKey(), delimiterKey()); });
    };
    setInputRule(m_selfId, idRule(selfId.at.size));
    setInputRule(m_killCode, idRule(killCode.at.size));

    // clicked fires only on user clicks, not on setChecked, so the two handlers never trigger each
    // other.
    connect(m_sideTone, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            m_beep->setChecked(false);
    });
    connect(m_beep, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            m_sideTone->setChecked(false);
    });
    // activated comes only from the user. The flag tells which list moved, so the other list is
    // the one that gives way.
    connect(m_group, &QComboBox::activated, this, [this] { KeepGroupAndDelimiterApart(false); });
    connect(m_delimiter, &QComboBox::activated, this, [this] { KeepGroupAndDelimiterApart(true); });

    m_grid = new CFlexGrid(this);
    SetupCodeGrid();
    m_editor = new CGridEditor(m_grid, this);
    m_typeEditor = m_editor->addListEditor();
    // Entry 0 is the empty type, 1 is None and 2 is ANI, as codeTypeOfEntry maps them.
    for (int entry = 0; entry < 3; ++entry)
        m_typeEditor->addItem(codeTypeText(codeTypeOfEntry(entry)));
    m_numberEditor = m_editor->addTextEditor(inputRule({}, codeNumber.at.size, true, [this](QChar c) {
        const int r = m_editor->editRow();
        // editRow is checked against the row range before m_rows is indexed. Only ANI rows also
        // refuse the delimiter key.
        const bool ani = r >= 1 && r <= kCodeRowCount && m_rows[std::size_t(r - 1)].type == CodeType::Ani;
        return numberKeyRefused(c, ani, delimiterKey());
    }));
    m_aliasEditor = m_editor->addTextEditor();
    m_aliasEditor->setMaxLength(codeAlias.at.size);
    m_aliasEditor->setValidator(new UpperNameValidator(codeAlias.at.size, m_aliasEditor));
    // beginEdit may change col; this is how an empty row is led to its type cell.
    m_editor->beginEdit = [this](int r, int &col) { return PlaceCodeEditor(r, col); };
    m_editor->commitEdit = [this](QWidget *editor, int r, int col) { CommitCodeEditor(editor, r, col); };
    // A click on the row labels shows the row, moving by keys into a cell hides the selection.
    connect(m_grid, &CFlexGrid::EnterCell, this, [this] { m_grid->SetHighLight(m_grid->GetMouseCol() == 0 ? 2 : 0); });

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(params);
    layout->addWidget(m_grid, 1);
}

void CDtmfCodeDlg::SetupCodeGrid()
{
    m_grid->SetRows(kCodeGridRows);
    m_grid->SetCols(4);
    const int widths[] = {500, 800, 2400, 1800};
    const QString headers[] = {tr("No."), tr("Type"), tr("Number"), tr("Alias")};
    for (int c = 0; c < 4; ++c) {
        m_grid->SetColWidth(c, widths[c]);
        m_grid->SetColAlignment(c, 4);
        m_grid->SetTextMatrix(0, c, headers[c]);
    }
    for (int r = 1; r < kCodeGridRows; ++r) {
        m_grid->SetTextMatrix(r, 0, QString::number(r));
        m_grid->SetRowHeight(r, 300);
    }
}

// A list with no current item gives index -1, which keyOfEntry turns into a null QChar. Callers
// treat null as no key.
QChar CDtmfCodeDlg::groupKey() const { return keyOfEntry(m_group->currentIndex()); }

QChar CDtmfCodeDlg::delimiterKey() const { return keyOfEntry(m_delimiter->currentIndex()); }

void CDtmfCodeDlg::SelectParamDefaults()
{
    // The bound lists already hold their defaults where the image matched no entry; what remains
    // is the side-tone rule, as if Side tone had been clicked.
    if (m_sideTone->isChecked())
        m_beep->setChecked(false);
}

void CDtmfCodeDlg::LoadFromImage()
{
    // An editor left open would write into the rows about to be replaced.
    m_editor->End();
    loadBoundFields();
    // This runs after loadBoundFields because it reads the Side tone box that was just loaded.
    SelectParamDefaults();
    LoadCodeList();
}

void CDtmfCodeDlg::LoadCodeList()
{
    m_rows = readCodeRows(RadioImage);
    // Redraw is held off while every row is filled, then turned back on once.
    m_grid->SetRedraw(false);
    for (int r = 1; r < kCodeGridRows; ++r)
        drawRow(r);
    m_grid->SetRedraw(true);
}

void CDtmfCodeDlg::SaveToImage()
{
    // What is being typed in the grid belongs to the store.
    m_editor->End();
    // It is applied before the store, so this page never writes Beep set together with Side tone.
    SelectParamDefaults();
    storeBoundFields();
    writeField(RadioImage, killCodeEnd, 0xFF);
    SaveCodeList();
}

void CDtmfCodeDlg::SaveCodeList() { writeCodeRows(RadioImage, m_rows); }

void CDtmfCodeDlg::drawRow(int r)
{
    // r is a grid row from 1 to kCodeRowCount.
    const DtmfCodeRow &row = m_rows[std::size_t(r - 1)];
    m_grid->SetTextMatrix(r, kTypeCol, codeTypeText(row.type));
    m_grid->SetTextMatrix(r, kNumberCol, row.number);
    m_grid->SetTextMatrix(r, kAliasCol, row.alias);
}

void CDtmfCodeDlg::KeepGroupAndDelimiterApart(bool delimiterChanged)
{
    const GroupAndDelimiter lists =
        keepGroupAndDelimiterApart({m_group->currentIndex(), m_delimiter->currentIndex()}, delimiterChanged);
    {
        // The blockers keep the two index changes from emitting currentIndexChanged while the pair
        // is being set.
        const QSignalBlocker blockGroup(m_group);
        const QSignalBlocker blockDelimiter(m_delimiter);
        m_group->setCurrentIndex(lists.group);
        m_delimiter->setCurrentIndex(lists.delimiter);
    }
    const QChar g = groupKey();
    const QChar d = delimiterKey();
    // A list without a selection yields a null key; the rows and own ID are then left as they are.
    if (g.isNull() || d.isNull())
        return;
    // Only ANI rows lose the delimiter; None rows keep their numbers.
    removeDelimiterFromAniRows(m_rows, d);
    for (int r = 1; r < kCodeGridRows; ++r)
        drawRow(r);
    // The own ID loses both the group key and the delimiter key.
    m_selfId->setText(removeKeys(m_selfId->text(), g, d));
}

QWidget *CDtmfCodeDlg::PlaceCodeEditor(int r, int &col)
{
    const DtmfCodeRow &row = m_rows[std::size_t(r - 1)];
    // An empty row is always started by choosing its type.
    if (row.type == CodeType::Empty)
        col = kTypeCol;
    // Example: a click on the Alias cell of an empty row sets col to kTypeCol and opens the type
    // list. Column 0 gets no editor.
    switch (col) {
    case kTypeCol: m_typeEditor->setCurrentIndex(codeTypeEntry(row.type)); return m_typeEditor;
    case kNumberCol: m_numberEditor->setText(row.number); return m_numberEditor;
    case kAliasCol: m_aliasEditor->setText(row.alias); return m_aliasEditor;
    default: return nullptr;
    }
}

void CDtmfCodeDlg::CommitCodeEditor(QWidget *editor, int r, int col)
{
    // A refused commit returns the row unchanged, or empty when a number is cleared; the row is
    // redrawn either way.
    DtmfCodeRow &row = m_rows[std::size_t(r - 1)];
    if (editor == m_typeEditor && col == kTypeCol)
        // Against the keys the lists show now, which the store is about to write.
        row = commitCodeType(row, r, codeTypeOfEntry(m_typeEditor->currentIndex()), groupKey(), delimiterKey());
    else if (editor == m_numberEditor)
        row = commitCodeNumber(row, r, m_numberEditor->text());
    else if (editor == m_aliasEditor)
        row = commitCodeAlias(row, m_aliasEditor->text());
    drawRow(r);
}
