#pragma once

#include "image/image.h"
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

    // The page's load and store as the main frame runs them. The frame remembers the image as its page
    // last loaded or stored it. Only the page in front holds edits the image has not seen: a page behind
    // it that is about to store (in a store pass, or as its frame closes) first reloads when the image
    // changed since then, so that it never writes back a value older than the image.
    void LoadPage();
    void StorePage();
    // The page's initial update, after which it shows the image as it is.
    void InitialUpdate();
    // The page in front after the main frame itself wrote into the image: it shows what is there now.
    void ReloadIfImageChanged();
    // Set by the main frame as the frames come to the front and go behind.
    void setInFront(bool front) { m_inFront = front; }

signals:
    void frameClosing(CMyChildFrame *frame);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void OnCloseButton();
    void OnHelpButton();

    // Whether the image changed since the page last loaded or stored.
    bool imageChanged() const;
    void rememberImage();
    // A page behind the front one holds nothing the image has not seen: it takes up what the image
    // holds now before it writes.
    void catchUpBehindFront();

    PageKind m_kind;
    CBaseFormView *m_view;
    CPageDialogBar *m_wndDialogBar;
    bool m_inFront = false;
    ImageBytes m_seenImage{};
    ParamBytes m_seenParam{};
};
