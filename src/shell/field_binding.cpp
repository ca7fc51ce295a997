/*
 * Binds combo boxes, check boxes, line edits and spin edits to field declarations and moves values
 * between them and the image blocks. Each bind call sets the control up (entries, input rule,
 * range, normalising on focus loss) and records a Binding; load and store walk the bindings in
 * bind order, and the record overloads pick one record of repeated fields. Line edits get a
 * validator that judges only the characters each change inserted. Store first normalises number
 * edits whose text no longer matches what was loaded.
 */
#include "shell/field_binding.h"

#include "shell/field_normaliser.h"
#include "shell/name_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>

namespace {

// Judges each change the user makes to an edit's text against its rule, by the characters the
// change inserted. A change that brings in a refused character, or lengthens the text past its
// limit, is refused whole (the edit undoes it). Text the program sets ("Off" in a number field) is
// shown as it is and stays editable: the edit clears its undo history whenever the program sets
// its text, so a change with nothing to undo is the program's, and a change the user makes always
// has something to undo. Every change, signals blocked or not, passes here, which is how the text
// before a change is known.
class InputRuleValidator : public QValidator
{
public:
    // m_last starts from the edit's text at construction, so the first change is judged against
    // that text.
    InputRuleValidator(QLineEdit *edit, InputRule rule)
        : QValidator(edit), m_edit(edit), m_rule(std::move(rule)), m_last(edit->text())
    {
    }

    State validate(QString &input, int &) const override
    {
        // Upper-casing happens before judging, and the edit receives the capitals.
        if (m_rule.upperCase)
            input = input.toUpper();
        const State state = m_edit->isUndoAvailable() ? judge(input) : Acceptable;
        // Only accepted text becomes the base for the next change; a refused change leaves m_last
        // as it was.
        if (state == Acceptable)
            m_last = input;
        return state;
    }

private:
    State judge(const QString &input) const
    {
        const QString &old = m_last;
        // The common prefix and suffix bound the inserted span; e.g. old "12.5" and new "129.5"
        // give prefix 2 and suffix 2, so only "9" is judged.
        qsizetype prefix = 0;
        while (prefix < input.size() && prefix < old.size() && input[prefix] == old[prefix])
            ++prefix;
        qsizetype suffix = 0;
        // The suffix never runs into the prefix of either string, so repeated characters are not
        // matched twice.
        while (suffix < input.size() - prefix && suffix < old.size() - prefix
               && input[input.size() - 1 - suffix] == old[old.size() - 1 - suffix])
            ++suffix;
        for (QChar c : input.mid(prefix, input.size() - prefix - suffix)) {
            // An empty chars accepts any character; refuses is a further veto on top of it.
            if (!m_rule.chars.isEmpty() && !m_rule.chars.contains(c.toUpper()))
                return Invalid;
            if (m_rule.refuses && m_rule.refuses(c.toUpper()))
                return Invalid;
        }
        // Length is refused only when the change makes the text longer, so text already past the
        // limit can still be shortened.
        if (m_rule.maxChars > 0 && input.size() > m_rule.maxChars && input.size() > old.size())
            return Invalid;
        const qsizetype points = input.count(QLatin1Char('.'));
        // Likewise, a second decimal point is refused only when the change adds one.
        if (m_rule.oneDecimalPoint && points > 1 && points > old.count(QLatin1Char('.')))
            return Invalid;
        return Acceptable;
    }

    QLineEdit *m_edit;
    InputRule m_rule;
    mutable QString m_last;
};

int shownWidth(const FieldSpec &f, int32_t shown)
{
    // The width a value takes when shown with one decimal: 1234 shows as "123.0", five characters;
    // without decimals it is "1234".
    return int((f.decimals ? QString::number(shown / 10) + QStringLiteral(".0") : QString::number(shown)).size());
}

} // namespace

void setInputRule(QLineEdit *edit, const InputRule &rule)
{
    // Text fields take the name-field limit instead of the validator.
    if (rule.nameBytes > 0) {
        limitToNameField(edit, rule.nameBytes);
        return;
    }
    // The max length is raised to QLineEdit's default so the validator, not the edit, enforces the
    // limit and refuses an over-long change whole.
    edit->setMaxLength(32767);
    edit->setValidator(new InputRuleValidator(edit, rule));
}

InputRule inputRule(const QString &chars, int maxChars, bool upperCase, std::function<bool(QChar)> refuses)
{
    InputRule rule;
    rule.chars = chars;
    rule.maxChars = maxChars;
    rule.upperCase = upperCase;
    rule.refuses = std::move(refuses);
    return rule;
}

InputRule inputRuleFor(const FieldSpec &f)
{
    InputRule rule;
    switch (f.kind) {
    case FieldKind::Number:
        rule.chars = f.decimals ? QStringLiteral("0123456789.") : QStringLiteral("0123456789");
        // The limit is the wider of min and max as shown; e.g. min 0 and max 1000 with decimals
        // give max(3, 5) = 5.
        rule.maxChars = std::max(shownWidth(f, f.max), shownWidth(f, f.min));
        rule.oneDecimalPoint = f.decimals > 0;
        break;
    case FieldKind::Text: rule.nameBytes = f.at.size; break;
    case FieldKind::Digits:
        rule.chars = fieldDigitChars(f);
        rule.maxChars = f.at.size;
        rule.upperCase = true;
        break;
    default: break;
    }
    return rule;
}

QComboBox *FieldBindings::bind(QComboBox *combo, const FieldSpec &f)
{
    combo->clear();
    // Any entries the combo had are replaced by the field's own.
    combo->addItems(fieldEntryTexts(f));
    m_bindings.push_back({Kind::Combo, combo, nullptr, f});
    return combo;
}

QCheckBox *FieldBindings::bind(QCheckBox *box, const FieldSpec &f)
{
    m_bindings.push_back({Kind::Check, box, nullptr, f});
    return box;
}

QLineEdit *FieldBindings::bind(QLineEdit *edit, const FieldSpec &f)
{
    const Kind kind = f.kind == FieldKind::Text ? Kind::Text : f.kind == FieldKind::Digits ? Kind::Digits : Kind::Number;
    setInputRule(edit, inputRuleFor(f));
    // Only number edits are normalised on focus loss; text and digit edits keep what was typed.
    if (kind == Kind::Number)
        onFocusLoss(edit, [edit, f] { edit->setText(normaliseFieldText(f, edit->text())); });
    m_bindings.push_back({kind, edit, edit, f});
    return edit;
}

CSpinEdit *FieldBindings::bind(CSpinEdit *spin, const FieldSpec &f)
{
    QLineEdit *edit = spin->edit();
    setInputRule(edit, inputRuleFor(f));
    spin->setRange(f.min, f.max);
    spin->setSingleStep(f.step);
    onFocusLoss(edit, [edit, f] { edit->setText(normaliseFieldText(f, edit->text())); });
    // A spin step acts on the edit's text through spinFieldText, not on a stored value.
    connect(spin, &CSpinEdit::DeltaPos, spin, [edit, f](int delta) { edit->setText(spinFieldText(f, edit->text(), delta)); });
    m_bindings.push_back({Kind::Number, spin, edit, f});
    return spin;
}

void FieldBindings::loadOne(Binding &b, const FieldSpec &f, ConstImageBlocks blocks)
{
    // Signals are blocked while loading, so slots connected to the controls do not take the
    // program's values for user edits.
    const QSignalBlocker blocker(b.control);
    switch (b.kind) {
    case Kind::Combo: {
        auto *combo = static_cast<QComboBox *>(b.control);
        // An unmatched value gets the field's default, never what the list showed before.
        combo->setCurrentIndex(-1);
        combo->setCurrentIndex(fieldEntryToLoad(f, readField(blocks, f)));
        break;
    }
    case Kind::Check:
        static_cast<QCheckBox *>(b.control)->setChecked(fieldFlagOn(f, readField(blocks, f)));
        break;
    case Kind::Number: {
        // For a spin edit the control and the edit are different objects, so the edit is blocked
        // as well.
        const QSignalBlocker editBlocker(b.edit);
        // The loaded text is kept so normaliseEdited can tell which edits the user changed.
        b.loaded = fieldTextToLoad(f, readField(blocks, f));
        b.edit->setText(b.loaded);
        break;
    }
    case Kind::Text: {
        const QSignalBlocker editBlocker(b.edit);
        b.loaded = readFieldText(blocks, f);
        b.edit->setText(b.loaded);
        break;
    }
    case Kind::Digits: {
        const QSignalBlocker editBlocker(b.edit);
        b.loaded = readFieldDigits(blocks, f);
        b.edit->setText(b.loaded);
        break;
    }
    }
}

void FieldBindings::storeOne(const Binding &b, const FieldSpec &f, ImageBlocks blocks)
{
    switch (b.kind) {
    case Kind::Combo:
        writeField(blocks, f, fieldEntryValue(f, static_cast<QComboBox *>(b.control)->currentIndex()));
        break;
    case Kind::Check:
        writeField(blocks, f, fieldFlagValue(f, static_cast<QCheckBox *>(b.control)->isChecked()));
        break;
    case Kind::Number:
        // The edit's text becomes a shown value, then the value stored in the image.
        writeField(blocks, f, fieldStoredValue(f, fieldShownValue(f, b.edit->text())));
        break;
    case Kind::Text: writeFieldText(blocks, f, b.edit->text()); break;
    case Kind::Digits: writeFieldDigits(blocks, f, b.edit->text()); break;
    }
}

void FieldBindings::load(ConstImageBlocks blocks)
{
    for (Binding &b : m_bindings)
        loadOne(b, b.field, blocks);
}

void FieldBindings::load(ConstImageBlocks blocks, int record)
{
    // Only fields with more than one record take the record index; a single field reads the same
    // place for every record.
    for (Binding &b : m_bindings)
        loadOne(b, b.field.count > 1 ? b.field.record(record) : b.field, blocks);
}

void FieldBindings::normaliseEdited()
{
    for (const Binding &b : m_bindings)
        if (b.kind == Kind::Number && b.edit->text() != b.loaded) {
            const QSignalBlocker blocker(b.edit);
            b.edit->setText(normaliseFieldText(b.field, b.edit->text()));
        }
}

void FieldBindings::store(ImageBlocks blocks)
{
    // Normalising first means storeOne reads normalised text even from an edit that still has the
    // focus and has not yet seen its focus loss.
    normaliseEdited();
    for (const Binding &b : m_bindings)
        storeOne(b, b.field, blocks);
}

void FieldBindings::store(ImageBlocks blocks, int record)
{
    normaliseEdited();
    for (const Binding &b : m_bindings)
        storeOne(b, b.field.count > 1 ? b.field.record(record) : b.field, blocks);
}
