/*
 * Builds the masked password prompt. It closes with Accepted or Rejected according to
 * accessCodeMatches against m_strExpected, which the caller must set before DoModal.
 */
#include "shell/password_dlg.h"

#include "app/access_codes.h"
#include "shell/help_window.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CPasswordDlg::CPasswordDlg(QWidget *parent) : QDialog(parent), m_edit(new QLineEdit(this))
{
    setWindowTitle(tr("Password"));
    setHelpContext(this, kHelpContext);
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setMaxLength(8);
    auto *form = new QFormLayout;
    form->addRow(tr("Password"), m_edit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPasswordDlg::OnOK);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

int CPasswordDlg::DoModal() { return exec(); }

// A wrong entry closes the dialog just as Cancel does, with no chance to retry, so the caller sees
// only the result code.
void CPasswordDlg::OnOK() { done(accessCodeMatches(m_edit->text(), m_strExpected) ? Accepted : Rejected); }
