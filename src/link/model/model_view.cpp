/*
 * Builds the Model page, which shows the identity block of the shared RadioImage and stores edits
 * back into it. LoadFromImage fills the fields and records them in m_loaded, and SaveToImage
 * writes only the fields that differ from m_loaded. Read and Write stay hidden until the access
 * prompt succeeds. Each identity transfer runs on a worker thread under the global g_bLinkBusy
 * flag, while a local event loop keeps the disabled window repainting.
 */
#include "link/model/model_view.h"

#include "app/app_globals.h"
#include "link/link_transfer.h"
#include "app/access_codes.h"
#include "shell/password_dlg.h"
#include "shell/field_binding.h"
#include "shell/message_box.h"
#include "shell/page_kinds.h"

#include <QApplication>
#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <thread>

namespace {

const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kDigits = QStringLiteral("0123456789");

// Every printable ASCII character, upper-cased, forms the firmware field's allowed set, so
// lower-case letters are not in it.
QString printableChars()
{
    QString chars;
    for (char16_t c = 0x20; c <= 0x7E; ++c)
        chars += QChar(c);
    return chars.toUpper();
}

// The identity exchange asks for the Profession mode's code, with the hidden commands' prompt.
bool askAccessCode(QWidget *parent)
{
    CPasswordDlg dlg(parent);
    dlg.m_strExpected = g_strProfessionCode;
    return dlg.DoModal() == QDialog::Accepted;
}

CModelView::AccessPrompt &accessPrompt()
{
    // The prompt is a function-local static, created on first use with the dialog-based default,
    // and shared by all Model pages.
    static CModelView::AccessPrompt prompt = askAccessCode;
    return prompt;
}

} // namespace

// Passing an empty function restores the dialog prompt, so accessPrompt() is never left empty when
// it is called.
void CModelView::setAccessPrompt(AccessPrompt prompt) { accessPrompt() = prompt ? std::move(prompt) : askAccessCode; }

CModelView::CModelView(QWidget *parent) : CBaseFormView(parent)
{
    const IdentityLayout &layout = identityLayout();
    m_model = new QLineEdit(this);
    m_model->setObjectName(QStringLiteral("model"));
    // The model entry accepts letters, digits and "-", up to the model field's byte size, matching
    // what readIdentityTexts keeps.
    setInputRule(m_model, inputRule(kLetters + kDigits + u'-', layout.model.size));
    m_model->setEnabled(false);
    m_firmware = new QLineEdit(this);
    m_firmware->setObjectName(QStringLiteral("firmware"));
    setInputRule(m_firmware, inputRule(printableChars(), layout.firmware.size));
    m_firmware->setReadOnly(true);
    m_serial = new QLineEdit(this);
    m_serial->setObjectName(QStringLiteral("serial"));
    setInputRule(m_serial, inputRule(kDigits + kLetters, layout.serialChars, true));
    m_serial->setEnabled(false);
    m_lastProgram = new QLineEdit(this);
    m_lastProgram->setObjectName(QStringLiteral("lastProgram"));
    setInputRule(m_lastProgram, inputRule(QString(), 10));
    m_lastProgram->setReadOnly(true);

    auto *form = new QFormLayout;
    form->addRow(tr("Model"), m_model);
    form->addRow(tr("Firmware version"), m_firmware);
    form->addRow(tr("Serial number"), m_serial);
    form->addRow(tr("Last program time"), m_lastProgram);
    if (layout.machineCode.size > 0) {
        m_machineCode = new QLineEdit(this);
        m_machineCode->setObjectName(QStringLiteral("machineCode"));
        setInputRule(m_machineCode, inputRule(QString(), 0, true));
        m_machineCode->setEnabled(false);
        // A machine code field is created only when the layout has one, so m_machineCode stays
        // null otherwise and every use of it checks for that.
        m_machineCode->setMinimumWidth(m_machineCode->fontMetrics().horizontalAdvance(QString(20, u'W')));
        form->addRow(tr("Machine code"), m_machineCode);
    }

    m_read = new QPushButton(tr("Read"), this);
    m_write = new QPushButton(tr("Write"), this);
    m_password = new QPushButton(tr("Password(&P)"), this);
    auto *buttons = new QHBoxLayout;
    // All three buttons start hidden; OnPasswordButton shows Read and Write, and nothing here
    // shows the Password button.
    for (QPushButton *b : {m_read, m_write, m_password}) {
        b->setAutoDefault(false);
        b->hide();
        buttons->addWidget(b);
    }
    connect(m_read, &QPushButton::clicked, this, &CModelView::OnReadButton);
    connect(m_write, &QPushButton::clicked, this, &CModelView::OnWriteButton);
    connect(m_password, &QPushButton::clicked, this, &CModelView::OnPasswordButton);

    auto *layoutBox = new QVBoxLayout(this);
    layoutBox->addLayout(form);
    layoutBox->addLayout(buttons);
    layoutBox->addStretch();
}

IdentityTexts CModelView::shownTexts() const
{
    IdentityTexts t;
    t.serial = m_serial->text();
    t.model = m_model->text();
    t.machineCode = m_machineCode ? m_machineCode->text() : QString();
    t.firmware = m_firmware->text();
    t.lastProgrammed = m_lastProgram->text();
    return t;
}

void CModelView::LoadFromImage()
{
    const IdentityTexts texts = readIdentityTexts(RadioImage, identityLayout(), g_strModelName);
    m_serial->setText(texts.serial);
    if (m_machineCode)
        m_machineCode->setText(texts.machineCode);
    m_model->setText(texts.model);
    m_firmware->setText(texts.firmware);
    m_lastProgram->setText(texts.lastProgrammed);
    // What the fields show (upper case where they hold capitals) is what a store compares with.
    m_loaded = shownTexts();
}

void CModelView::SaveToImage()
{
    const IdentityTexts shown = shownTexts();
    writeIdentityTexts(RadioImage, identityLayout(), shown, m_loaded, g_strModelName);
    // After the store, the shown texts become the baseline, so a second save without edits writes
    // nothing.
    m_loaded = shown;
}

void CModelView::OnPasswordButton()
{
    // Nothing is unlocked unless the prompt returns true.
    if (!accessPrompt()(this))
        return;
    for (QLineEdit *e : {m_model, m_serial, m_lastProgram})
        e->setEnabled(true);
    m_read->show();
    m_write->show();
}

void CModelView::OnReadButton()
{
    if (!ReadIdentityBlock())
        return;
    LoadFromImage();
    showMessage(this, tr("Read Successfully"), QMessageBox::Ok, QMessageBox::Information);
}

void CModelView::OnWriteButton()
{
    // The edits go into RadioImage before the transfer, because runIdentityTransfer copies
    // RadioImage for the worker.
    SaveToImage();
    if (!WriteIdentityBlock())
        return;
    // The serial as it went to the radio.
    m_serial->setText(readIdentityTexts(RadioImage, identityLayout(), g_strModelName).serial);
    m_loaded.serial = m_serial->text();
    showMessage(this, tr("Write successfully!"), QMessageBox::Ok, QMessageBox::Information);
}

bool CModelView::ReadIdentityBlock() { return runIdentityTransfer(true); }

bool CModelView::WriteIdentityBlock() { return runIdentityTransfer(false); }

bool CModelView::runIdentityTransfer(bool read)
{
    // One exchange at a time over the port, this one or a full transfer.
    int idle = 0;
    // The flag moves from 0 to 1 only if no exchange is running; otherwise the call returns false
    // at once, without a message.
    if (!g_bLinkBusy.compare_exchange_strong(idle, 1))
        return false;
    // The worker gets a private copy, so RadioImage is untouched until takeIdentityBlock runs
    // after the worker has finished.
    ImageBytes image = RadioImage;
    LinkJob job;
    job.m_bRead = read ? 1 : 0;
    job.portName = g_strPortName;
    job.image = &image;

    // Nothing may touch the image while the worker has its copy: the window waits, disabled, but
    // keeps drawing.
    QPointer<CModelView> self(this);
    // QPointer guards let the code detect whether the window or this view was destroyed while the
    // nested loop was running.
    QPointer<QWidget> top = window();
    top->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QEventLoop loop;
    std::thread worker([&job, &loop] {
        IdentityThreadProc(job);
        // The quit is queued into the loop's thread, so it runs on the GUI thread even if the
        // worker finishes before loop.exec() starts.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // The join follows the loop's exit, and the worker has nothing left to do after queuing the
    // quit, so the join returns promptly.
    worker.join();
    QApplication::restoreOverrideCursor();
    if (top)
        top->setEnabled(true);
    g_bLinkBusy = 0;
    // If the view was destroyed during the loop, the results are dropped and the busy flag has
    // already been cleared.
    if (!self)
        return false;

    takeIdentityBlock(job, image, RadioImage);
    if (!job.message.isEmpty())
        showMessage(this, job.message);
    return job.m_bSuccess != 0;
}

void registerModelPage()
{
    RegisterPage({PageKind::Model,
                  [] { return new CModelView; },
                  {{CModelView::kHelpContext, "model.html"}},
                  {&identityRegion}});
}
