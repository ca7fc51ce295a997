#include "shell/message_box.h"

#include <QApplication>

namespace {
MessageResponder &responder()
{
    static MessageResponder r;
    return r;
}
} // namespace

void setMessageResponder(MessageResponder r) { responder() = std::move(r); }

QMessageBox::StandardButton showMessage(QWidget *parent, const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::Icon icon, const QString &caption)
{
    const QString title = caption.isNull() ? QApplication::applicationName() : caption;
    if (responder())
        return responder()(title, text, buttons);
    QMessageBox box(icon, title, text, buttons, parent);
    return QMessageBox::StandardButton(box.exec());
}
