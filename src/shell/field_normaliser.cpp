/*
 * Implements CSpinEdit, whose arrows change nothing themselves and only emit DeltaPos, together
 * with helpers that read a control's text, run it through the image normalise routines and write
 * the result straight back. onFocusLoss hangs a check on a control's focus-out, skipping the
 * moments when a popup takes the focus. The bind functions combine these pieces: a number edit is
 * normalised each time it loses focus, and a spin answers each DeltaPos by rewriting its edit's
 * text within lower()..upper().
 */
#include "shell/field_normaliser.h"

#include "image/normalise.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWheelEvent>

CSpinEdit::CSpinEdit(QWidget *parent) : QAbstractSpinBox(parent)
{
    setAccelerated(false);
    setKeyboardTracking(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void CSpinEdit::setRange(int lower, int upper)
{
    // Only stores the bounds and clamps nothing; the spin routines read them through lower() and
    // upper().
    m_lower = lower;
    m_upper = upper;
}

void CSpinEdit::setAcceleration(int afterMs, int delta)
{
    // An afterMs of 0 or less adds no stage, so setAcceleration(0, d) leaves the spin with no
    // acceleration at all.
    m_accel.clear();
    addAcceleration(afterMs, delta);
}

void CSpinEdit::addAcceleration(int afterMs, int delta)
{
    // Stages are kept in the order added, and stepBy takes the last one whose time has passed.
    // With {500, 5} then {1500, 20}, a 2000 ms hold gives 20; added in the reverse order, the same
    // hold would give 5.
    if (afterMs > 0)
        m_accel.push_back({afterMs, delta});
}

void CSpinEdit::setMaxLength(int length) { lineEdit()->setMaxLength(length); }

void CSpinEdit::mousePressEvent(QMouseEvent *event)
{
    // Restarted on every press, so the hold time counts from the latest press; keyboard steps
    // never start it.
    m_held.start();
    QAbstractSpinBox::mousePressEvent(event);
}

// Ignoring the wheel lets Qt pass it on to the parent, so scrolling a page over a spin never
// changes its value.
void CSpinEdit::wheelEvent(QWheelEvent *event) { event->ignore(); }

void CSpinEdit::stepBy(int steps)
{
    // Only the sign of steps is used: ten steps from Page Up still report a single delta.
    if (steps == 0)
        return;
    // Page Up/Down and Qt's own acceleration report several steps; a click is one delta.
    int delta = m_delta;
    // Stages apply only while the left button is down, so a key press that comes after a click
    // still steps by the single delta.
    const bool held = QApplication::mouseButtons() & Qt::LeftButton;
    if (held && m_held.isValid())
        for (const Stage &stage : m_accel)
            if (m_held.elapsed() >= stage.afterMs)
                delta = stage.delta;
    emit DeltaPos(steps > 0 ? delta : -delta);
}

void SelectComboValue(QComboBox *combo, int value, bool byText)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    // The item texts and the current index go to comboIndexToSelect, and the grid selects whatever
    // index it returns.
    combo->setCurrentIndex(comboIndexToSelect(items, combo->currentIndex(), value, byText));
}

void CheckIntEdit(QLineEdit *edit, int minimum, int maximum, int defaultValue, int step, bool special,
                  int specialValue, const QString &specialText)
{
    edit->setText(normaliseIntText(edit->text(), minimum, maximum, defaultValue, step, special, specialValue, specialText));
}

void CheckDecimalEdit(QLineEdit *edit, int minimum, int maximum, int defaultValue, int step, bool zeroTextFlag,
                      const QString &zeroText)
{
    edit->setText(normaliseDecimalText(edit->text(), minimum, maximum, defaultValue, step, zeroTextFlag, zeroText));
}

void OnIntSpin(CSpinEdit *spin, int delta, bool special, int specialValue, const QString &specialText)
{
    spin->edit()->setText(
        spinIntText(spin->edit()->text(), spin->lower(), spin->upper(), delta, special, specialValue, specialText));
}

void OnDecimalSpin(CSpinEdit *spin, int delta, bool lowTextFlag, const QString &lowText)
{
    spin->edit()->setText(spinDecimalText(spin->edit()->text(), spin->lower(), spin->upper(), delta, lowTextFlag, lowText));
}

namespace {

class FocusLossFilter : public QObject
{
public:
    FocusLossFilter(QObject *parent, std::function<void()> check) : QObject(parent), m_check(std::move(check)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A context menu or a drop-down takes the focus only for a moment.
        if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            m_check();
        // Returns false, so the control still receives its own focus-out.
        return false;
    }

private:
    std::function<void()> m_check;
};

} // namespace

void onFocusLoss(QWidget *control, std::function<void()> check)
{
    // The edit of a spin box passes its focus to the spin box, which then receives the focus events.
    QWidget *target = control->focusProxy() ? control->focusProxy() : control;
    // The filter is parented to the control, so it is deleted together with it.
    target->installEventFilter(new FocusLossFilter(control, std::move(check)));
}

void dropFocusBeforeTeardown(QWidget *window)
{
    // clearFocus sends a focus-out whose reason is not a popup, so the filters installed by
    // onFocusLoss run their checks now.
    if (QWidget *focus = window->focusWidget())
        focus->clearFocus();
}

void bindIntEdit(QLineEdit *edit, int minimum, int maximum, int defaultValue, int step, bool special,
                 int specialValue, const QString &specialText)
{
    // The lambda copies the limits and the text, so it needs nothing from the caller after this
    // call returns.
    onFocusLoss(edit, [=] { CheckIntEdit(edit, minimum, maximum, defaultValue, step, special, specialValue, specialText); });
}

void bindDecimalEdit(QLineEdit *edit, int minimum, int maximum, int defaultValue, int step, bool zeroTextFlag,
                     const QString &zeroText)
{
    onFocusLoss(edit, [=] { CheckDecimalEdit(edit, minimum, maximum, defaultValue, step, zeroTextFlag, zeroText); });
}

void bindIntSpin(CSpinEdit *spin, bool special, int specialValue, const QString &specialText)
{
    // Using spin as the context object ends the connection when the spin is destroyed.
    QObject::connect(spin, &CSpinEdit::DeltaPos, spin,
                     [=](int delta) { OnIntSpin(spin, delta, special, specialValue, specialText); });
}

void bindDecimalSpin(CSpinEdit *spin, bool lowTextFlag, const QString &lowText)
{
    QObject::connect(spin, &CSpinEdit::DeltaPos, spin, [=](int delta) { OnDecimalSpin(spin, delta, lowTextFlag, lowText); });
}
