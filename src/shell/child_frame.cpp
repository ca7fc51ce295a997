/*
 * Builds a page frame: an MDI subwindow that holds one page view above a bar with Help and Close
 * buttons and is deleted once closed. The frame keeps copies of RadioImage and ParamBlock as they
 * were at its page's last load or store, and compares them to tell whether the image changed
 * since. A frame not in front reloads its page before storing or closing when the image changed.
 * Closing also runs the view's OnDestroy and then emits frameClosing.
 */
#include "shell/child_frame.h"

#include "shell/base_form_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

CPageDialogBar::CPageDialogBar(QWidget *parent)
    : QWidget(parent)
    , m_close(new QPushButton(tr("Close"), this))
    , m_help(new QPushButton(tr("Help"), this))
{
    // Both buttons take the Close button's width, at least 80 pixels, and the bar is 12 pixels
    // taller than they are.
    const int w = qMax(m_close->sizeHint().width(), 80);
    m_close->resize(w, m_close->sizeHint().height());
    m_help->resize(w, m_help->sizeHint().height());
    setFixedHeight(m_close->height() + 12);
}

void CPageDialogBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Both buttons stay centred, 40 pixels apart, as the frame is resized.
    const int cx = width();
    const int y = (height() - m_help->height()) / 2;
    // With a 400-pixel bar and 80-pixel buttons, Help spans x 100 to 180 and Close 220 to 300.
    m_help->move(cx / 2 - m_help->width() - 20, y);
    m_close->move(cx / 2 + 20, y);
}

CMyChildFrame::CMyChildFrame(PageKind kind, CBaseFormView *view)
    : m_kind(kind), m_view(view), m_wndDialogBar(new CPageDialogBar)
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view, 1);
    layout->addWidget(m_wndDialogBar);
    setWidget(content);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    connect(m_wndDialogBar->closeButton(), &QPushButton::clicked, this, &CMyChildFrame::OnCloseButton);
    connect(m_wndDialogBar->helpButton(), &QPushButton::clicked, this, &CMyChildFrame::OnHelpButton);
}

void CMyChildFrame::requestFocus()
{
    QPointer<CBaseFormView> view = m_view;
    // The zero timer defers the focus change to a later event loop pass; the guarded pointer skips
    // a view deleted in between, and the timer goes with the frame.
    QTimer::singleShot(0, this, [view] {
        if (view)
            view->setFocus(Qt::OtherFocusReason);
    });
}

void CMyChildFrame::rememberImage()
{
    m_seenImage = RadioImage;
    m_seenParam = ParamBlock;
}

bool CMyChildFrame::imageChanged() const { return m_seenImage != RadioImage || m_seenParam != ParamBlock; }

void CMyChildFrame::InitialUpdate()
{
    m_view->OnInitialUpdate();
    rememberImage();
}

void CMyChildFrame::LoadPage()
{
    m_view->LoadFromImage();
    rememberImage();
}

void CMyChildFrame::catchUpBehindFront()
{
    if (!m_inFront && imageChanged())
        m_view->LoadFromImage();
}

void CMyChildFrame::StorePage()
{
    catchUpBehindFront();
    m_view->SaveToImage();
    // The remembered copies now match the image the page just wrote into, so this frame sees no
    // change of its own.
    rememberImage();
}

void CMyChildFrame::ReloadIfImageChanged()
{
    if (imageChanged())
        LoadPage();
}

void CMyChildFrame::closeEvent(QCloseEvent *event)
{
    // The page writes its controls into the image before the frame goes.
    catchUpBehindFront();
    m_view->OnDestroy();
    // frameClosing is emitted after the page has stored, before the base class handles the close.
    emit frameClosing(this);
    QMdiSubWindow::closeEvent(event);
}

void CMyChildFrame::OnCloseButton() { close(); }

void CMyChildFrame::OnHelpButton()
{
    // The page's own F1 handling runs as if the user had pressed F1 in it.
    QApplication::postEvent(m_view, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
}
