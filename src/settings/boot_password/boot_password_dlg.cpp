/*
 * Builds the power-on password page: an allow check box and a digits edit, each bound to its field
 * in the image.
 */
#include "settings/boot_password/boot_password_dlg.h"

#include "settings/boot_password/boot_password_layout.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

CBootPasswordDlg::CBootPasswordDlg(QWidget *parent) : CBasePageDlg(parent)
{
    auto *form = new QFormLayout(this);
    form->addRow(m_allow = bind(new QCheckBox(tr("Password allow")), bootPassword::allow));
    form->addRow(tr("Power-on passowrd"), m_password = bind(new QLineEdit, bootPassword::digits));
}
