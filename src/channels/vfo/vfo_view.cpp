/*
 * Loads one VFO record at a time into the page's controls and stores it back into RadioImage. Each
 * user edit runs through applyForm: readForm gathers the controls into m_form, a vfo_form function
 * changes that form, and showForm writes the result back to the controls. The tabs carry the
 * record number as tab data, and m_record always names the record the controls belong to. Saving
 * commits the focused edit first, then writes the form over the record as the image holds it, so
 * fields the form does not cover stay as they were.
 */
#include "channels/vfo/vfo_view.h"

#include "app/app_globals.h"
#include "channels/channel_form/channel_fields_ui.h"
#include "channels/channel_region.h"
#include "image/band_table.h"
#include "shell/edit_combo.h"
#include "shell/field_binding.h"
#include "shell/field_normaliser.h"
#include "shell/page_kinds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>

CVfoView::CVfoView(QWidget *parent)
    : CBaseFormView(parent),
      m_tabs(new QTabBar(this)),
      m_fields(new CChannelFields(this, CChannelFields::Owner::Vfo)),
      m_step(newList(this, vfoform::stepTexts())),
      m_scanRange(newList(this, vfoform::scanRangeTexts())),
      m_direction(newList(this, vfoform::directionTexts())),
      m_offset(new QLineEdit(this))
{
    setInputRule(m_offset, frequencyRule(8));
    m_tabs->setExpanding(false);
    // The VFO's scan flag is kept as it is; the page never shows it.
    m_fields->scan->hide();

    CChannelFields &f = *m_fields;
    auto *top = new QGridLayout;
    const auto label = [this](const QString &text) { return new QLabel(text, this); };
    top->addWidget(label(tr("Rx Freq(MHz)")), 0, 0);
    top->addWidget(f.rx, 0, 1);
    top->addWidget(label(tr("Tx Freq(MHz)")), 1, 0);
    top->addWidget(f.tx, 1, 1);
    top->addWidget(label(tr("Channel Type")), 2, 0);
    top->addWidget(f.type, 2, 1);
    top->addWidget(label(tr("Power")), 3, 0);
    top->addWidget(f.power, 3, 1);
    top->addWidget(f.reverse, 4, 0);
    top->addWidget(f.talkAround, 4, 1);
    top->setColumnMinimumWidth(2, 24);
    top->addWidget(label(tr("Step")), 0, 3);
    top->addWidget(m_step, 0, 4);
    top->addWidget(label(tr("VFO Scan")), 1, 3);
    top->addWidget(m_scanRange, 1, 4);
    top->addWidget(label(tr("Offset Direction")), 2, 3);
    top->addWidget(m_direction, 2, 4);
    top->addWidget(label(tr("Offset Freq(MHz)")), 3, 3);
    top->addWidget(m_offset, 3, 4);
    top->setColumnStretch(1, 1);
    top->setColumnStretch(4, 1);

    f.addGroupsBelow(top, this, m_tabs);

    // Only leaving the receive, offset or direction control recomputes anything; the other channel
    // fields are just read at the next store.
    onFocusLoss(f.rx, [this] { OnRxFreqKillFocus(); });
    onFocusLoss(m_offset, [this] { OnOffsetKillFocus(); });
    // Leaving the direction list commits the offset too, because both the offset and its direction
    // decide the transmit frequency.
    onFocusLoss(m_direction, [this] { OnOffsetKillFocus(); });
    // activated fires only on a user choice and not on setCurrentIndex, so showForm's own changes
    // to the list do not call back into OnDirectionChange.
    connect(m_direction, &QComboBox::activated, this, &CVfoView::OnDirectionChange);
    connect(m_tabs, &QTabBar::currentChanged, this, &CVfoView::OnTabSelChange);
}

CVfoView::~CVfoView()
{
    dropFocusBeforeTeardown(this);
}

void CVfoView::OnInitialUpdate() { LoadFromImage(); }

// ---- The form -------------------------------------------------------------------------------------

VfoForm CVfoView::readForm()
{
    // Starts from m_form, so fields that no control holds, such as lastDirection, keep the value
    // the last change gave them.
    m_form.channel = m_fields->form();
    m_form.direction = m_direction->currentIndex();
    m_form.offset = m_offset->text();
    m_form.step = m_step->currentIndex();
    m_form.scanRange = m_scanRange->currentIndex();
    return m_form;
}

void CVfoView::showForm(const VfoForm &f)
{
    // Kept so that the next readForm carries lastDirection forward.
    m_form = f;
    m_fields->show(f.channel);
    showEntries(m_direction, vfoform::directionTexts(), f.direction);
    showEntries(m_step, vfoform::stepTexts(), f.step);
    showEntries(m_scanRange, vfoform::scanRangeTexts(), f.scanRange);
    {
        // The text is only replaced when it differs, which leaves the cursor and selection alone
        // when the value did not change, and the blocker keeps that programmatic set from emitting
        // change signals.
        const QSignalBlocker blocker(m_offset);
        if (m_offset->text() != f.offset)
            m_offset->setText(f.offset);
    }
    // Direction "Off" disables the offset edit, since the offset then has no effect on the
    // transmit frequency.
    m_offset->setEnabled(f.offsetEnabled());
}

void CVfoView::applyForm(const std::function<void(VfoForm &)> &change)
{
    // Guards against re-entry: a focus loss or signal raised while showForm updates the controls
    // would otherwise start a nested read and change on a half-shown form. Such a nested call is
    // dropped.
    if (m_busy)
        return;
    m_busy = true;
    VfoForm f = readForm();
    change(f);
    showForm(f);
    m_busy = false;
}

// ---- Load and store -------------------------------------------------------------------------------

void CVfoView::SetupVfoTabs()
{
    // Without the blocker, removing and adding tabs would fire OnTabSelChange, which saves the
    // shown form into whatever record m_record names at that moment.
    const QSignalBlocker blocker(m_tabs);
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    for (int record : vfoTabRecords(g_bDualMode == 1, RadioImage)) {
        const int index = m_tabs->addTab(record == 0 ? tr("A") : tr("B"));
        m_tabs->setTabData(index, record);
    }
    m_tabs->setCurrentIndex(0);
    // The signal is blocked, so m_record has to be set here by hand from tab 0's data.
    m_record = m_tabs->tabData(0).toInt();
}

void CVfoView::LoadVfoRecord()
{
    // The form from the controls is only the base; loadVfoForm then overwrites it from the record
    // and the current lists.
    VfoForm f = readForm();
    loadVfoForm(f, vfoRecord(RadioImage, m_record), m_fields->lists());
    showForm(f);
}

void CVfoView::LoadFromImage()
{
    // Contacts, keys and group lists may have changed on other pages.
    m_fields->setLists(readChannelFormLists(RadioImage));
    // The lists are set before the record loads, so list entries in the record are shown against
    // the current contacts, keys and groups.
    SetupVfoTabs();
    LoadVfoRecord();
}

void CVfoView::SaveToImage()
{
    // A receive or offset edit that still has the focus is normalised first, and the transmit
    // frequency is recomputed, before anything is stored.
    commitFocusedField();
    // Reading the stored record and storing over it keeps the fields the form does not hold, such
    // as the hidden scan flag.
    ChannelRecord r = readVfo(RadioImage, m_record);
    storeVfoForm(readForm(), m_fields->lists(), r);
    writeVfo(RadioImage, m_record, r);
}

void CVfoView::OnTabSelChange(int index)
{
    // The VFO left keeps what was typed into it, a pending edit included.
    SaveToImage();
    // m_record changes only after SaveToImage, which still writes to the VFO that was being left.
    m_record = m_tabs->tabData(index).toInt();
    LoadVfoRecord();
}

// ---- User changes ---------------------------------------------------------------------------------

void CVfoView::OnRxFreqKillFocus()
{
    applyForm([this](VfoForm &f) { commitVfoRx(f, m_fields->lists(), g_bandTable); });
}

void CVfoView::OnOffsetKillFocus()
{
    applyForm([](VfoForm &f) { commitVfoOffset(f, g_bandTable); });
}

void CVfoView::OnDirectionChange()
{
    applyForm([](VfoForm &f) { vfoDirectionChanged(f, g_bandTable); });
}

void CVfoView::commitFocusedField()
{
    // Commits whatever edit the focus is in, just as leaving that edit would, so a save never
    // misses a pending edit.
    QWidget *focus = focusWidget();
    if (focus == m_fields->rx)
        OnRxFreqKillFocus();
    else if (focus == m_offset || focus == m_direction)
        OnOffsetKillFocus();
    else
        m_fields->commitFocusedTone();
}

void CVfoView::keyPressEvent(QKeyEvent *event)
{
    // Enter commits the receive frequency where it is; Enter and Escape do nothing else here.
    if (isEnterKey(event->key())) {
        if (focusWidget() == m_fields->rx)
            OnRxFreqKillFocus();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    CBaseFormView::keyPressEvent(event);
}

void registerVfoPage()
{
    RegisterPage({PageKind::Vfo, [] { return new CVfoView; }, {{CVfoView::kHelpContext, "vfo.html"}}, {&channelRegion}});
}
