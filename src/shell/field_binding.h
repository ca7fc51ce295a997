#pragma once

#include "image/field_value.h"

#include <QObject>

#include <functional>

#include <vector>

class CSpinEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

// Controls bound to FieldSpec declarations. A page binds each plain control once; the bindings then load,
// normalise and store it by the field's declaration, so the page keeps only what is special
// about it. Loading never runs the page's handlers of user changes (signals are blocked). A store
// first brings every number edit the user changed since the load onto its field, so a typed value
// that was never left is stored as the user sees it, normalised; an edit nobody touched writes back
// exactly what it loaded.
class FieldBindings : public QObject
{
    Q_OBJECT
public:
    explicit FieldBindings(QObject *parent = nullptr) : QObject(parent) {}

    // A list (the field's entries) or a flag with texts; selects by exact value.
    QComboBox *bind(QComboBox *combo, const FieldSpec &f);
    // A flag.
    QCheckBox *bind(QCheckBox *box, const FieldSpec &f);
    // A number (normalised on loss of focus), a text (limited to the field's bytes in the build's
    // code page) or a digit string (limited to the field's digits).
    QLineEdit *bind(QLineEdit *edit, const FieldSpec &f);
    // A number with up and down arrows that step by the field's step and wrap at its ends.
    CSpinEdit *bind(CSpinEdit *spin, const FieldSpec &f);

    void load(ConstImageBlocks blocks);
    void store(ImageBlocks blocks);
    // The same for record i of fields declared as arrays of records (a page that shows one record
    // at a time: a system, a group, a contact); fields of one record are used as they are.
    void load(ConstImageBlocks blocks, int record);
    void store(ImageBlocks blocks, int record);
    // Every bound number edit the user changed since the load brought onto its field, as losing
    // the focus would.
    void normaliseEdited();

private:
    enum class Kind { Combo, Check, Number, Text, Digits };
    struct Binding
    {
        Kind kind;
        QWidget *control;
        QLineEdit *edit;    // Number, Text, Digits
        FieldSpec field;
        QString loaded{};   // Number, Text, Digits: the text the last load showed
    };
    void loadOne(Binding &b, const FieldSpec &f, ConstImageBlocks blocks);
    void storeOne(const Binding &b, const FieldSpec &f, ImageBlocks blocks);

    std::vector<Binding> m_bindings;
};

// The input rule of an edit: which characters may be typed (compared after upper-casing; empty:
// every character), how many characters at most (0: no limit), whether typed letters become
// capitals, or else that the text is a name field of nameBytes bytes in the build's code page
// (limitToNameField). Text that breaks the rule is refused however it comes in (typing, paste,
// drop, input method); a text set by the program is shown whole, and can then be shortened but
// not lengthened.
struct InputRule
{
    QString chars;
    int maxChars = 0;
    bool upperCase = false;
    int nameBytes = 0;
    // A number in tenths: a second decimal point is refused like any other character it refuses.
    bool oneDecimalPoint = false;
    // Characters refused at the moment they come in, besides those outside chars: a rule that
    // depends on the other controls of the page (the DTMF delimiter, the 5-tone digits without a
    // tone). Called with the upper-cased character.
    std::function<bool(QChar)> refuses{};
};
void setInputRule(QLineEdit *edit, const InputRule &rule);
// A rule of its characters (empty: any), length, capitals and a rule of the moment.
InputRule inputRule(const QString &chars, int maxChars, bool upperCase = false, std::function<bool(QChar)> refuses = {});

// The rule a bound field's edit gets.
InputRule inputRuleFor(const FieldSpec &f);
