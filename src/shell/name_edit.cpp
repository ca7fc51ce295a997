#include "shell/name_edit.h"

#include "image/encodings.h"

#include <QLineEdit>

CNameFieldValidator::CNameFieldValidator(int width, QObject *parent) : QValidator(parent), m_width(width) {}

QValidator::State CNameFieldValidator::validate(QString &input, int &pos) const
{
    // The edit takes the corrected text in place of the typed one.
    fitNameFieldEdit(input, pos, m_width);
    return Acceptable;
}

void CNameFieldValidator::fixup(QString &input) const
{
    int pos = int(input.size());
    fitNameFieldEdit(input, pos, m_width);
}

void limitToNameField(QLineEdit *edit, int width)
{
    // Every character takes at least one byte, so the edit never needs more characters than bytes.
    edit->setMaxLength(width);
    edit->setValidator(new CNameFieldValidator(width, edit));
}
