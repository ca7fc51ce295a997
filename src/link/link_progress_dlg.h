#pragma once

#include "image/image.h"
#include "link/link_transfer.h"

#include <QDialog>
#include <QString>

#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;

// The modal progress dialog of a radio read or write. OK starts the one worker thread, Exit asks it
// to stop; the dialog closes when the worker has ended.
class CLinkProgressDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CLinkProgressDlg(QWidget *parent = nullptr);
    ~CLinkProgressDlg() override;

    int m_bRead = 1;        // 1 = read from the radio, 0 = write to it
    QString m_strCaption;   // "Read" or "Write"
    int m_bSuccess = 0;     // 1 after a complete transfer

    // The image and port of the transfer; RadioImage and g_strPortName (as it is at OK) by default.
    void setLinkTarget(ImageBytes &image, const QString &portName);

    // Runs the dialog modally; the result is always Rejected, read m_bSuccess.
    int DoModal();

    void OnOK();
    void OnCancel();
    // Exit, Escape and the close box all come here.
    void reject() override;

    bool workerRunning() const { return m_worker.joinable(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OnInitDialog();
    void onBlockDone(int done);
    void onWorkerEnded();

    QProgressBar *m_progress = nullptr;
    QLabel *m_percent = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_exit = nullptr;
    bool m_initialised = false;

    ImageBytes *m_image = nullptr;
    QString m_portName;
    bool m_ownPort = false;
    LinkJob m_job;
    std::thread m_worker;
};
