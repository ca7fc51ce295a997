#pragma once

#include "channels/vfo/vfo_form.h"
#include "shell/base_form_view.h"

class CChannelFields;
class QComboBox;
class QLineEdit;
class QTabBar;

// The VFO page: VFO A and VFO B on tabs "A" and "B" (in single work mode the one tab of the main
// VFO), each with the channel fields of the channel edit dialog and the offset, its direction, the
// step and the VFO scan range. The transmit frequency follows the receive frequency and the offset.
class CVfoView : public CBaseFormView
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 32788;

    explicit CVfoView(QWidget *parent = nullptr);
    ~CVfoView() override;

    void OnInitialUpdate() override;
    void LoadFromImage() override;
    void SaveToImage() override;
    int helpContext() const override { return kHelpContext; }

    void OnRxFreqKillFocus();
    void OnOffsetKillFocus();
    void OnDirectionChange();

    QTabBar *tabs() const { return m_tabs; }
    CChannelFields *fields() const { return m_fields; }
    QComboBox *stepList() const { return m_step; }
    QComboBox *scanRangeList() const { return m_scanRange; }
    QComboBox *directionList() const { return m_direction; }
    QLineEdit *offsetEdit() const { return m_offset; }
    // The VFO record the controls belong to (0 = A, 1 = B).
    int currentRecord() const { return m_record; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void SetupVfoTabs();
    void LoadVfoRecord();
    void OnTabSelChange(int index);
    // The edit that has the focus, committed as leaving it would.
    void commitFocusedField();
    VfoForm readForm();
    void showForm(const VfoForm &f);
    void applyForm(const std::function<void(VfoForm &)> &change);

    QTabBar *m_tabs;
    CChannelFields *m_fields;
    QComboBox *m_step;
    QComboBox *m_scanRange;
    QComboBox *m_direction;
    QLineEdit *m_offset;
    VfoForm m_form;
    int m_record = 0;
    bool m_busy = false;
};

// Registers the VFO page with the main frame.
void registerVfoPage();
