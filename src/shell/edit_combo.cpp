#include "shell/edit_combo.h"

#include <QFocusEvent>
#include <QLineEdit>

CEditCombo::CEditCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    keepTypedText(this);
}

void CEditCombo::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    if (event->reason() == Qt::OtherFocusReason && lineEdit())
        lineEdit()->selectAll();
}

void keepTypedText(QComboBox *combo)
{
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Qt gives every editable combo box a completer that completes inline and case-insensitively.
    if (combo->lineEdit())
        combo->setCompleter(nullptr);
}
