/*
 * Puts a validator on a line edit that rejects any text with a second decimal point and hands all
 * other text to the edit's earlier validator.
 */
#include "settings/basic/decimal_edit_ui.h"

#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace {

class OneDecimalPointValidator : public QValidator
{
public:
    OneDecimalPointValidator(QLineEdit *edit, const QValidator *rule) : QValidator(edit), m_rule(rule) {}

    State validate(QString &input, int &pos) const override
    {
        if (input.count(QLatin1Char('.')) > 1)
            return Invalid;
        return m_rule ? m_rule->validate(input, pos) : Acceptable;
    }

private:
    // QPointer becomes null if the earlier validator is deleted, and text with at most one point
    // is then Acceptable.
    QPointer<const QValidator> m_rule;
};

} // namespace

void limitToOneDecimalPoint(QLineEdit *edit) { edit->setValidator(new OneDecimalPointValidator(edit, edit->validator())); }
