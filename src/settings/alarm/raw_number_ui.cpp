/*
 * Holds spin edits that load and store the field's number exactly as shown, outside the page's
 * ordinary bindings. bind wires each spin and records it, and load and store then walk the spins
 * in bind order.
 */
#include "settings/alarm/raw_number_ui.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>

CSpinEdit *RawNumberFields::bind(CSpinEdit *spin, const FieldSpec &f)
{
    m_wiring.bind(spin, f);
    m_fields.push_back({spin, f});
    return spin;
}

void RawNumberFields::load(ConstImageBlocks blocks)
{
    for (const Field &f : m_fields) {
        // Blocked so that setting the text emits no edit signals.
        const QSignalBlocker blocker(f.spin->edit());
        f.spin->edit()->setText(fieldNumberText(f.field, readField(blocks, f.field)));
    }
}

void RawNumberFields::store(ImageBlocks blocks)
{
    // Read once, since only the control with focus can hold uncommitted text.
    const QWidget *focus = QApplication::focusWidget();
    for (const Field &f : m_fields) {
        QLineEdit *edit = f.spin->edit();
        // What is being typed is committed as leaving the edit would commit it.
        if (focus && (focus == f.spin || focus == edit)) {
            const QSignalBlocker blocker(edit);
            edit->setText(normaliseFieldText(f.field, edit->text()));
        }
        // The text becomes the shown value and then the stored value.
        writeField(blocks, f.field, fieldStoredValue(f.field, fieldShownValue(f.field, edit->text())));
    }
}
