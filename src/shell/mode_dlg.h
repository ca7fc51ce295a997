#pragma once

#include <QDialog>

class QComboBox;

// A choice between two modes ("Amateur"/"Profession", "Single"/"Dual") with OK and Cancel; OK runs
// the dialog's save.
class CModeDlg : public QDialog
{
    Q_OBJECT
public:
    int DoModal();
    void OnOK();

    QComboBox *list() const { return m_list; }

protected:
    CModeDlg(QWidget *parent, const QString &caption, const QString &label, const QStringList &entries);
    // Selects the current mode's entry (1: the second).
    virtual int currentEntry() const = 0;
    // Saves the chosen entry; false when the settings file could not be written.
    virtual bool save(int entry) = 0;

private:
    QComboBox *m_list;
};

// Profession mode (Ctrl+F11 in the main window).
class CProfessionModeDlg : public CModeDlg
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 0x10000 + 216;
    explicit CProfessionModeDlg(QWidget *parent = nullptr);

protected:
    int currentEntry() const override;
    bool save(int entry) override;
};

// Work mode (Ctrl+F12 in the main window).
class CWorkModeDlg : public CModeDlg
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 0x10000 + 210;
    explicit CWorkModeDlg(QWidget *parent = nullptr);

protected:
    int currentEntry() const override;
    bool save(int entry) override;
};
