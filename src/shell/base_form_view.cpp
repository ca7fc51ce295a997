#include "shell/base_form_view.h"

#include "shell/help_window.h"

#include <QKeyEvent>

void CBaseFormView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelp(this, helpContext());
        return;
    }
    QWidget::keyPressEvent(event);
}
