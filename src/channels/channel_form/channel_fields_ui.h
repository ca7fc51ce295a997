#pragma once

#include "channels/channel_form/channel_form.h"

#include <QObject>

#include <functional>

class CEditCombo;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QWidget;
struct InputRule;

// The input rules of the channel editors' edits. A frequency takes digits and the decimal point,
// at most maxChars of them (0: any number, as in the channel list's cell editor); an alias takes
// what fits the alias's bytes in the build's code page.
InputRule frequencyRule(int maxChars = 9);
InputRule aliasRule();

// A drop-down list of these entries with nothing selected yet.
QComboBox *newList(QWidget *parent, const QStringList &entries = {});

// Return and the keypad's Enter alike.
inline bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The channel controls that the channel edit dialog and the VFO page share, and the handlers of
// their list rules. The controls show a ChannelForm: every handler reads the controls into the
// form, applies its rule, and shows the form again. The owner lays the controls out and handles
// the receive and transmit fields, whose rules differ.
class CChannelFields : public QObject
{
    Q_OBJECT
public:
    enum class Owner { Dialog, Vfo };
    CChannelFields(QWidget *parent, Owner owner);

    // The form as the controls show it (after reading them).
    const ChannelForm &form();
    // Reads the controls, changes the form, shows it; nothing runs the handlers of user changes.
    void apply(const std::function<void(ChannelForm &)> &change);
    // Shows f (signals blocked).
    void show(const ChannelForm &f);
    // The lists taken from other regions of the image; shown entries follow at once.
    void setLists(const ChannelFormLists &lists);
    const ChannelFormLists &lists() const { return m_lists; }

    // Commits the tone field that has the focus, as leaving it would (before a store).
    void commitFocusedTone();

    // The owner's window below its own fields: the analog and digital groups side by side.
    void addGroupsBelow(QGridLayout *top, QWidget *window, QWidget *above = nullptr);

    QLineEdit *rx, *tx;
    QLineEdit *alias = nullptr;            // the dialog's only
    QComboBox *displayMode = nullptr;      // the dialog's only
    QComboBox *type, *power;
    QCheckBox *scan, *reverse, *talkAround;
    CEditCombo *rxTone, *txTone;
    QComboBox *bandwidth, *signalType, *signalSystem, *analogBusy, *sqlMode, *pttId;
    QComboBox *encrypt, *contact, *groupList, *rxColor, *txColor, *digitalBusy;
    QGroupBox *analogGroup, *digitalGroup;

private:
    void read();
    void onToneLeft(bool receive);

    Owner m_owner;
    ChannelForm m_form;
    ChannelFormLists m_lists;
    QStringList m_toneNames;
    bool m_busy = false;
};

// Shows a list choice in a combo box: the entries when they changed, then the selection.
void showListChoice(QComboBox *combo, const ListChoice &choice);
void showEntries(QComboBox *combo, const QStringList &entries, int selected);
// An editable tone list showing text: its entry when the list has it, else the text as typed.
void showToneText(QComboBox *combo, const QStringList &toneNames, const QString &text);
