#pragma once

#include "channels/channel_form/channel_form.h"

#include <QDialog>

class CChannelFields;
class CSpinEdit;

// The channel edit dialog: every field of one channel and its alias, with the channel number and
// its up-down to step through the channels. It works on the image directly and has no OK or
// Cancel: the channel shown is stored whenever the dialog leaves it and when it closes.
class CChannelEditDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 32791;

    explicit CChannelEditDlg(QWidget *parent = nullptr);
    ~CChannelEditDlg() override;

    int DoModal();
    // Fills the lists and loads m_nChannel (kept within 1..256).
    void OnInitDialog();

    // The channel the controls belong to, and the receive text of its last load or commit.
    int m_nChannel = 1;
    QString m_strLastRx;

    void LoadChannel();
    void SaveChannel();

    void OnChannelNumberKillFocus();
    void OnChannelSpin(int delta);
    void OnRxFreqKillFocus();
    void OnTxFreqKillFocus();

    CSpinEdit *numberEdit() const { return m_number; }
    CChannelFields *fields() const { return m_fields; }

    // Every way of closing ends here: the focused field commits, then the channel is stored.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void commitFocusedField();

    CSpinEdit *m_number;
    CChannelFields *m_fields;
    bool m_initialised = false;
    bool m_closed = false;
};
