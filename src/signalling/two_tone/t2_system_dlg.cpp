/*
 * Edits the settings of one two-tone system at a time, chosen on a tab bar with one tab per
 * system. Most controls are bound to field specs with bind(), and bindings() loads or stores them
 * all for the system index m_nSystem. A tab change stores the system being left before loading the
 * one chosen. The four decode format lists are kept by hand: their names are read and written
 * through FormatNameFromCode and FormatCodeFromName. RefreshFormatLists rebuilds each list from
 * formatListEntries, given the names all four lists have chosen.
 */
#include "signalling/two_tone/t2_system_dlg.h"

#include "image/image.h"
#include "shell/field_normaliser.h"
#include "signalling/two_tone/two_tone_calls.h"
#include "signalling/two_tone/two_tone_layout.h"
#include "variants/variant.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

using namespace twoTone;

CT2SystemDlg::CT2SystemDlg(QWidget *parent) : CBasePageDlg(parent), m_systems(new QTabBar(this))
{
    for (int s = 0; s < kSystemCount; ++s)
        m_systems->addTab(QString::number(s + 1));
    m_systems->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 50px; }"));
    m_systems->setExpanding(false);
    connect(m_systems, &QTabBar::currentChanged, this, &CT2SystemDlg::OnSystemChanged);

    auto *fields = new QGridLayout;
    // Each pair of layout columns holds one label and its control: field column 0 uses layout
    // columns 0 and 1, and field column 1 uses 2 and 3.
    const auto addField = [&](int row, int col, const QString &label, QWidget *control) {
        fields->addWidget(new QLabel(label, this), row, 2 * col);
        fields->addWidget(control, row, 2 * col + 1);
        control->setMaximumWidth(control == m_alias ? 180 : 100);
    };
    // Column 4 takes the spare width, so the fields stay packed to the left.
    fields->setColumnStretch(4, 1);
    const FieldSpec *tones[] = {&toneA, &toneB, &toneC, &toneD};
    const QString toneLabels[] = {tr("A tone"), tr("B tone"), tr("C tone"), tr("D tone")};
    for (int t = 0; t < 4; ++t)
        addField(t, 0, toneLabels[t], m_tone[std::size_t(t)] = bind(new CSpinEdit(this), *tones[t]));
    // The duration ranges come from the build's variant rules, not from fixed specs.
    const TwoToneRules &rules = variant().twoToneRules();
    addField(0, 1, tr("Frist tone duration"), m_firstDuration = bind(new CSpinEdit(this), rules.firstToneDuration));
    addField(1, 1, tr("Second tone duration"), m_secondDuration = bind(new CSpinEdit(this), rules.secondToneDuration));
    addField(2, 1, tr("Long duration"), bind(new CSpinEdit(this), longDuration));
    addField(3, 1, tr("Interval"), bind(new CSpinEdit(this), interval));
    addField(4, 0, tr("Pre-carrier time"), bind(new CSpinEdit(this), preCarrierTime));
    addField(4, 1, tr("Polite reply time"), m_politeReply = bind(new CSpinEdit(this), politeReplyTime));
    // Any character may be typed; what is no number reads as 0, "None".
    setInputRule(m_politeReply->edit(), inputRule({}, 3));

    // Leaving the field keeps the build's range (0..10 here), while its arrows go round 0..255 and
    // show "Off" at 0.
    m_autoReset = new CSpinEdit(this);
    bind(m_autoReset->edit(), rules.autoResetTime);
    setInputRule(m_autoReset->edit(), inputRule(QStringLiteral("0123456789"), 3));
    m_autoReset->setRange(twoTone::autoResetSpin.min, twoTone::autoResetSpin.max);
    // The arrows rewrite the text through spinFieldText from the current text and the step, not
    // from a stored value.
    connect(m_autoReset, &CSpinEdit::DeltaPos, this, [this](int delta) {
        m_autoReset->edit()->setText(spinFieldText(twoTone::autoResetSpin, m_autoReset->edit()->text(), delta));
    });
    addField(5, 0, tr("Auto reset time"), m_autoReset);
    m_alias = bind(new QLineEdit(this), twoToneParam::systemName);
    addField(5, 1, tr("Alias"), m_alias);
    m_idleReply = bind(new QCheckBox(tr("Idle reply"), this), idleReply);
    // The check box sits in the control column under the left fields, without a label of its own.
    fields->addWidget(m_idleReply, 6, 1);

    auto *decodes = new QGroupBox(tr("Decode"), this);
    auto *decodeGrid = new QGridLayout(decodes);
    decodeGrid->setColumnStretch(3, 1);
    decodeGrid->addWidget(new QLabel(tr("Format"), decodes), 0, 1);
    decodeGrid->addWidget(new QLabel(tr("Response"), decodes), 0, 2);
    const QString decodeLabels[] = {tr("Decode 1"), tr("Decode 2"), tr("Decode 3"), tr("Deocde 4")};
    // Row 0 holds the column headings, so decode d goes in row d + 1.
    for (int d = 0; d < kDecodeCount; ++d) {
        decodeGrid->addWidget(new QLabel(decodeLabels[d], decodes), d + 1, 0);
        auto *format = m_format[std::size_t(d)] = new QComboBox(decodes);
        format->setMinimumWidth(110);
        // Each list starts full; narrowing is left to RefreshFormatLists.
        format->addItems(formatListEntries(d, {}));
        // activated fires only on a user's choice, so the programmatic changes made in
        // RefreshFormatLists do not run it again.
        connect(format, &QComboBox::activated, this, &CT2SystemDlg::RefreshFormatLists);
        decodeGrid->addWidget(format, d + 1, 1);
        QComboBox *response = m_response[std::size_t(d)] = bind(new QComboBox(decodes), decodeResponse[std::size_t(d)]);
        response->setMinimumWidth(160);
        decodeGrid->addWidget(response, d + 1, 2);
    }

    auto *body = new QWidget(this);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->addLayout(fields);
    bodyLayout->addWidget(decodes);
    bodyLayout->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_systems);
    layout->addWidget(body, 1);
}

void CT2SystemDlg::OnSystemChanged(int index)
{
    // The system left keeps what its controls show, before the one chosen is shown.
    SaveToImage();
    // The index is set between the two calls: SaveToImage still writes to the old index and
    // LoadFromImage reads the new one.
    m_nSystem = index;
    LoadFromImage();
}

// Example: a stored code whose name is not in a list leaves that list at -1 after loading, and
// here it becomes entry 0, so the store writes that entry's code.
void CT2SystemDlg::SelectSystemDefaults()
{
    // Responses and numbers come loaded and stored by their fields (the default where nothing
    // matched, every number brought onto its field); the formats are the page's own lists.
    for (QComboBox *format : m_format)
        if (format->currentIndex() < 0 && format->count() > 0)
            format->setCurrentIndex(0);
}

void CT2SystemDlg::RefreshFormatLists()
{
    // The choices are read before any list is cleared, since clearing drops them.
    std::array<QString, 4> chosen;
    for (int d = 0; d < kDecodeCount; ++d)
        chosen[std::size_t(d)] = m_format[std::size_t(d)]->currentIndex() < 0 ? QString() : m_format[std::size_t(d)]->currentText();
    for (int d = 0; d < kDecodeCount; ++d) {
        QComboBox *format = m_format[std::size_t(d)];
        // Blocked so that clearing and refilling emit no signals while the lists are half rebuilt.
        const QSignalBlocker blocker(format);
        format->clear();
        format->addItems(formatListEntries(d, chosen));
        // A name the new list lacks, or no name chosen, leaves the list with no selection.
        format->setCurrentIndex(chosen[std::size_t(d)].isEmpty() ? -1 : format->findText(chosen[std::size_t(d)], Qt::MatchExactly));
    }
}

void CT2SystemDlg::LoadFromImage()
{
    const int s = m_nSystem;
    // The bound controls load first; the format lists are not bound and follow.
    bindings().load({RadioImage, ParamBlock}, s);
    // The stored names are looked up in the full lists, which the last system may have narrowed;
    // only then are the lists narrowed for this one.
    for (int d = 0; d < kDecodeCount; ++d) {
        QComboBox *format = m_format[std::size_t(d)];
        const QSignalBlocker blocker(format);
        format->clear();
        format->addItems(formatListEntries(d, {}));
        // The stored byte is turned into a name; a code whose name is not in the list gives -1.
        const QString name = FormatNameFromCode(uint8_t(readField(RadioImage, decodeFormat[std::size_t(d)].record(s))));
        format->setCurrentIndex(format->findText(name, Qt::MatchExactly));
    }
    SelectSystemDefaults();
    // Narrowing comes last, once every list holds its loaded choice to keep.
    RefreshFormatLists();
}

void CT2SystemDlg::SaveToImage()
{
    const int s = m_nSystem;
    // Defaults come first, so no format list with entries is stored without a selection.
    SelectSystemDefaults();
    bindings().store({RadioImage, ParamBlock}, s);
    for (int d = 0; d < kDecodeCount; ++d)
        writeField(RadioImage, decodeFormat[std::size_t(d)].record(s), FormatCodeFromName(m_format[std::size_t(d)]->currentText()));
}
