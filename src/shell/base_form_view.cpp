#include "shell/base_form_view.h"

#include "image/image.h"
#include "shell/help_window.h"

#include <QKeyEvent>

void BoundControls::loadBoundFields() { m_bindings.load({RadioImage, ParamBlock}); }

void BoundControls::storeBoundFields() { m_bindings.store({RadioImage, ParamBlock}); }

void CBaseFormView::keyPressEvent(QKeyEvent *event)
{
    // A page without a help context of its own has no F1 handling.
    if (event->key() == Qt::Key_F1 && helpContext() != 0) {
        ShowHelp(this, helpContext());
        return;
    }
    QWidget::keyPressEvent(event);
}
