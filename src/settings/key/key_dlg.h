#pragma once

#include "settings/key/key_functions.h"
#include "shell/base_form_view.h"

#include <QPixmap>

#include <array>

class CSpinEdit;
class QComboBox;
class QLabel;

// Key tab of the Basic page: the functions of the side keys' short and long presses and the
// long-press time, with a picture of the radio that shows the key being set.
class CKeyDlg : public CBasePageDlg
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 146;
    static constexpr int kPresses = 8;

    explicit CKeyDlg(QWidget *parent = nullptr);

    void LoadFromImage() override;
    void SaveToImage() override;
    int helpContext() const override { return kHelpContext; }

    // The partner of press index after the user chose a function for it.
    void PairMonitor(int index);

    // The presses in the order of keyPresses().
    QComboBox *keyCombo(int index) const { return m_keys[std::size_t(index)]; }
    QLabel *keyLabel(int index) const { return m_labels[std::size_t(index)]; }
    CSpinEdit *longPressSpin() const { return m_longPress; }
    QLabel *picture() const { return m_picture; }
    KeyPicture shownPicture() const { return m_shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPicture(KeyPicture picture);
    // Selects name's entry exactly, or nothing when the list does not offer it.
    static void selectName(QComboBox *combo, const QString &name);
    static QString nameOf(const QComboBox *combo);

    std::array<QComboBox *, kPresses> m_keys{};
    std::array<QLabel *, kPresses> m_labels{};
    CSpinEdit *m_longPress;
    QLabel *m_picture;
    std::array<QPixmap, kKeyPictureCount> m_pictures;
    KeyPicture m_shown = KeyPicture::Front;
};
