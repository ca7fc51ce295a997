#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// Shows a message box captioned with the application's name (the model name), as every message of
// the pages and the shell is. Returns the button pressed.
QMessageBox::StandardButton showMessage(QWidget *parent, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::Icon icon = QMessageBox::Warning,
                                        const QString &caption = QString());

// The caption of the program's message boxes: the model name, empty when there is none. Until start-up
// sets it, the application's name.
void setMessageCaption(const QString &caption);
void resetMessageCaption();

// Tests answer message boxes through this instead of a modal window; null restores the windows.
using MessageResponder = std::function<QMessageBox::StandardButton(const QString &caption, const QString &text,
                                                                   QMessageBox::StandardButtons buttons)>;
void setMessageResponder(MessageResponder responder);
