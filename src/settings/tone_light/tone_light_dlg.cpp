/*
 * Builds the Tone Light tab: a form with two bound combos and the volume edit, then tone and light
 * groups of bound check boxes. Two hidden bound boxes carry their bits through load and save. The
 * volume is not bound. LoadFromImage sets its text straight from the stored number. SaveToImage
 * normalises that text only if the user typed in it, then stores whatever the edit shows.
 */
#include "settings/tone_light/tone_light_dlg.h"

#include "image/image.h"
#include "settings/tone_light/tone_light_layout.h"
#include "shell/field_normaliser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kSpinWidth = 90;

} // namespace

CToneLightDlg::CToneLightDlg(QWidget *parent) : CBasePageDlg(parent), m_volume(new CSpinEdit)
{
    using namespace toneLight;
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_volume->setMinimumWidth(kSpinWidth);
    form->addRow(tr("Voice broadcast"), bind(new QComboBox, voiceBroadcast));
    form->addRow(tr("Call tone mode"), bind(new QComboBox, callToneMode));
    form->addRow(tr("Volume"), m_volume);

    // Places the boxes two per row, item i at row i / 2 and column i % 2: the ten tones take five
    // rows and the five lights take three.
    auto boxes = [this](QGroupBox *group, std::initializer_list<std::pair<QString, const FieldSpec *>> items) {
        auto *grid = new QGridLayout(group);
        int i = 0;
        for (const auto &[label, field] : items) {
            grid->addWidget(bind(new QCheckBox(label), *field), i / 2, i % 2);
            ++i;
        }
    };
    auto *toneGroup = new QGroupBox(tr("Tone"));
    boxes(toneGroup, {{tr("Tone"), &tone},
                      {tr("Key"), &keyTone},
                      {tr("Signal side"), &signalSideTone},
                      {tr("Low voltage"), &lowVoltageTone},
                      {tr("Power-on"), &powerOnTone},
                      {tr("Talk end"), &talkEndTone},
                      {tr("Call end"), &callEndTone},
                      {tr("Group call"), &groupCallTone},
                      {tr("Private call"), &privateCallTone},
                      {tr("Message"), &messageTone}});
    auto *lightGroup = new QGroupBox(tr("Light"));
    boxes(lightGroup, {{tr("Light"), &light},
                       {tr("Low voltage"), &lowVoltageLight},
                       {tr("Scan"), &scanLight},
                       {tr("Rx"), &rxLight},
                       {tr("Tx"), &txLight}});

    // The radio keeps these two bits; the page carries them through without showing them.
    m_call = bind(new QCheckBox(tr("Call"), this), callTone);
    m_vibrate = bind(new QCheckBox(tr("Vibrate"), this), vibrate);
    // Parented to the page but never added to a layout.
    m_call->hide();
    m_vibrate->hide();

    // The volume is shown as stored, in range or not, and corrected only once the user edits it.
    setInputRule(m_volume->edit(), inputRuleFor(volume));
    // The spin takes the field's range and step: 1 to 32 in steps of 1.
    m_volume->setRange(volume.min, volume.max);
    m_volume->setSingleStep(volume.step);
    QLineEdit *edit = m_volume->edit();
    // Leaving the edit runs its text through the field's normaliser.
    onFocusLoss(edit, [edit] { edit->setText(normaliseFieldText(volume, edit->text())); });
    // An arrow step builds the new text from the current text and the delta.
    connect(m_volume, &CSpinEdit::DeltaPos, this, [edit](int delta) { edit->setText(spinFieldText(volume, edit->text(), delta)); });

    auto *groups = new QHBoxLayout;
    // The tone group gets three parts of the width and the light group two.
    groups->addWidget(toneGroup, 3);
    groups->addWidget(lightGroup, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(groups);
    layout->addStretch(1);
}

void CToneLightDlg::LoadFromImage()
{
    loadBoundFields();
    // Blocks the edit's signals while its text is set, so handlers connected to it do not run for
    // the load.
    const QSignalBlocker blocker(m_volume->edit());
    m_volume->edit()->setText(fieldNumberText(toneLight::volume, readField(RadioImage, toneLight::volume)));
}

void CToneLightDlg::SaveToImage()
{
    storeBoundFields();
    // A value being typed is committed as leaving the field would; an untouched one is kept.
    QLineEdit *edit = m_volume->edit();
    if (edit->isModified())
        edit->setText(normaliseFieldText(toneLight::volume, edit->text()));
    // The text, either normalised or as loaded, is read as its shown value and converted to the
    // stored one.
    writeField(RadioImage, toneLight::volume,
               fieldStoredValue(toneLight::volume, fieldShownValue(toneLight::volume, edit->text())));
}
