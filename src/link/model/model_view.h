#pragma once

#include "link/model/identity_codec.h"
#include "shell/base_form_view.h"

#include <functional>

class QLineEdit;
class QPushButton;

// The Model page: the radio's identity block. Its fields are read-only in normal use; the
// block's own transfer (Read, Write) lies behind an access code whose button nothing shows.
class CModelView : public CBaseFormView
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 32775;

    explicit CModelView(QWidget *parent = nullptr);

    void LoadFromImage() override;
    void SaveToImage() override;
    int helpContext() const override { return kHelpContext; }

    // The identity transfer.
    void OnPasswordButton();
    void OnReadButton();
    void OnWriteButton();
    // Each runs on the link's worker thread while the window stays responsive (and disabled, as
    // the progress dialog of a full transfer keeps it); a failure has been shown when it returns.
    bool ReadIdentityBlock();
    bool WriteIdentityBlock();

    // How the Password button asks for the access code: true when the entry matches. Tests answer it.
    using AccessPrompt = std::function<bool(QWidget *parent)>;
    static void setAccessPrompt(AccessPrompt prompt);

    QLineEdit *modelEdit() const { return m_model; }
    QLineEdit *firmwareEdit() const { return m_firmware; }
    QLineEdit *serialEdit() const { return m_serial; }
    QLineEdit *lastProgramEdit() const { return m_lastProgram; }
    QLineEdit *machineCodeEdit() const { return m_machineCode; }
    QPushButton *readButton() const { return m_read; }
    QPushButton *writeButton() const { return m_write; }
    QPushButton *passwordButton() const { return m_password; }

private:
    IdentityTexts shownTexts() const;
    bool runIdentityTransfer(bool read);

    QLineEdit *m_model;
    QLineEdit *m_firmware;
    QLineEdit *m_serial;
    QLineEdit *m_lastProgram;
    QLineEdit *m_machineCode = nullptr;
    QPushButton *m_read;
    QPushButton *m_write;
    QPushButton *m_password;
    IdentityTexts m_loaded;
};

void registerModelPage();
