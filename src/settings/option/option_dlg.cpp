/*
 * Builds the Option tab as two label-and-control columns plus a lock-list group. Each control is
 * bound to its options field, so loadBoundFields and storeBoundFields carry values between the
 * widgets and the image. Loading does three things in order: it shows or hides the dual-watch rows
 * from the global dual mode, loads the fields, and then enables the auto lock edit from the key
 * lock that was just loaded. The key lock is checked again whenever the user picks one. Saving
 * stores the bound fields and then clears the spare bits of both lock bytes.
 */
#include "settings/option/option_dlg.h"

#include "app/app_globals.h"
#include "image/image.h"
#include "settings/option/lock_list.h"
#include "settings/option/option_layout.h"
#include "shell/field_normaliser.h"
#include "variants/variant.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The TOT edit takes any text ("Off" included) of up to three characters; its normaliser reads it.
constexpr int kTotChars = 3;

} // namespace

COptionDlg::COptionDlg(QWidget *parent) : CBasePageDlg(parent)
{
    using namespace options;
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    int row = 0;
    int column = 0;
    // Puts a label and its control in the current column pair and moves down one row. It returns
    // the label so that the dual rows can hide it together with the control.
    auto addRow = [&](const QString &label, QWidget *control) {
        auto *text = new QLabel(label);
        text->setBuddy(control);
        grid->addWidget(text, row, column);
        grid->addWidget(control, row, column + 1);
        ++row;
        return text;
    };
    auto spin = [this](const FieldSpec &f) { return bind(new CSpinEdit, f); };

    addRow(tr("Sql"), m_sql = bind(new QComboBox, sql));
    addRow(tr("Battery saver"), bind(new QComboBox, batterySaver));
    addRow(tr("Saver delay(s)"), spin(saverDelay));
    addRow(tr("Lamp mode"), bind(new QComboBox, lampMode));
    addRow(tr("Lamp time(s)"), spin(lampTime));
    addRow(tr("Lamp brightness"), bind(new QComboBox, lampBrightness));
    addRow(tr("Key lock"), m_keyLock = bind(new QComboBox, keyLock));
    addRow(tr("Auto lock time(s)"), m_autoLock = spin(autoLockTime));
    addRow(tr("APO"), bind(new QComboBox, apo));
    addRow(tr("STE"), bind(new QComboBox, ste));
    addRow(tr("Language"), bind(new QComboBox, language));
    addRow(tr("Power-on type"), bind(new QComboBox, powerOnType));
    addRow(tr("Power-on text"), m_powerOnText = bind(new QLineEdit, powerOnText));

    // The second pair starts again at the top, in grid columns 2 and 3.
    row = 0;
    column = 2;
    addRow(tr("TOT(s)"), m_tot = spin(tot));
    addRow(tr("TOT pre-alert(s)"), spin(totPreAlert));
    addRow(tr("TOT rekey(s)"), spin(totRekey));
    addRow(tr("TOT reset(s)"), spin(totReset));
    addRow(tr("Vox"), bind(new QComboBox, vox));
    addRow(tr("Vox sense"), bind(new QComboBox, voxSense));
    addRow(tr("Vox delay(s)"), m_voxDelay = spin(voxDelay));
    addRow(tr("FM monitor"), bind(new QComboBox, fmMonitor));
    addRow(tr("ANI"), bind(new QComboBox, ani));
    // Keeps both the label and the control of each dual row, so ShowDualControls hides or shows
    // the whole row.
    auto dualRow = [&](const QString &label, QWidget *control) {
        m_dualControls.push_back(addRow(label, control));
        m_dualControls.push_back(control);
    };
    dualRow(tr("Daul mode"), bind(new QComboBox, dualMode));
    dualRow(tr("Daul tx ch"), bind(new QComboBox, dualTxChannel));
    dualRow(tr("Daul time (ms)"), spin(dualTime));
    // Only the two control columns grow. Column 2 holds the second labels and keeps at least 110
    // pixels, which separates the two pairs.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(2, 110);

    // The edits take what their fields hold; these two more or less than the number's width.
    setInputRule(m_tot->edit(), {QString(), kTotChars});
    // The Vox delay keeps its field's rule but takes its character limit from the variant: 4 in
    // the English build, which fits "25.5".
    InputRule voxDelayRule = inputRuleFor(voxDelay);
    voxDelayRule.maxChars = variant().optionRules().voxDelayChars;
    setInputRule(m_voxDelay->edit(), voxDelayRule);

    auto *lockGroup = new QGroupBox(tr("Lock list"));
    auto *lockLayout = new QGridLayout(lockGroup);
    // Read once, so every box is decided against the same company index.
    const int company = g_nCompanyIndex;
    int shown = 0;
    for (const LockBox &box : ::lockBoxes()) {
        // Every box is bound, offered or not, so load and store cover all the lock bits.
        auto *check = bind(new QCheckBox(QCoreApplication::translate("Field", box.field->label)), *box.field);
        m_lockBoxes.push_back(check);
        if (lockBoxOffered(box, company)) {
            lockLayout->addWidget(check, shown / 4, shown % 4);
            ++shown;
        } else {
            // A hidden box is parented to the group so the group owns it. It is never laid out,
            // yet it still carries its loaded bit back on save.
            check->setParent(lockGroup);
            check->hide();
        }
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(lockGroup);
    layout->addStretch(1);

    // activated fires only on a user's choice, not when the combo is set in code, so LoadFromImage
    // calls UpdateAutoLockEnable itself.
    connect(m_keyLock, &QComboBox::activated, this, &COptionDlg::UpdateAutoLockEnable);
}

void COptionDlg::ShowDualControls(bool show)
{
    for (QWidget *w : m_dualControls)
        w->setVisible(show);
}

void COptionDlg::UpdateAutoLockEnable()
{
    // Only the edit is locked: its arrows still step the value, which is stored whatever the key
    // lock.
    m_autoLock->edit()->setEnabled(autoLockTimeApplies(m_keyLock->currentIndex()));
}

void COptionDlg::LoadFromImage()
{
    // The rows show only when g_bDualMode is exactly 1.
    ShowDualControls(g_bDualMode == 1);
    loadBoundFields();
    // Runs after the load, so the key lock combo already holds the image's value.
    UpdateAutoLockEnable();
}

void COptionDlg::SaveToImage()
{
    storeBoundFields();
    // The lock list is written whole: the bits of no key are cleared.
    writeField(RadioImage, options::lockKeysSpare, 0);
    // Bits 6 and 7 of 0x2287, above the Knobs bit.
    writeField(RadioImage, options::lockPanelSpare, 0);
}
