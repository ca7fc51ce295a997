#include "shell/edit_combo.h"

#include <QLineEdit>

CEditCombo::CEditCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    keepTypedText(this);
}

void keepTypedText(QComboBox *combo)
{
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Qt gives every editable combo box a completer that completes inline and case-insensitively.
    if (combo->lineEdit())
        combo->setCompleter(nullptr);
}
