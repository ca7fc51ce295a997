/*
 * The Scan page form. Bound combo boxes and spin edits read and write their scan fields through
 * the base form. The special and priority lists are filled by hand from the channels in use.
 * Loading rebuilds those lists before selecting entries, so m_choices matches what they show, and
 * saving turns list positions back into references through the same m_choices.
 */
#include "channels/scan/scan_info_view.h"

#include "channels/scan/scan_channels.h"
#include "channels/scan/scan_layout.h"
#include "shell/field_normaliser.h"
#include "shell/page_kinds.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

CScanInfoView::CScanInfoView(QWidget *parent) : CBaseFormView(parent)
{
    auto *form = new QFormLayout;
    form->addRow(tr("Scan mode"), m_mode = bind(new QComboBox, scan::mode));
    form->addRow(tr("Remain time(s)"), m_remainTime = bind(new CSpinEdit, scan::remainTime));
    form->addRow(tr("Scan tx/rx resume delay(s)"), m_resumeDelay = bind(new CSpinEdit, scan::resumeDelay));
    form->addRow(tr("Scan tx mode"), m_txMode = bind(new QComboBox, scan::txMode));
    // These two lists are left unbound because their entries depend on which channels are in use;
    // LoadFromImage and SaveToImage handle them.
    form->addRow(tr("Special channel"), m_special = new QComboBox);
    form->addRow(tr("Priority channel"), m_priority = new QComboBox);
    form->addRow(tr("Scan begin beep"), m_beginBeep = bind(new QComboBox, scan::beginBeep));
    form->addRow(tr("Scan end beep"), m_endBeep = bind(new QComboBox, scan::endBeep));
    m_special->setObjectName(QStringLiteral("special"));
    m_priority->setObjectName(QStringLiteral("priority"));
    m_remainTime->setAcceleration(scan::kRemainTimeAccelerateMs, scan::kRemainTimeAcceleratedStep);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();

    // activated fires only on a user's choice, not on setCurrentIndex from code, so the
    // programmatic selection changes below do not re-enter.
    connect(m_txMode, &QComboBox::activated, this, &CScanInfoView::EnableSpecialChannel);
    connect(m_special, &QComboBox::activated, this, &CScanInfoView::EnableSpecialChannel);
}

void CScanInfoView::FillScanChannelLists()
{
    m_choices = scan::channelChoices(RadioImage);
    for (QComboBox *list : {m_special, m_priority}) {
        // Blocking signals while the lists are cleared and refilled keeps index-change
        // notifications from firing on half-built lists.
        const QSignalBlocker blocker(list);
        list->clear();
        list->addItem(QCoreApplication::translate("Field", "None"));
        for (int n : m_choices)
            list->addItem(QString::number(n));
    }
}

void CScanInfoView::LoadFromImage()
{
    FillScanChannelLists();
    loadBoundFields();
    for (auto [list, field] : {std::pair{m_special, &scan::specialChannel}, std::pair{m_priority, &scan::priorityChannel}}) {
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(scan::channelEntry(m_choices, readField(RadioImage, *field)));
    }
    // Runs after the stored entries are selected, so the enabled state and the special entry
    // follow the loaded transmit mode.
    EnableSpecialChannel();
}

void CScanInfoView::SaveToImage()
{
    storeBoundFields();
    // Positions index m_choices as filled at the last load; a list with no selection (-1) stores
    // 0xFFFF.
    writeField(RadioImage, scan::specialChannel, scan::channelRef(m_choices, m_special->currentIndex()));
    writeField(RadioImage, scan::priorityChannel, scan::channelRef(m_choices, m_priority->currentIndex()));
}

void CScanInfoView::EnableSpecialChannel()
{
    const int txMode = m_txMode->currentIndex();
    m_special->setEnabled(scan::specialChannelEnabled(txMode));
    const QSignalBlocker blocker(m_special);
    m_special->setCurrentIndex(scan::specialChannelEntry(txMode, m_special->currentIndex(), int(m_choices.size())));
}

void registerScanPage()
{
    RegisterPage({PageKind::Scan, [] { return new CScanInfoView; }, {{CScanInfoView::kHelpContext, "scan.html"}}, {&scanRegion}});
}
