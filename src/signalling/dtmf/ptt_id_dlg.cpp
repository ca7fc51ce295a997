/*
 * Builds the PTTID tab as a two-by-two grid of boxes, one per PTT ID. Each box binds a type list
 * and two code edits to that ID's record.
 */
#include "signalling/dtmf/ptt_id_dlg.h"

#include "signalling/dtmf/dtmf_layout.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

using namespace dtmf;

CPttIdDlg::CPttIdDlg(QWidget *parent) : CBasePageDlg(parent)
{
    auto *layout = new QGridLayout(this);
    for (int n = 0; n < kPttIdCount; ++n) {
        auto *box = new QGroupBox(tr("PTT ID %1").arg(n + 1), this);
        auto *form = new QFormLayout(box);
        // A stored 3 is no type: it shows "On-line" and is stored back as 0.
        form->addRow(tr("Type"), m_type[std::size_t(n)] = bind(new QComboBox(box), pttIdType[std::size_t(n)]));
        form->addRow(tr("On-line code"), m_online[std::size_t(n)] = bind(new QLineEdit(box), onlineCode.record(n)));
        form->addRow(tr("Off-line code"), m_offline[std::size_t(n)] = bind(new QLineEdit(box), offlineCode.record(n)));
        // n / 2 and n % 2 place IDs 1 and 2 in row 0 and IDs 3 and 4 in row 1.
        layout->addWidget(box, n / 2, n % 2);
    }
    // Row 2 holds no box and takes the spare height, which keeps the boxes at the top.
    layout->setRowStretch(2, 1);
}
