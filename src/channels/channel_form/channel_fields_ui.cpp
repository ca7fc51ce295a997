/*
 * Bundles the widgets of one channel form with a ChannelForm copy of their values. read copies
 * every widget into m_form. show writes a form back with signals blocked and enables the widgets
 * from inUse and the channel type. apply wraps a change in read, change and show, guarded by
 * m_busy against re-entry. User actions reach the chform rules through apply, and loading never
 * fires them because show blocks signals. The Dialog owner adds an alias field and a display mode
 * list, and it is the only owner whose transmit field can be edited.
 */
#include "channels/channel_form/channel_fields_ui.h"

#include "channels/channel_list/channel_rows.h"
#include "shell/edit_combo.h"
#include "shell/field_binding.h"
#include "shell/field_normaliser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

void setIndex(QComboBox *combo, int index)
{
    // The old selection goes first, so an index the list does not have leaves nothing selected.
    combo->setCurrentIndex(-1);
    // An index past the end of the list becomes -1.
    combo->setCurrentIndex(index < combo->count() ? index : -1);
}

} // namespace

QComboBox *newList(QWidget *parent, const QStringList &entries)
{
    auto *combo = new QComboBox(parent);
    combo->addItems(entries);
    // New lists start with nothing selected, so no entry shows until a form sets one.
    combo->setCurrentIndex(-1);
    return combo;
}

InputRule frequencyRule(int maxChars) { return inputRule(QStringLiteral("0123456789."), maxChars); }

InputRule aliasRule()
{
    InputRule rule;
    // The alias is limited by its byte size in the record (chan::kAliasSize), not by a character
    // set.
    rule.nameBytes = chan::kAliasSize;
    return rule;
}

void showEntries(QComboBox *combo, const QStringList &entries, int selected)
{
    const QSignalBlocker blocker(combo);
    // The list is rebuilt only when its texts differ from the wanted entries. For example, showing
    // the same contact list again only changes the selection.
    bool same = combo->count() == entries.size();
    for (int i = 0; same && i < entries.size(); ++i)
        same = combo->itemText(i) == entries[i];
    if (!same) {
        combo->clear();
        combo->addItems(entries);
    }
    setIndex(combo, selected);
}

void showListChoice(QComboBox *combo, const ListChoice &choice) { showEntries(combo, choice.entries, choice.selected); }

void showToneText(QComboBox *combo, const QStringList &toneNames, const QString &text)
{
    const QSignalBlocker blocker(combo);
    // A tone not in the table is still shown, as edit text with no entry selected, so its value
    // survives the display.
    const int index = int(toneNames.indexOf(text));
    combo->setCurrentIndex(index);
    if (index < 0)
        combo->setEditText(text);
}

// The widgets are children of the parent window, which places them. This object is only a QObject
// child of that window. For any owner other than Dialog, alias and displayMode are never created,
// and read and show skip them when they are null.
CChannelFields::CChannelFields(QWidget *parent, Owner owner)
    : QObject(parent),
      rx(new QLineEdit(parent)),
      tx(new QLineEdit(parent)),
      type(newList(parent, owner == Owner::Dialog ? chform::dialogChannelTypeTexts() : channelTypeTexts())),
      power(newList(parent, powerTexts())),
      scan(new QCheckBox(tr("Scan"), parent)),
      reverse(new QCheckBox(tr("Reverse"), parent)),
      talkAround(new QCheckBox(owner == Owner::Dialog ? tr("Talk around") : tr("Talk Around"), parent)),
      rxTone(new CEditCombo(parent)),
      txTone(new CEditCombo(parent)),
      bandwidth(newList(parent, bandwidthTexts())),
      signalType(newList(parent, chform::signalTypeTexts())),
      signalSystem(newList(parent)),
      analogBusy(newList(parent)),
      sqlMode(newList(parent)),
      pttId(newList(parent)),
      encrypt(newList(parent)),
      contact(newList(parent)),
      groupList(newList(parent)),
      rxColor(newList(parent)),
      txColor(newList(parent)),
      digitalBusy(newList(parent, chform::digitalBusyTexts())),
      analogGroup(new QGroupBox(tr("Analog"), parent)),
      digitalGroup(new QGroupBox(tr("Digit"), parent)),
      m_owner(owner),
      m_form(initialChannelForm())
{
    setInputRule(rx, frequencyRule());
    setInputRule(tx, frequencyRule());
    if (owner == Owner::Dialog) {
        alias = new QLineEdit(parent);
        setInputRule(alias, aliasRule());
        displayMode = newList(parent, chform::displayModeTexts());
    }
    // Both tone lists offer the same table, and showToneText uses the same table to look up a
    // form's tone text.
    BuildToneTable(m_toneNames);
    for (CEditCombo *tone : {rxTone, txTone}) {
        tone->addItems(m_toneNames);
        tone->setMaxVisibleItems(16);
        tone->setCurrentIndex(-1);
    }

    auto *analog = new QFormLayout(analogGroup);
    analog->addRow(tr("Rx tone"), rxTone);
    analog->addRow(tr("Tx tone"), txTone);
    analog->addRow(tr("Bandwidth"), bandwidth);
    analog->addRow(tr("Signal type"), signalType);
    analog->addRow(tr("Signal system"), signalSystem);
    analog->addRow(tr("Busy"), analogBusy);
    analog->addRow(tr("Sql mode"), sqlMode);
    analog->addRow(tr("PTTID"), pttId);
    auto *digital = new QFormLayout(digitalGroup);
    digital->addRow(tr("Encrypt"), encrypt);
    digital->addRow(tr("Contact"), contact);
    digital->addRow(tr("Rx group list"), groupList);
    digital->addRow(tr("Rx color code"), rxColor);
    digital->addRow(tr("Tx color code"), txColor);
    digital->addRow(tr("Busy"), digitalBusy);

    // User changes only: loading blocks signals and never runs these.
    connect(type, &QComboBox::activated, this, [this] { apply([](ChannelForm &) {}); });
    connect(signalType, &QComboBox::activated, this, [this] { apply(signalTypeChanged); });
    connect(signalSystem, &QComboBox::activated, this, [this] { apply(signalSystemChanged); });
    connect(reverse, &QCheckBox::clicked, this, [this] { apply(reverseClicked); });
    connect(talkAround, &QCheckBox::clicked, this, [this] { apply(talkAroundClicked); });

    onFocusLoss(rxTone, [this] { onToneLeft(true); });
    onFocusLoss(txTone, [this] { onToneLeft(false); });

    show(m_form);
}

void CChannelFields::setLists(const ChannelFormLists &lists)
{
    // Reading first keeps on-screen edits, which the show with the new lists would otherwise
    // overwrite.
    read();
    m_lists = lists;
    show(m_form);
}

const ChannelForm &CChannelFields::form()
{
    // Every call copies the current widget values, so the form returned is always what the screen
    // shows.
    read();
    return m_form;
}

void CChannelFields::apply(const std::function<void(ChannelForm &)> &change)
{
    // A change whose show step triggers another apply (through a focus change, for instance) is
    // dropped rather than nested.
    if (m_busy)
        return;
    m_busy = true;
    read();
    change(m_form);
    show(m_form);
    m_busy = false;
}

void CChannelFields::read()
{
    ChannelForm &f = m_form;
    f.rx = rx->text();
    f.tx = tx->text();
    if (alias)
        f.alias = alias->text();
    if (displayMode)
        f.displayMode = displayMode->currentIndex();
    f.rxTone = rxTone->currentText();
    f.txTone = txTone->currentText();
    f.channelType = type->currentIndex();
    f.power = power->currentIndex();
    f.bandwidth = bandwidth->currentIndex();
    f.signalType = signalType->currentIndex();
    f.digitalBusy = digitalBusy->currentIndex();
    f.scan = scan->isChecked();
    f.reverse = reverse->isChecked();
    f.talkAround = talkAround->isChecked();
    // For these lists only the selection is read back; their entries stay as the form last set
    // them.
    f.sqlMode.selected = sqlMode->currentIndex();
    f.analogBusy.selected = analogBusy->currentIndex();
    f.signalSystem.selected = signalSystem->currentIndex();
    f.pttId.selected = pttId->currentIndex();
    f.contact = contact->currentIndex();
    f.encryptKey = encrypt->currentIndex();
    f.groupList = groupList->currentIndex();
    f.rxColor = rxColor->currentIndex();
    f.txColor = txColor->currentIndex();
}

void CChannelFields::show(const ChannelForm &f)
{
    m_form = f;
    for (QLineEdit *edit : {rx, tx, alias}) {
        if (!edit)
            continue;
        const QSignalBlocker blocker(edit);
        const QString &text = edit == rx ? f.rx : edit == tx ? f.tx : f.alias;
        // Identical text is not set again, so the cursor and undo history of the field being
        // edited stay put.
        if (edit->text() != text)
            edit->setText(text);
    }
    if (displayMode)
        showEntries(displayMode, chform::displayModeTexts(), f.displayMode);
    showToneText(rxTone, m_toneNames, f.rxTone);
    showToneText(txTone, m_toneNames, f.txTone);
    for (auto [combo, index] : {std::pair{type, f.channelType}, {power, f.power}, {bandwidth, f.bandwidth},
                                {signalType, f.signalType}, {digitalBusy, f.digitalBusy}}) {
        const QSignalBlocker blocker(combo);
        setIndex(combo, index);
    }
    for (auto [box, on] : {std::pair{scan, f.scan}, {reverse, f.reverse}, {talkAround, f.talkAround}}) {
        const QSignalBlocker blocker(box);
        box->setChecked(on);
    }
    showListChoice(sqlMode, f.sqlMode);
    showListChoice(analogBusy, f.analogBusy);
    showListChoice(signalSystem, f.signalSystem);
    showListChoice(pttId, f.pttId);
    showEntries(contact, m_lists.contacts.texts, f.contact);
    showEntries(encrypt, m_lists.encryptKeys.texts, f.encryptKey);
    showEntries(groupList, m_lists.groupLists.texts, f.groupList);
    showEntries(rxColor, m_lists.colorCodes.texts, f.rxColor);
    showEntries(txColor, m_lists.colorCodes.texts, f.txColor);

    // A channel not in use offers its receive frequency only; the groups follow the channel type.
    for (QWidget *w : {static_cast<QWidget *>(type), static_cast<QWidget *>(power), static_cast<QWidget *>(scan),
                       static_cast<QWidget *>(reverse), static_cast<QWidget *>(talkAround)})
        w->setEnabled(f.inUse);
    // The transmit field is editable only in the channel dialog; other owners keep it read-only.
    tx->setEnabled(f.inUse && m_owner == Owner::Dialog);
    if (alias)
        alias->setEnabled(f.inUse);
    if (displayMode)
        displayMode->setEnabled(f.inUse);
    analogGroup->setEnabled(f.inUse && analogGroupEnabled(f.channelType));
    digitalGroup->setEnabled(f.inUse && digitalGroupEnabled(f.channelType));
}

void CChannelFields::onToneLeft(bool receive)
{
    // Committing a tone may change other fields; apply shows them together.
    apply([receive](ChannelForm &f) { commitTone(f, receive); });
}

void CChannelFields::addGroupsBelow(QGridLayout *top, QWidget *window, QWidget *above)
{
    auto *groups = new QHBoxLayout;
    groups->addWidget(analogGroup, 1);
    groups->addWidget(digitalGroup, 1);
    // This layout is installed on the window, so the window must have no layout of its own. The
    // optional widget goes above the top grid.
    auto *layout = new QVBoxLayout(window);
    if (above)
        layout->addWidget(above);
    layout->addLayout(top);
    layout->addLayout(groups);
    layout->addStretch(1);
}

void CChannelFields::commitFocusedTone()
{
    // Only the tone field that has the focus commits; if neither has it, nothing happens.
    if (rxTone->hasFocus())
        onToneLeft(true);
    else if (txTone->hasFocus())
        onToneLeft(false);
}
