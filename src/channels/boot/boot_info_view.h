#pragma once

#include "shell/base_form_view.h"

#include <vector>

class QComboBox;

// The Boot page: the work mode and channels the radio powers on with. Built, but no menu or tree
// item offers it.
class CBootInfoView : public CBaseFormView
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 32792;

    explicit CBootInfoView(QWidget *parent = nullptr);

    void LoadFromImage() override;
    void SaveToImage() override;
    int helpContext() const override { return kHelpContext; }

    // A new choice in "A machine" or "B machine" (other than the one it had when it got the focus)
    // starts that side's boot channel over at "None".
    void OnAMachineChange(int index);
    void OnBMachineChange(int index);

    QComboBox *workModeList() const { return m_workMode; }
    QComboBox *mainMachineList() const { return m_mainMachine; }
    QComboBox *aMachineList() const { return m_aMachine; }
    QComboBox *bMachineList() const { return m_bMachine; }
    QComboBox *aBootList() const { return m_aBoot; }
    QComboBox *bBootList() const { return m_bBoot; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FillBootChannels(QComboBox *list);

    QComboBox *m_workMode;
    QComboBox *m_mainMachine;
    QComboBox *m_aMachine;
    QComboBox *m_bMachine;
    QComboBox *m_aBoot;
    QComboBox *m_bBoot;
    std::vector<int> m_choices;
    int m_aMachineOnFocus = -1;
    int m_bMachineOnFocus = -1;
};

void registerBootPage();
