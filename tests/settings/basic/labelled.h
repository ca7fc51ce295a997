#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

// The control a page shows under label text (its label's buddy), as a user finds it.
template <class Control>
Control *labelled(const QWidget *page, const QString &text)
{
    for (QLabel *label : page->findChildren<QLabel *>())
        if (label->text() == text)
            if (auto *control = qobject_cast<Control *>(label->buddy()))
                return control;
    return nullptr;
}
