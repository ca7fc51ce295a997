/*
 * Builds the dPMR Basic tab as a two-column grid of bound controls, and handles the five code
 * edits outside the bound fields: they are read and written as digit strings in the param block
 * and normalised to seven digits. LoadFromImage fills the bound fields first, then the codes, and
 * remembers each code's loaded text. SaveToImage compares against that text, so a code nobody
 * edited is written back exactly as loaded. The all-code edit is enabled only while the Allow all
 * combo maps to value 1; this is checked after each load and each time the user picks an entry.
 */
#include "signalling/dpmr/basic/dpmr_basic_dlg.h"

#include "image/image.h"
#include "shell/field_normaliser.h"
#include "signalling/dpmr/basic/dpmr_codes.h"
#include "signalling/dpmr/dpmr_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

CDpmrBasicDlg::CDpmrBasicDlg(QWidget *parent) : CBasePageDlg(parent)
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    int leftRow = 0;
    // Places the label in column 0 and the control in column 1, then moves to the next left row.
    // It returns the control so the caller can keep it, as m_allowAll does.
    const auto left = [&](const QString &label, QWidget *control) {
        grid->addWidget(new QLabel(label), leftRow, 0);
        grid->addWidget(control, leftRow++, 1);
        return control;
    };
    int rightRow = 0;
    // The right-hand column pair is 3 and 4. Column 2 stays empty as a gap, kept at least 24 px
    // wide further down.
    const auto right = [&](const QString &label, QWidget *control) {
        grid->addWidget(new QLabel(label), rightRow, 3);
        grid->addWidget(control, rightRow++, 4);
    };

    left(tr("Alias"), bind(new QLineEdit, dpmr::radioAlias));
    const QString codeLabels[] = {tr("ID code"), tr("All code"), tr("Kill code"), tr("Active code"), tr("Eme call code")};
    // m_codes, codeLabels and dpmr::kCodes share one order, so index i names the same code in all
    // three.
    for (std::size_t i = 0; i < m_codes.size(); ++i) {
        auto *edit = new QLineEdit;
        // The edit accepts only decimal digits, up to kCodeDigits of them.
        setInputRule(edit, {QStringLiteral("0123456789"), dpmr::kCodeDigits});
        const QString fallback = QString::fromLatin1(dpmr::kCodes[i].fallback);
        // The edit and its fallback are captured by value, so each edit's handler keeps its own
        // fallback after the loop moves on.
        onFocusLoss(edit, [edit, fallback] { edit->setText(normaliseDpmrCode(edit->text(), fallback)); });
        m_codes[i] = edit;
        left(codeLabels[i], edit);
    }
    // m_allowAll is set here because the activated connection at the end of the constructor needs
    // it.
    left(tr("Allow all"), m_allowAll = bind(new QComboBox, dpmr::allowAll));
    left(tr("Kill/active decode"), bind(new QComboBox, dpmr::killActiveDecode));
    left(tr("Kill type"), bind(new QComboBox, dpmr::killType));
    left(tr("Vocoder type"), bind(new QComboBox, dpmr::vocoder));
    left(tr("Repeat"), bind(new QComboBox, dpmr::repeat));
    left(tr("Data type"), bind(new QComboBox, dpmr::dataType));

    right(tr("Group hold time (s)"), bind(new CSpinEdit, dpmr::groupHoldTime));
    right(tr("Private hold time (s)"), bind(new CSpinEdit, dpmr::privateHoldTime));
    right(tr("Pre-carrier time (ms)"), bind(new CSpinEdit, dpmr::preCarrierTime));
    right(tr("Wake frame (ms)"), m_wakeFrame = bind(new CSpinEdit, dpmr::wakeFrame));
    right(tr("ACK reply delay"), bind(new CSpinEdit, dpmr::ackReplyDelay));
    // The reply count is not offered: its control is hidden and keeps the stored value.
    bind(new CSpinEdit(this), dpmr::ackReplyTimes)->hide();
    right(tr("ACK reply wait"), bind(new CSpinEdit, dpmr::ackReplyWait));
    right(tr("Reply info time"), bind(new CSpinEdit, dpmr::replyInfoTime));

    auto *checks = new QHBoxLayout;
    checks->addWidget(bind(new QCheckBox(tr("Status")), dpmr::status));
    checks->addWidget(bind(new QCheckBox(tr("SLD")), dpmr::sld));
    checks->addWidget(bind(new QCheckBox(tr("OACSU")), dpmr::oacsu));
    checks->addStretch(1);
    // The check boxes share one row under the last right-hand control, spanning both right-hand
    // columns.
    grid->addLayout(checks, rightRow++, 3, 1, 2);

    grid->setColumnMinimumWidth(1, 150);
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnMinimumWidth(4, 110);
    // Column 5 takes the spare width, so the controls keep their minimum widths rather than
    // stretching.
    grid->setColumnStretch(5, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);

    // activated is emitted only on a user's choice. A programmatic index change does not emit it,
    // which is why LoadFromImage calls UpdateAllCodeEnable itself.
    connect(m_allowAll, &QComboBox::activated, this, &CDpmrBasicDlg::UpdateAllCodeEnable);
}

void CDpmrBasicDlg::normaliseCode(std::size_t i)
{
    // With signals blocked, setting the normalised text emits nothing from the edit.
    const QSignalBlocker blocker(m_codes[i]);
    m_codes[i]->setText(normaliseDpmrCode(m_codes[i]->text(), QString::fromLatin1(dpmr::kCodes[i].fallback)));
}

void CDpmrBasicDlg::LoadFromImage()
{
    loadBoundFields();
    // The codes as stored, padded to seven digits; only the ID code is corrected at once.
    for (std::size_t i = 0; i < m_codes.size(); ++i) {
        const QSignalBlocker blocker(m_codes[i]);
        // Short stored codes get leading zeros, so "123" is shown as "0000123"; longer text is not
        // cut here.
        m_codes[i]->setText(readFieldDigits({RadioImage, ParamBlock}, dpmr::kCodes[i].field)
                                .rightJustified(dpmr::kCodeDigits, u'0'));
        if (i == 0)
            normaliseCode(i);
        // This is the text after padding, and after normalising for the ID code. SaveToImage
        // compares the edit against it to tell a user change.
        m_loadedCodes[i] = m_codes[i]->text();
    }
    // The enable state must follow the combo as just loaded, since loading emits no activated
    // signal.
    UpdateAllCodeEnable();
}

void CDpmrBasicDlg::SaveToImage()
{
    // The ID code and every code the user changed are stored as leaving their edits would leave
    // them, the all code included; a code nobody touched goes back as it was loaded.
    for (std::size_t i = 0; i < m_codes.size(); ++i)
        if (i == 0 || m_codes[i]->text() != m_loadedCodes[i])
            normaliseCode(i);
    storeBoundFields();
    for (std::size_t i = 0; i < m_codes.size(); ++i)
        writeFieldDigits({RadioImage, ParamBlock}, dpmr::kCodes[i].field, m_codes[i]->text());
}

void CDpmrBasicDlg::UpdateAllCodeEnable()
{
    // Index 1 is the all code. The combo's index is mapped to the field's entry value, and that
    // value is compared with 1.
    m_codes[1]->setEnabled(fieldEntryValue(dpmr::allowAll, m_allowAll->currentIndex()) == 1);
}
