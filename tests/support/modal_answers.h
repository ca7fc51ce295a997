/*
 * Answers modal dialogs in tests: a ModalAnswers object polls every 5 ms for the active modal
 * widget and hands each newly seen one to the next queued action, so a command that blocks inside
 * a dialog's own event loop still gets its answer. typeCode and chooseMode build actions for the
 * access prompt and the mode dialog, each asserting the dialog's type first. done() reports
 * whether every action was used.
 */
#pragma once

#include "shell/mode_dlg.h"
#include "shell/password_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

// Answers the modal dialogs a command opens, one action per dialog, in order.
class ModalAnswers : public QObject
{
public:
    explicit ModalAnswers(std::deque<std::function<void(QWidget *)>> actions) : m_actions(std::move(actions))
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            // Comparing with m_last keeps one dialog from taking two actions on consecutive ticks
            // while it closes; once the queue is empty, later dialogs are left alone.
            if (!modal || modal == m_last || m_actions.empty())
                return;
            m_last = modal;
            // The action is taken off the queue before it runs, because accepting a dialog can
            // open the next one in a nested event loop where this timer fires again and must
            // already see the following action.
            auto action = std::move(m_actions.front());
            m_actions.pop_front();
            action(modal);
        });
        m_timer.start();
    }
    bool done() const { return m_actions.empty(); }

private:
    std::deque<std::function<void(QWidget *)>> m_actions;
    QTimer m_timer;
    QWidget *m_last = nullptr;
};

// The access prompt: code typed, then OK.
inline std::function<void(QWidget *)> typeCode(const char *code)
{
    return [code](QWidget *w) {
        auto *dlg = qobject_cast<CPasswordDlg *>(w);
        ASSERT_TRUE(dlg);
        dlg->edit()->setText(QString::fromLatin1(code));
        dlg->OnOK();
    };
}

// A mode dialog: entry chosen, then OK; -1 cancels.
inline std::function<void(QWidget *)> chooseMode(int entry)
{
    return [entry](QWidget *w) {
        auto *dlg = qobject_cast<CModeDlg *>(w);
        ASSERT_TRUE(dlg);
        if (entry < 0) {
            dlg->reject();
            return;
        }
        dlg->list()->setCurrentIndex(entry);
        dlg->OnOK();
    };
}
