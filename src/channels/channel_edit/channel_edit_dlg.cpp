/*
 * Edits one channel at a time, writing straight into RadioImage. CChannelFields owns the widgets
 * and their ChannelForm copy, while this dialog decides which channel they belong to. Moving to
 * another channel, by typing a number and leaving the field or by the spin arrows, always saves
 * the shown channel under the old m_nChannel, then switches and loads. Receive and transmit texts
 * are committed when their fields lose focus. done commits whatever field has the focus and saves
 * once. It then sets m_closed, so focus-loss handlers that fire while the dialog tears down do
 * nothing.
 */
#include "channels/channel_edit/channel_edit_dlg.h"

#include "channels/channel_form/channel_fields_ui.h"
#include "image/band_table.h"
#include "image/encodings.h"
#include "shell/edit_combo.h"
#include "shell/field_binding.h"
#include "shell/field_normaliser.h"
#include "shell/help_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

CChannelEditDlg::CChannelEditDlg(QWidget *parent)
    : QDialog(parent), m_number(new CSpinEdit(this)), m_fields(new CChannelFields(this, CChannelFields::Owner::Dialog))
{
    setWindowTitle(tr("Channel edit"));
    setHelpContext(this, kHelpContext);
    // Only digits, at most four, can be typed; the spin range keeps the arrows within 1 to
    // kChannelCount.
    setInputRule(m_number->edit(), inputRule(QStringLiteral("0123456789"), 4));
    m_number->setRange(1, chan::kChannelCount);

    CChannelFields &f = *m_fields;
    auto *top = new QGridLayout;
    const auto label = [this](const QString &text) { return new QLabel(text, this); };
    top->addWidget(label(tr("Channel number")), 0, 0);
    top->addWidget(m_number, 0, 1);
    top->addWidget(label(tr("Rx Freq(MHz)")), 1, 0);
    top->addWidget(f.rx, 1, 1);
    top->addWidget(label(tr("Tx Freq(MHz)")), 2, 0);
    top->addWidget(f.tx, 2, 1);
    top->addWidget(label(tr("Alias")), 3, 0);
    top->addWidget(f.alias, 3, 1);
    top->addWidget(label(tr("Ch type")), 4, 0);
    top->addWidget(f.type, 4, 1);
    top->addWidget(label(tr("Power")), 5, 0);
    top->addWidget(f.power, 5, 1);
    top->setColumnMinimumWidth(2, 24);
    top->addWidget(f.scan, 0, 3, 1, 2);
    top->addWidget(f.reverse, 1, 3, 1, 2);
    top->addWidget(f.talkAround, 2, 3, 1, 2);
    top->addWidget(label(tr("Ch display")), 3, 3);
    top->addWidget(f.displayMode, 3, 4);
    top->setColumnStretch(1, 1);
    top->setColumnStretch(4, 1);

    f.addGroupsBelow(top, this);

    // Leaving the number field switches channels, and leaving the frequency fields commits them.
    onFocusLoss(m_number->edit(), [this] { OnChannelNumberKillFocus(); });
    connect(m_number, &CSpinEdit::DeltaPos, this, &CChannelEditDlg::OnChannelSpin);
    onFocusLoss(f.rx, [this] { OnRxFreqKillFocus(); });
    onFocusLoss(f.tx, [this] { OnTxFreqKillFocus(); });
}

CChannelEditDlg::~CChannelEditDlg()
{
    dropFocusBeforeTeardown(this);
}

int CChannelEditDlg::DoModal()
{
    OnInitDialog();
    return exec();
}

void CChannelEditDlg::showEvent(QShowEvent *event)
{
    OnInitDialog();
    QDialog::showEvent(event);
}

void CChannelEditDlg::OnInitDialog()
{
    if (m_initialised)
        return;
    m_initialised = true;
    // The lists must be in place before LoadChannel, because the form keeps list choices as
    // indices into them.
    m_fields->setLists(readChannelFormLists(RadioImage));
    // An unset channel (no current row) opens channel 1.
    m_nChannel = clampChannelNumber(m_nChannel);
    m_number->edit()->setText(FormatChannelNumber(m_nChannel));
    LoadChannel();
}

// ---- Load and store -------------------------------------------------------------------------------

void CChannelEditDlg::LoadChannel()
{
    const uint8_t *rec = channelRecord(RadioImage, m_nChannel);
    ChannelForm f = m_fields->form();
    // Here only an FF marker means empty. Such a channel shows a cleared form and forgets its last
    // receive and transmit text.
    if (!isRecordInUse(rec, EmptyMarker::FFOnly)) {
        clearChannelForm(f);
        f.lastRx.clear();
        f.lastTx.clear();
    } else {
        loadChannelForm(f, shownChannelRecord(rec), readChannelAlias(RadioImage, m_nChannel), m_fields->lists());
    }
    m_fields->show(f);
    // m_strLastRx follows the form after every load and frequency commit.
    m_strLastRx = f.lastRx;
}

void CChannelEditDlg::SaveChannel()
{
    const ChannelForm &f = m_fields->form();
    // An empty receive frequency hands the channel to SetChannelDefaults. No field is stored, and
    // the alias is not written either.
    if (f.rx.isEmpty()) {
        SetChannelDefaults(RadioImage, m_nChannel);
        return;
    }
    // A channel shown as empty starts from the new-channel record, not from whatever bytes it held.
    bringChannelToLife(RadioImage, m_nChannel, EmptyMarker::FFOnly);
    ChannelRecord r = readChannel(RadioImage, m_nChannel);
    storeChannelForm(f, m_fields->lists(), r);
    // With no display mode selected (-1), 0 is stored.
    r.displayMode = std::max(0, f.displayMode);
    writeChannel(RadioImage, m_nChannel, r);
    writeChannelAlias(RadioImage, m_nChannel, f.alias);
}

// ---- Channel navigation ---------------------------------------------------------------------------

void CChannelEditDlg::OnChannelNumberKillFocus()
{
    if (m_closed)
        return;
    // A different number saves the shown channel under the old number first, then loads the new
    // one. For example, typing 300 stores the current channel and loads whatever
    // clampChannelNumber makes of 300. The same number only reformats the text and saves nothing.
    const int typed = ParseChannelText(m_number->edit()->text());
    if (typed != m_nChannel) {
        SaveChannel();
        m_nChannel = clampChannelNumber(typed);
        m_number->edit()->setText(FormatChannelNumber(m_nChannel));
        LoadChannel();
    } else {
        m_number->edit()->setText(FormatChannelNumber(m_nChannel));
    }
}

void CChannelEditDlg::OnChannelSpin(int delta)
{
    if (m_closed)
        return;
    // Saved under the old m_nChannel before switching. The step starts from the text in the field,
    // so a typed but uncommitted number is the base.
    SaveChannel();
    m_nChannel = steppedChannelNumber(ParseChannelText(m_number->edit()->text()), delta);
    m_number->edit()->setText(FormatChannelNumber(m_nChannel));
    LoadChannel();
}

// ---- Frequency commits ----------------------------------------------------------------------------

void CChannelEditDlg::OnRxFreqKillFocus()
{
    if (m_closed)
        return;
    // apply reads the widgets, runs the commit on the form and shows the result, so any change it
    // makes to other fields appears at once.
    m_fields->apply([this](ChannelForm &f) { commitDialogRx(f, m_nChannel, m_fields->lists(), g_bandTable); });
    m_strLastRx = m_fields->form().lastRx;
}

void CChannelEditDlg::OnTxFreqKillFocus()
{
    if (m_closed)
        return;
    m_fields->apply([](ChannelForm &f) { commitDialogTx(f, g_bandTable); });
    m_strLastRx = m_fields->form().lastRx;
}

// ---- Keys and closing -----------------------------------------------------------------------------

void CChannelEditDlg::commitFocusedField()
{
    QWidget *focus = focusWidget();
    // The focus may be on the spin control or on its inner line edit.
    if (focus == m_number || focus == m_number->edit())
        OnChannelNumberKillFocus();
    else if (focus == m_fields->rx)
        OnRxFreqKillFocus();
    else if (focus == m_fields->tx)
        OnTxFreqKillFocus();
    else
        m_fields->commitFocusedTone();
}

void CChannelEditDlg::keyPressEvent(QKeyEvent *event)
{
    // Enter never closes the dialog.
    const bool inRx = focusWidget() == m_fields->rx;
    if (isEnterKey(event->key())) {
        // Enter commits the receive frequency where it is; anywhere else it does nothing.
        if (inRx)
            OnRxFreqKillFocus();
        event->accept();
        return;
    }
    // Escape is swallowed unless the receive field has the focus; only from there does QDialog get
    // it, reject, and close through done.
    if (event->key() == Qt::Key_Escape && !inRx) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CChannelEditDlg::done(int result)
{
    if (!m_closed) {
        // Committing first lets text still being typed reach the form. A changed number in the
        // number field switches channels here, so the following SaveChannel stores the newly
        // loaded one.
        commitFocusedField();
        SaveChannel();
        m_closed = true;
    }
    QDialog::done(result);
}
