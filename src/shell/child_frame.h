#pragma once

#include "shell/page_kinds.h"

#include <QMdiSubWindow>

class CBaseFormView;
class QPushButton;

// The bar at the bottom of every page frame: Help left of the centre, Close right of it.
class CPageDialogBar : public QWidget
{
    Q_OBJECT
public:
    explicit CPageDialogBar(QWidget *parent = nullptr);

    QPushButton *closeButton() const { return m_close; }
    QPushButton *helpButton() const { return m_help; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_close;
    QPushButton *m_help;
};

// A page frame: one page view above its Close/Help bar.
class CMyChildFrame : public QMdiSubWindow
{
    Q_OBJECT
public:
    CMyChildFrame(PageKind kind, CBaseFormView *view);

    PageKind kind() const { return m_kind; }
    CBaseFormView *view() const { return m_view; }
    CPageDialogBar *dialogBar() const { return m_wndDialogBar; }

    // Hands the keyboard focus to the view.
    void requestFocus();

signals:
    void frameClosing(CMyChildFrame *frame);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void OnCloseButton();
    void OnHelpButton();

    PageKind m_kind;
    CBaseFormView *m_view;
    CPageDialogBar *m_wndDialogBar;
};
