/*
 * Routes the program's message boxes through showMessage. showMessage picks a caption, then either
 * asks the test responder held in a static or runs a modal QMessageBox.
 */
#include "shell/message_box.h"

#include <QApplication>

#include <optional>

namespace {
MessageResponder &responder()
{
    static MessageResponder r;
    return r;
}
std::optional<QString> &messageCaption()
{
    static std::optional<QString> caption;
    return caption;
}
} // namespace

void setMessageCaption(const QString &caption) { messageCaption() = caption; }
void resetMessageCaption() { messageCaption().reset(); }

void setMessageResponder(MessageResponder r) { responder() = std::move(r); }

QMessageBox::StandardButton showMessage(QWidget *parent, const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::Icon icon, const QString &caption)
{
    // A non-null caption argument wins even when it is empty. Otherwise the stored caption is
    // used, which may be empty too; the application name is used only when none is stored.
    const QString title = !caption.isNull() ? caption : messageCaption().value_or(QApplication::applicationName());
    if (responder())
        return responder()(title, text, buttons);
    QMessageBox box(icon, title, text, buttons, parent);
    return QMessageBox::StandardButton(box.exec());
}
