/*
 * Runs one serial transfer from a Qt dialog: OK claims the global busy flag and starts a worker
 * thread on LinkThreadProc, whose callbacks are queued back to the dialog's thread to disable OK
 * and advance the bar. When the worker ends, the dialog joins it, copies the result and closes.
 * Exit, Escape and the close box only raise the cancel flag while a worker runs.
 */
#include "link/link_progress_dlg.h"

#include "app/app_globals.h"
#include "shell/command_ids.h"
#include "shell/help_window.h"
#include "shell/message_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

CLinkProgressDlg::CLinkProgressDlg(QWidget *parent) : QDialog(parent)
{
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setTextVisible(false);
    m_progress->setMinimumWidth(280);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setAutoDefault(false);
    m_percent = new QLabel(QStringLiteral("0%"), this);
    m_percent->setObjectName(QStringLiteral("percent"));
    m_percent->setAlignment(Qt::AlignCenter);
    m_exit = new QPushButton(tr("Exit"), this);
    m_exit->setObjectName(QStringLiteral("exit"));
    m_exit->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addStretch();
    buttons->addWidget(m_percent);
    buttons->addStretch();
    buttons->addWidget(m_exit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &CLinkProgressDlg::OnOK);
    connect(m_exit, &QPushButton::clicked, this, &CLinkProgressDlg::OnCancel);
}

CLinkProgressDlg::~CLinkProgressDlg()
{
    // The worker touches this object until it has ended.
    if (m_worker.joinable()) {
        // The worker checks the flag after each block, so the join waits only for the block in
        // progress; the busy flag is released after the join.
        m_job.cancel->store(1);
        m_worker.join();
        g_bLinkBusy = 0;
    }
}

void CLinkProgressDlg::setLinkTarget(ImageBytes &image, const QString &portName)
{
    m_image = &image;
    m_portName = portName;
    m_ownPort = true;
}

int CLinkProgressDlg::DoModal()
{
    OnInitDialog();
    return exec();
}

void CLinkProgressDlg::showEvent(QShowEvent *event)
{
    OnInitDialog();
    QDialog::showEvent(event);
}

void CLinkProgressDlg::OnInitDialog()
{
    // DoModal and showEvent both call this, and the guard keeps the second call from resetting the
    // bar.
    if (m_initialised)
        return;
    m_initialised = true;
    m_progress->setRange(0, radiolink::blockCount(*m_job.plan, m_bRead != 0));
    m_progress->setValue(0);
    setWindowTitle(m_strCaption);
    // F1 here gives the help of the Program > Read or Write command that opened the dialog.
    setHelpContext(this, m_bRead ? command::kRead : command::kWrite);
}

void CLinkProgressDlg::OnOK()
{
    if (m_worker.joinable())
        return;
    int idle = 0;
    // Only one transfer runs at a time: the exchange moves the flag from 0 to 1 atomically, and a
    // dialog that loses the exchange does nothing.
    if (!g_bLinkBusy.compare_exchange_strong(idle, 1))
        return;
    // Cleared here rather than in the worker, so that an Exit right after OK is not lost.
    m_job.cancel->store(0);
    m_job.m_bRead = m_bRead;
    m_job.image = m_image ? m_image : &RadioImage;
    m_job.portName = m_ownPort ? m_portName : g_strPortName;
    m_job.portOpened = [this] {
        QMetaObject::invokeMethod(this, [this] { m_ok->setEnabled(false); }, Qt::QueuedConnection);
    };
    m_job.blockDone = [this](int done, int) {
        QMetaObject::invokeMethod(this, [this, done] { onBlockDone(done); }, Qt::QueuedConnection);
    };
    m_bSuccess = 0;
    m_worker = std::thread([this] {
        LinkThreadProc(m_job);
        QMetaObject::invokeMethod(this, [this] { onWorkerEnded(); }, Qt::QueuedConnection);
    });
}

void CLinkProgressDlg::onBlockDone(int done)
{
    // The text first, so that whoever watches the bar sees both agree.
    const int upper = m_progress->maximum();
    // With a maximum of 200 blocks and 50 done, the label shows 25%; a zero maximum shows 0%
    // rather than dividing by zero.
    m_percent->setText(QString::asprintf("%d%%", upper > 0 ? done * 100 / upper : 0));
    m_progress->setValue(done);
}

void CLinkProgressDlg::onWorkerEnded()
{
    // This call is queued only after LinkThreadProc has returned, so the join does not block, and
    // the job's results are read only once the thread has stopped writing them.
    m_worker.join();
    g_bLinkBusy = 0;
    m_bSuccess = m_job.m_bSuccess;
    if (!m_job.message.isEmpty())
        showMessage(this, m_job.message);
    QDialog::reject();
}

void CLinkProgressDlg::OnCancel()
{
    m_job.cancel->store(1);
    if (!m_worker.joinable())
        QDialog::reject();
}

void CLinkProgressDlg::reject() { OnCancel(); }
