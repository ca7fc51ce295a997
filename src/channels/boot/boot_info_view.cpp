/*
 * Holds the Boot page. The work mode and the three machine lists are bound fields, loaded and
 * stored by the base view, while the two boot channel lists are filled by hand. LoadFromImage
 * computes m_choices once, and SaveToImage maps the selected entries back through that same list,
 * so a save follows the list of the last load. The event filter records each machine list's index
 * when it gains focus. An activation that changes it then resets that side's boot channel list to
 * "None".
 */
#include "channels/boot/boot_info_view.h"

#include "channels/boot/boot_channels.h"
#include "channels/boot/boot_layout.h"
#include "image/band_table.h"
#include "shell/page_kinds.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

CBootInfoView::CBootInfoView(QWidget *parent) : CBaseFormView(parent)
{
    auto *form = new QFormLayout;
    form->addRow(tr("Work mode"), m_workMode = bind(new QComboBox, boot::workMode));
    form->addRow(tr("Main machine"), m_mainMachine = bind(new QComboBox, boot::mainSide));
    form->addRow(tr("A machine"), m_aMachine = bind(new QComboBox, boot::aMachine));
    form->addRow(tr("B machine"), m_bMachine = bind(new QComboBox, boot::bMachine));
    // The boot channel lists are not bound to fields; LoadFromImage and SaveToImage map them
    // through m_choices.
    form->addRow(tr("A boot ch"), m_aBoot = new QComboBox);
    form->addRow(tr("B boot ch"), m_bBoot = new QComboBox);
    m_aBoot->setObjectName(QStringLiteral("aBoot"));
    m_bBoot->setObjectName(QStringLiteral("bBoot"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();

    connect(m_aMachine, &QComboBox::activated, this, &CBootInfoView::OnAMachineChange);
    connect(m_bMachine, &QComboBox::activated, this, &CBootInfoView::OnBMachineChange);
    m_aMachine->installEventFilter(this);
    m_bMachine->installEventFilter(this);
}

void CBootInfoView::FillBootChannels(QComboBox *list)
{
    // Clearing and refilling with signals blocked keeps the page from reacting to its own rebuild.
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItem(QCoreApplication::translate("Field", "None"));
    for (int n : m_choices)
        list->addItem(QString::number(n));
    list->setCurrentIndex(0);
}

void CBootInfoView::LoadFromImage()
{
    loadBoundFields();
    // The choices must be ready before either list is filled, since both lists take their entries
    // from m_choices.
    m_choices = boot::channelChoices(RadioImage, g_bandTable);
    FillBootChannels(m_aBoot);
    FillBootChannels(m_bBoot);
    // A stored channel that is no longer offered shows as "None".
    for (auto [list, field] : {std::pair{m_aBoot, &boot::bootChannelA}, std::pair{m_bBoot, &boot::bootChannelB}}) {
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(boot::channelEntry(m_choices, readField(RadioImage, *field)));
    }
}

void CBootInfoView::SaveToImage()
{
    storeBoundFields();
    // "None" or no selection stores 0; the store pass in the boot region later replaces that with
    // a valid channel.
    writeField(RadioImage, boot::bootChannelA, boot::channelValue(m_choices, m_aBoot->currentIndex()));
    writeField(RadioImage, boot::bootChannelB, boot::channelValue(m_choices, m_bBoot->currentIndex()));
}

void CBootInfoView::OnAMachineChange(int index)
{
    // Picking the same entry the list had on focus keeps the boot channel. The -1 start makes any
    // activation before a focus-in event reset it.
    if (index != m_aMachineOnFocus)
        FillBootChannels(m_aBoot);
}

void CBootInfoView::OnBMachineChange(int index)
{
    if (index != m_bMachineOnFocus)
        FillBootChannels(m_bBoot);
}

bool CBootInfoView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_aMachine)
            m_aMachineOnFocus = m_aMachine->currentIndex();
        else if (watched == m_bMachine)
            m_bMachineOnFocus = m_bMachine->currentIndex();
    }
    // The filter only records indices and never consumes the event.
    return CBaseFormView::eventFilter(watched, event);
}

void registerBootPage()
{
    // Registers the Boot page with its view factory, its help topic and the boot region.
    RegisterPage({PageKind::Boot, [] { return new CBootInfoView; }, {{CBootInfoView::kHelpContext, "boot.html"}}, {&bootRegion}});
}
