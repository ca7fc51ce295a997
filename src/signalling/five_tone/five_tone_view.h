#pragma once

#include "shell/base_form_view.h"

#include <array>

class CSpinEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The 5-tone page: the standard in use with its tones, the timing, the own ID, the information
// groups, the system codes and the contacts. Four lists choose which standard, information group,
// system code and contact the controls show; choosing another stores the one shown first.
class CT5View : public CBaseFormView
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 32786;

    explicit CT5View(QWidget *parent = nullptr);

    void LoadFromImage() override;
    void SaveToImage() override;
    int helpContext() const override { return kHelpContext; }

    QComboBox *standardList() const { return m_standard; }
    QComboBox *groupList() const { return m_group; }
    QComboBox *delimiterList() const { return m_delimiter; }
    CSpinEdit *toneSpin(int k) const { return m_tone[std::size_t(k)]; }
    CSpinEdit *timingSpin(int i) const { return m_timing[std::size_t(i)]; }
    QLineEdit *selfIdEdit() const { return m_selfId; }
    CSpinEdit *autoResetSpin() const { return m_autoReset; }
    QComboBox *infoGroupList() const { return m_infoGroup; }
    QLineEdit *infoIdEdit() const { return m_infoId; }
    QComboBox *contactList() const { return m_contact; }
    QLineEdit *aliasEdit() const { return m_alias; }
    QLineEdit *codeEdit() const { return m_code; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitControls();
    void LoadActiveStandard();
    void StoreActiveStandard();
    void LoadStandard();
    void StoreStandard();
    void NormaliseStandard();
    void EnableToneEdits();
    void KeepDigitsDistinct(QComboBox *first, QComboBox *second, QComboBox *third);
    void LoadInfoGroup();
    void StoreInfoGroup();
    void LoadSystemCode();
    void StoreSystemCode();
    void LoadFiveToneContact();
    void StoreFiveToneContact();
    void CheckContactAlias();
    void CheckContactCode();
    void EnableMessageEdit();
    bool codeKeyRefused(QChar c) const;

    QComboBox *m_standard;
    CSpinEdit *m_width;
    QComboBox *m_group;
    QComboBox *m_repeat;
    QComboBox *m_delimiter;
    std::array<CSpinEdit *, 16> m_tone{};
    std::array<CSpinEdit *, 4> m_timing{};
    QCheckBox *m_sideTone;
    QCheckBox *m_beep;
    QLineEdit *m_selfId;
    QComboBox *m_decodeResponse;
    CSpinEdit *m_autoReset;
    QComboBox *m_infoGroup;
    QLineEdit *m_infoId;
    QComboBox *m_systemGroup;
    QComboBox *m_contact;
    QLineEdit *m_alias;
    QComboBox *m_idType;
    QLineEdit *m_code;
    QLineEdit *m_message;

    // Each shown record's controls, bound to its fields.
    FieldBindings *m_infoFields;
    FieldBindings *m_systemFields;
    FieldBindings *m_contactFields;

    // The standard, information group, system code and contact the controls show.
    int m_nStandard = 0;
    int m_nInfo = 0;
    int m_nSystem = 0;
    int m_nContact = 0;
    // What the Alias and Code edits held when they last got the focus or were loaded.
    QString m_prevAlias;
    QString m_prevCode;
};

// Registers the 5-tone page with the main frame.
void registerFiveTonePage();
