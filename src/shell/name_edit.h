#pragma once

#include <QValidator>

class QLineEdit;

// Keeps a line edit to what a name field of the image stores (see fitsNameField): a character the
// field cannot hold is refused, and the text is limited to the field's width in bytes of the
// build's code page, never by characters, and never half a double-byte character. It works on
// every way text enters the edit (typing, paste, drop, input method, setText), since all of them
// pass the validator: refused characters are dropped without a sound, and an insertion that does
// not fit is cut at its end, as a maximum length cuts it.
class CNameFieldValidator : public QValidator
{
    Q_OBJECT
public:
    CNameFieldValidator(int width, QObject *parent = nullptr);

    int width() const { return m_width; }

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    int m_width;
};

// Limits edit to a name field of width bytes (16 for names and aliases, 8 for the short identity
// fields) with a CNameFieldValidator; use it instead of setMaxLength on every name or text editor.
void limitToNameField(QLineEdit *edit, int width);
