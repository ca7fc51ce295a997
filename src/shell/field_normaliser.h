#pragma once

#include <QAbstractSpinBox>
#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;

// An edit with up and down arrows whose arrows do not step by themselves: each click (or Up/Down
// key) reports a delta, and the page answers with OnIntSpin/OnDecimalSpin or its own stepping.
// The edit keeps whatever is typed until the page's normaliser takes it on loss of focus.
class CSpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
public:
    explicit CSpinEdit(QWidget *parent = nullptr);

    // The range the spin routines wrap within, in the unit of the field (tenths for a decimal field).
    void setRange(int lower, int upper);
    int lower() const { return m_lower; }
    int upper() const { return m_upper; }
    // Delta of one click, and the delta once a button has been held for afterMs (0: never faster).
    void setSingleStep(int delta) { m_delta = delta; }
    void setAcceleration(int afterMs, int delta);
    // A further, faster stage: the delta once a button has been held for afterMs (later than the
    // stages before it).
    void addAcceleration(int afterMs, int delta);

    QLineEdit *edit() const { return lineEdit(); }
    void setMaxLength(int length);

    void stepBy(int steps) override;

signals:
    // The position is about to change by delta.
    void DeltaPos(int delta);

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    QValidator::State validate(QString &, int &) const override { return QValidator::Acceptable; }
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int m_lower = 0;
    int m_upper = 100;
    int m_delta = 1;
    struct Stage
    {
        int afterMs;
        int delta;
    };
    std::vector<Stage> m_accel;
    QElapsedTimer m_held;
};

// The field normalisers applied to controls: each reads the control's text and writes the
// normalised text back at once.
void SelectComboValue(QComboBox *combo, int value, bool byText);
void CheckIntEdit(QLineEdit *edit, int minimum, int maximum, int defaultValue, int step,
                  bool special = false, int specialValue = 0, const QString &specialText = QStringLiteral("Off"));
void CheckDecimalEdit(QLineEdit *edit, int minimum, int maximum, int defaultValue, int step,
                      bool zeroTextFlag = false, const QString &zeroText = QStringLiteral("Off"));
void OnIntSpin(CSpinEdit *spin, int delta,
               bool special = false, int specialValue = 0, const QString &specialText = QStringLiteral("Off"));
void OnDecimalSpin(CSpinEdit *spin, int delta, bool lowTextFlag = false, const QString &lowText = QStringLiteral("Off"));

// Runs check whenever control (or the spin it belongs to) loses the focus; opening a list's
// drop-down or an edit's context menu is no loss of focus.
void onFocusLoss(QWidget *control, std::function<void()> check);
// For the destructor of a window whose fields commit on loss of focus: the field being edited
// loses the focus now, while everything its commit uses is still there, not while the window is
// taken down.
void dropFocusBeforeTeardown(QWidget *window);

// The usual wiring of a numeric field: CheckIntEdit/CheckDecimalEdit on loss of focus, and for a
// spin OnIntSpin/OnDecimalSpin on every click.
void bindIntEdit(QLineEdit *edit, int minimum, int maximum, int defaultValue, int step,
                 bool special = false, int specialValue = 0, const QString &specialText = QStringLiteral("Off"));
void bindDecimalEdit(QLineEdit *edit, int minimum, int maximum, int defaultValue, int step,
                     bool zeroTextFlag = false, const QString &zeroText = QStringLiteral("Off"));
void bindIntSpin(CSpinEdit *spin, bool special = false, int specialValue = 0,
                 const QString &specialText = QStringLiteral("Off"));
void bindDecimalSpin(CSpinEdit *spin, bool lowTextFlag = false, const QString &lowText = QStringLiteral("Off"));
