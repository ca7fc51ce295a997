/*
 * Declares the Encrypt tab, whose page hooks load and save through LoadKeys and SaveKeys. The
 * accessors expose its widgets and rows without giving other code a way to change them.
 */
#pragma once

#include "signalling/dpmr/dpmr_grid_page_dlg.h"
#include "signalling/dpmr/encrypt/encrypt_keys.h"

class QCheckBox;

// The Encrypt tab of the dPMR page: the encryption switch and up to 16 keys.
class CEncryptDlg : public CDpmrGridPage
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 177;
    // Column 0 shows the entry number and column 1 the key text.
    static constexpr int kKeyColumn = 1;

    explicit CEncryptDlg(QWidget *parent = nullptr);
    ~CEncryptDlg() override { releaseGrid(); }

    void LoadFromImage() override { LoadKeys(); }
    void SaveToImage() override { SaveKeys(); }
    int helpContext() const override { return kHelpContext; }

    void LoadKeys();
    void SaveKeys();

    void OnAdd();
    void OnInsert();
    void OnDelete();
    void OnEncrypt();

    QCheckBox *encryptBox() const { return m_encrypt; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *insertButton() const { return m_insert; }
    QPushButton *deleteButton() const { return m_delete; }
    // An edit reaches these rows only after OnEndEdit accepts it.
    const std::vector<KeyRow> &rows() const { return m_rows; }

private:
    void showKeys();
    void insertKey(int at);
    void UpdateButtons();
    int OnEndEdit(int row, int col);

    QCheckBox *m_encrypt;
    QPushButton *m_add;
    QPushButton *m_insert;
    QPushButton *m_delete;
    std::vector<KeyRow> m_rows;
    // The key mask of the last load or store; storeKeys needs it to tell which slots held a key
    // then.
    uint16_t m_slotsInUse = 0;
};
