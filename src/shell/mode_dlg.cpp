/*
 * Builds the two-entry mode dialogs. CModeDlg lays out a labelled combo box with OK and Cancel,
 * and each subclass supplies which entry is current and how a choice is saved. DoModal selects the
 * current entry before running the dialog, so the box reflects the global mode each time it opens.
 * OK saves, then closes with Accepted whether or not the save succeeded.
 */
#include "shell/mode_dlg.h"

#include "app/app_globals.h"
#include "app/hidden_modes.h"
#include "shell/help_window.h"
#include "shell/message_box.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

CModeDlg::CModeDlg(QWidget *parent, const QString &caption, const QString &label, const QStringList &entries)
    : QDialog(parent), m_list(new QComboBox(this))
{
    setWindowTitle(caption);
    m_list->addItems(entries);
    auto *form = new QFormLayout;
    form->addRow(label, m_list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &CModeDlg::OnOK);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

int CModeDlg::DoModal()
{
    m_list->setCurrentIndex(currentEntry());
    return exec();
}

void CModeDlg::OnOK()
{
    // The mode holds for this run even when the settings file refuses it; the user is told.
    if (!save(m_list->currentIndex()))
        showMessage(this, tr("The settings file %1 could not be written: the mode applies until the program ends.")
                              .arg(g_IniFile.path()));
    accept();
}

CProfessionModeDlg::CProfessionModeDlg(QWidget *parent)
    : CModeDlg(parent, tr("Profession mode"), tr("Mode"), {tr("Amateur"), tr("Profession")})
{
    setHelpContext(this, kHelpContext);
}

// Any value of g_bProfessionMode other than 1 shows as the first entry, Amateur.
int CProfessionModeDlg::currentEntry() const { return g_bProfessionMode == 1 ? 1 : 0; }

// Index 0 saves false and index 1 saves true; CWorkModeDlg::save maps the entries the same way.
bool CProfessionModeDlg::save(int entry) { return SaveProfessionMode(entry != 0); }

CWorkModeDlg::CWorkModeDlg(QWidget *parent) : CModeDlg(parent, tr("Work mode"), tr("Work mode"), {tr("Single"), tr("Dual")})
{
    setHelpContext(this, kHelpContext);
}

int CWorkModeDlg::currentEntry() const { return g_bDualMode == 1 ? 1 : 0; }

bool CWorkModeDlg::save(int entry) { return SaveWorkMode(entry != 0); }
