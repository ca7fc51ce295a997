#pragma once

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

#include <functional>

// The ways a user's text enters a line edit, each putting text where the cursor stands, for tests
// of editors that must refuse characters on all of them.
namespace text_entry {

inline void typeText(QLineEdit *edit, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one key.
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, n));
        QApplication::sendEvent(edit, &press);
        i += n - 1;
    }
}

// A left click at a point of target.
inline void clickAt(QWidget *target, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

inline void pasteText(QLineEdit *edit, const QString &text)
{
    QApplication::clipboard()->setText(text);
    edit->paste();
}

// Dropped at the end of the text, or at its start when the cursor is there; the edit must be wider
// than its text.
inline void dropText(QLineEdit *edit, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const int x = edit->cursorPosition() == 0 ? 1 : edit->width() - 3;
    const QPointF at(x, edit->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
}

inline void commitInputMethod(QLineEdit *edit, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
}

struct Path
{
    const char *name;
    std::function<void(QLineEdit *, const QString &)> enter;
};

inline const Path kPaths[] = {
    {"typing", typeText}, {"paste", pasteText}, {"drop", dropText}, {"input method", commitInputMethod}};

} // namespace text_entry
