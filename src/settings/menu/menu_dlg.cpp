/*
 * The Menu tab holds one spin edit for the reset time. Loading shows the stored byte through
 * menuResetTimeTextToLoad. Spin steps go through spinFieldText. Losing the focus, and every save,
 * bring the text onto the reset-time rule before the byte is written.
 */
#include "settings/menu/menu_dlg.h"

#include "image/image.h"
#include "settings/menu/menu_layout.h"
#include "settings/menu/menu_reset.h"
#include "shell/field_normaliser.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kSpinWidth = 90;

} // namespace

CMenuDlg::CMenuDlg(QWidget *parent) : CBasePageDlg(parent), m_resetTime(new CSpinEdit)
{
    const FieldSpec &f = menu::resetTime;
    setInputRule(m_resetTime->edit(), inputRuleFor(f));
    m_resetTime->setRange(f.min, f.max);
    m_resetTime->setSingleStep(f.step);
    QLineEdit *edit = m_resetTime->edit();
    onFocusLoss(edit, [this] { CheckResetTime(); });
    // The spin arrows rewrite the text by the field's step; the lambda holds its own copy of the
    // FieldSpec.
    connect(m_resetTime, &CSpinEdit::DeltaPos, this, [edit, f](int delta) { edit->setText(spinFieldText(f, edit->text(), delta)); });

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_resetTime->setMinimumWidth(kSpinWidth);
    form->addRow(tr("Menu reset time(s)"), m_resetTime);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
}

void CMenuDlg::CheckResetTime()
{
    QLineEdit *edit = m_resetTime->edit();
    const QString text = menuResetTimeText(edit->text());
    // The text is only rewritten when the rule changes it, so an accepted text such as "05" stays
    // as typed.
    if (text != edit->text())
        edit->setText(text);
}

void CMenuDlg::LoadFromImage()
{
    // Blocks the edit's signals so that showing the loaded value is not handled as a user edit.
    const QSignalBlocker blocker(m_resetTime->edit());
    m_resetTime->edit()->setText(menuResetTimeTextToLoad(uint8_t(readField(RadioImage, menu::resetTime))));
}

void CMenuDlg::SaveToImage()
{
    // Normalises first so the stored byte always comes from text that is on the rule.
    CheckResetTime();
    writeField(RadioImage, menu::resetTime, menuResetTimeToStore(m_resetTime->edit()->text()));
}
