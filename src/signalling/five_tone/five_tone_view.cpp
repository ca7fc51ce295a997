/*
 * Builds and runs the 5-tone page, moving its values between the controls and the radio image and
 * parameter block. Four lists (standard, information group, system code, contact) choose which
 * record the shared controls show. m_nStandard, m_nInfo, m_nSystem and m_nContact always name the
 * record on screen, so choosing another entry stores the shown record under the old number before
 * loading the new one. LoadFromImage fills every section from the blocks, and SaveToImage first
 * settles pending edits and then writes every section back. The fiveTone functions supply the
 * shared rules: distinct Group, Repeat and Delimiter letters, the code key filter, and the alias
 * and code fallbacks.
 */
#include "signalling/five_tone/five_tone_view.h"

#include "image/image.h"
#include "image/normalise.h"
#include "shell/field_normaliser.h"
#include "shell/page_kinds.h"
#include "signalling/five_tone/five_tone_layout.h"
#include "signalling/five_tone/five_tone_standards.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <utility>

using namespace fiveTone;
namespace param = fiveToneParam;

namespace {

// The upper end of Width for both its range and its arrows. The lower end depends on the standard
// and comes from FiveToneMinWidth.
constexpr int kMaxWidth = 255;


// The entries are "1".."count" and the first one is selected. A list index is therefore the
// zero-based record number that the Load and Store methods pass to their bindings.
QComboBox *numberList(QWidget *parent, int count)
{
    auto *list = new QComboBox(parent);
    for (int i = 1; i <= count; ++i)
        list->addItem(QString::number(i));
    list->setCurrentIndex(0);
    return list;
}

// The standard's tone of digit k.
FieldSpec toneOf(int s, int k) { return param::tone.moved(kStandardStride * s).record(k); }

} // namespace

// The three bindings must exist before InitControls, because it binds the record controls into
// them. Each is parented to the view.
CT5View::CT5View(QWidget *parent)
    : CBaseFormView(parent)
    , m_infoFields(new FieldBindings(this))
    , m_systemFields(new FieldBindings(this))
    , m_contactFields(new FieldBindings(this))
{
    InitControls();
}

void CT5View::InitControls()
{
    // ---- Standard
    auto *standardBox = new QGroupBox(tr("Standard"), this);
    auto *standardForm = new QGridLayout(standardBox);
    m_standard = new QComboBox(standardBox);
    for (const char *name : FiveToneStandardNames)
        m_standard->addItem(QCoreApplication::translate("Field", name));
    // There is no same-entry guard here, so picking the shown standard again stores it and reloads
    // it. Storing happens under the old m_nStandard before it changes. Example: going from 6 to 15
    // writes record 6's header, then reads record 15's header and tones and enables the tone
    // edits.
    connect(m_standard, &QComboBox::activated, this, [this](int s) {
        StoreStandard();
        m_nStandard = s;
        LoadStandard();
    });
    m_width = new CSpinEdit(standardBox);
    m_width->setMinimumWidth(m_width->fontMetrics().horizontalAdvance(QStringLiteral("2550")) + 40);
    setInputRule(m_width->edit(), inputRuleFor(param::width));
    // When the field loses focus, its text is rewritten in the width field's normal form.
    onFocusLoss(m_width->edit(), [this] { m_width->edit()->setText(normaliseFieldText(param::width, m_width->edit()->text())); });
    // The arrows go down to the standard's own shortest tone, leaving the field only to 20.
    connect(m_width, &CSpinEdit::DeltaPos, this, [this](int delta) {
        // The arrows are clamped to the shown standard's minimum and kMaxWidth. Example: with
        // standard 6 (minimum 100), the down arrow stops at 100, although typing may still go
        // lower.
        m_width->edit()->setText(spinIntText(m_width->edit()->text(), FiveToneMinWidth[std::size_t(m_nStandard)], kMaxWidth, delta));
    });
    m_group = new QComboBox(standardBox);
    m_group->addItems(fieldEntryTexts(param::group));
    m_repeat = new QComboBox(standardBox);
    m_repeat->addItems(fieldEntryTexts(param::repeat));
    m_delimiter = new QComboBox(standardBox);
    m_delimiter->addItems(fieldEntryTexts(param::delimiter));
    // Each list passes itself first, so the letter just picked stays and the other two lists give
    // way.
    connect(m_group, &QComboBox::activated, this, [this] { KeepDigitsDistinct(m_group, m_repeat, m_delimiter); });
    connect(m_repeat, &QComboBox::activated, this, [this] { KeepDigitsDistinct(m_repeat, m_group, m_delimiter); });
    connect(m_delimiter, &QComboBox::activated, this, [this] { KeepDigitsDistinct(m_delimiter, m_group, m_repeat); });
    auto *standardRow = new QHBoxLayout;
    standardRow->addWidget(new QLabel(tr("Standard"), standardBox));
    standardRow->addWidget(m_standard, 1);
    standardRow->addWidget(new QLabel(tr("Width"), standardBox));
    standardRow->addWidget(m_width);
    auto *digitRow = new QHBoxLayout;
    for (auto [label, list] : {std::pair{tr("Group"), m_group}, {tr("Repeat"), m_repeat}, {tr("Delimiter"), m_delimiter}}) {
        digitRow->addWidget(new QLabel(label, standardBox));
        digitRow->addWidget(list, 1);
    }
    auto *tones = new QGridLayout;
    // Digit k goes in grid row k / 4, with its label in column 2 * (k % 4) and its edit just right
    // of it. Example: k = 9 lands in row 2, with the label in column 2 and the edit in column 3.
    for (int k = 0; k < 16; ++k) {
        CSpinEdit *tone = m_tone[std::size_t(k)] = new CSpinEdit(standardBox);
        tone->setMinimumWidth(tone->fontMetrics().horizontalAdvance(QStringLiteral("3106.0")) + 40);
        setInputRule(tone->edit(), inputRuleFor(param::tone));
        // Like Width, each tone is normalised on focus loss and stepped by its arrows under the
        // tone field's own rules.
        onFocusLoss(tone->edit(), [tone] { tone->edit()->setText(normaliseFieldText(param::tone, tone->edit()->text())); });
        connect(tone, &CSpinEdit::DeltaPos, this,
                [tone](int delta) { tone->edit()->setText(spinFieldText(param::tone, tone->edit()->text(), delta)); });
        tones->addWidget(new QLabel(QString(QChar(u"0123456789ABCDEF"[k])), standardBox), k / 4, 2 * (k % 4), Qt::AlignRight);
        tones->addWidget(tone, k / 4, 2 * (k % 4) + 1);
    }
    standardForm->addLayout(standardRow, 0, 0);
    standardForm->addLayout(digitRow, 1, 0);
    standardForm->addLayout(tones, 2, 0);

    // ---- Timing
    auto *timingBox = new QGroupBox(tr("Time"), this);
    auto *timingForm = new QFormLayout(timingBox);
    // timings and timingLabels are both indexed by i, so their orders must match.
    const FieldSpec *timings[] = {&preCarrierTime, &firstExpand, &endExitDelay, &replyDelay};
    const QString timingLabels[] = {tr("Pre-carreier time(ms)"), tr("First expand(ms)"), tr("End exit delay(ms)"),
                                    tr("Reply delay(ms)")};
    for (int i = 0; i < 4; ++i) {
        // These are bound to the page's own bindings, which loadBoundFields and storeBoundFields
        // read and write.
        CSpinEdit *spin = m_timing[std::size_t(i)] = bind(new CSpinEdit(timingBox), *timings[i]);
        // One millisecond a click; held down, 10 after a second and 50 after five.
        spin->setSingleStep(1);
        spin->setAcceleration(1000, 10);
        spin->addAcceleration(5000, 50);
        timingForm->addRow(timingLabels[i], spin);
    }
    m_sideTone = bind(new QCheckBox(tr("Side tone"), timingBox), sideTone);
    timingForm->addRow(m_sideTone);
    // Part of the page, never shown; it keeps its bit.
    m_beep = bind(new QCheckBox(tr("Beep"), timingBox), beep);
    // The checkbox stays bound even while hidden, so its bit is loaded and stored unchanged.
    m_beep->hide();

    // ---- Own ID
    auto *selfBox = new QGroupBox(tr("Self"), this);
    auto *selfForm = new QFormLayout(selfBox);
    m_selfId = bind(new QLineEdit(selfBox), selfId);
    // Only decimal digits may be typed, up to the field's size in characters.
    setInputRule(m_selfId, inputRule(QStringLiteral("0123456789"), selfId.at.size));
    selfForm->addRow(tr("Self ID"), m_selfId);
    selfForm->addRow(tr("Decode response"), m_decodeResponse = bind(new QComboBox(selfBox), decodeResponse));
    selfForm->addRow(tr("Auto reset time(s)"), m_autoReset = bind(new CSpinEdit(selfBox), autoResetTime));

    // The contact codes and information IDs take only digits the standard shown can send, and
    // never its Repeat digit.
    const InputRule codeRule =
        inputRule(QStringLiteral("0123456789ABCDEF"), contactCode.at.size, true, [this](QChar c) { return codeKeyRefused(c); });

    // ---- Information groups
    auto *infoBox = new QGroupBox(tr("Info"), this);
    auto *infoForm = new QFormLayout(infoBox);
    m_infoGroup = numberList(infoBox, kInfoCount);
    connect(m_infoGroup, &QComboBox::activated, this, [this](int g) {
        // Re-choosing the shown group does nothing. Otherwise the old group is stored, and
        // LoadInfoGroup takes the new number from the list.
        if (g == m_nInfo)
            return;
        StoreInfoGroup();
        LoadInfoGroup();
    });
    infoForm->addRow(tr("Info group"), m_infoGroup);
    infoForm->addRow(tr("Function"), m_infoFields->bind(new QComboBox(infoBox), infoFunction));
    infoForm->addRow(tr("Decode response"), m_infoFields->bind(new QComboBox(infoBox), infoDecodeResponse));
    m_infoId = m_infoFields->bind(new QLineEdit(infoBox), infoId);
    setInputRule(m_infoId, codeRule);
    infoForm->addRow(tr("Info ID"), m_infoId);

    // ---- System codes
    auto *systemBox = new QGroupBox(tr("System code"), this);
    auto *systemForm = new QFormLayout(systemBox);
    m_systemGroup = numberList(systemBox, kSystemCodeCount);
    connect(m_systemGroup, &QComboBox::activated, this, [this](int g) {
        if (g == m_nSystem)
            return;
        StoreSystemCode();
        LoadSystemCode();
    });
    systemForm->addRow(tr("Group"), m_systemGroup);
    for (int d = 0; d < kSystemDecodeCount; ++d)
        systemForm->addRow(tr("Decode %1").arg(d + 1), m_systemFields->bind(new QComboBox(systemBox), systemDecode[std::size_t(d)]));
    systemForm->addRow(tr("Begin ID"), m_systemFields->bind(new QLineEdit(systemBox), beginId));
    systemForm->addRow(tr("End ID"), m_systemFields->bind(new QLineEdit(systemBox), endId));

    // ---- Contacts
    auto *contactBox = new QGroupBox(tr("Contact"), this);
    auto *contactForm = new QFormLayout(contactBox);
    m_contact = numberList(contactBox, kContactCount);
    connect(m_contact, &QComboBox::activated, this, [this](int n) {
        if (n == m_nContact)
            return;
        StoreFiveToneContact();
        LoadFiveToneContact();
    });
    contactForm->addRow(tr("Group"), m_contact);
    contactForm->addRow(tr("Alias"), m_alias = m_contactFields->bind(new QLineEdit(contactBox), contactAlias));
    contactForm->addRow(tr("ID type"), m_idType = m_contactFields->bind(new QComboBox(contactBox), contactIdType));
    m_code = m_contactFields->bind(new QLineEdit(contactBox), contactCode);
    setInputRule(m_code, codeRule);
    contactForm->addRow(tr("Code"), m_code);
    contactForm->addRow(tr("Message"), m_message = m_contactFields->bind(new QLineEdit(contactBox), contactMessage));
    // A change of ID type enables or disables the Message edit.
    connect(m_idType, &QComboBox::activated, this, &CT5View::EnableMessageEdit);
    // eventFilter watches these two edits to remember their text on focus-in and to check it on
    // focus-out.
    m_alias->installEventFilter(this);
    m_code->installEventFilter(this);

    auto *lower = new QHBoxLayout;
    lower->addWidget(infoBox);
    lower->addWidget(systemBox);
    auto *left = new QVBoxLayout;
    left->addWidget(standardBox);
    left->addLayout(lower);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(timingBox);
    right->addWidget(selfBox);
    right->addWidget(contactBox);
    right->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);
}

bool CT5View::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_alias || watched == m_code) {
        const bool isAlias = watched == m_alias;
        // The text at focus-in becomes the fallback that the check restores if the edit is left
        // empty.
        if (event->type() == QEvent::FocusIn) {
            (isAlias ? m_prevAlias : m_prevCode) = static_cast<QLineEdit *>(watched)->text();
        } else if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
            if (isAlias)
                CheckContactAlias();
            else
                CheckContactCode();
        }
    }
    // The events are only observed here and are always passed on.
    return CBaseFormView::eventFilter(watched, event);
}

bool CT5View::codeKeyRefused(QChar c) const
{
    std::array<bool, 16> toned{};
    for (int k = 0; k < 16; ++k)
        toned[std::size_t(k)] = !m_tone[std::size_t(k)]->edit()->text().isEmpty();
    const int repeat = m_repeat->currentIndex();
    // Repeat's list position is turned into its digit code. With no selection, -1 means no digit
    // is refused for being Repeat.
    return codeDigitRefused(c, toned, repeat < 0 ? -1 : param::repeat.entryCode(repeat));
}

// ---- Load and store --------------------------------------------------------------------------

void CT5View::LoadFromImage()
{
    // This loads the standard index, then its header and tones into the controls.
    LoadActiveStandard();
    loadBoundFields();   // timing and own ID
    LoadInfoGroup();
    LoadSystemCode();
    // This loads the contact selected in the list and applies the alias fallback.
    LoadFiveToneContact();
}

void CT5View::SaveToImage()
{
    // What the user changed is brought onto its field first, as leaving it would. The own ID takes
    // only digits as typed, but every character it shows is stored, so the letters of an ID from
    // the image (the radio sends them) stay when a digit is added.
    bindings().normaliseEdited();
    // A focused Code edit has not yet had its focus-out check. Running it here restores an emptied
    // code before it is stored.
    if (m_code->hasFocus())
        CheckContactCode();
    // This writes the shown standard's record and then copies it into the radio's slot.
    StoreActiveStandard();
    StoreInfoGroup();
    storeBoundFields();  // own ID and timing
    StoreSystemCode();
    StoreFiveToneContact();
}

void CT5View::LoadActiveStandard()
{
    // The returned index is the radio copy's standard, read back into its record.
    m_nStandard = loadActiveStandard(RadioImage, ParamBlock);
    m_standard->setCurrentIndex(m_nStandard);
    LoadStandard();
}

void CT5View::StoreActiveStandard()
{
    StoreStandard();
    // StoreStandard has just made the list's index non-negative, so the copy gets a valid standard
    // number.
    storeActiveStandard(RadioImage, ParamBlock, m_standard->currentIndex());
}

void CT5View::LoadStandard()
{
    const int s = m_nStandard;
    const ConstImageBlocks blocks{RadioImage, ParamBlock};
    // The range is set before the text, so the spin box limits match this standard's minimum.
    m_width->setRange(FiveToneMinWidth[std::size_t(s)], kMaxWidth);
    m_width->edit()->setText(QString::number(readField(blocks, param::width.record(s))));
    // A digit that is no letter of the list leaves it without a selection.
    m_group->setCurrentIndex(fieldEntryIndex(param::group, readField(blocks, param::group.record(s))));
    m_repeat->setCurrentIndex(fieldEntryIndex(param::repeat, readField(blocks, param::repeat.record(s))));
    m_delimiter->setCurrentIndex(fieldEntryIndex(param::delimiter, readField(blocks, param::delimiter.record(s))));
    for (int k = 0; k < 16; ++k) {
        const uint16_t word = readField(blocks, toneOf(s, k));
        // A stored word outside the tone field's min..max is shown as an empty edit, which
        // codeKeyRefused then treats as an untoned digit.
        const bool inRange = word >= param::tone.min && word <= param::tone.max;
        m_tone[std::size_t(k)]->edit()->setText(inRange ? fieldNumberText(param::tone, word) : QString());
    }
    // Normalising after loading corrects any duplicate Group, Repeat and Delimiter letters the
    // record held.
    NormaliseStandard();
    // Only the user's standard has editable tones.
    EnableToneEdits();
}

void CT5View::StoreStandard()
{
    const int s = m_nStandard;
    const ImageBlocks blocks{RadioImage, ParamBlock};
    // Normalising first means every value read below is in normal form and the three letters are
    // distinct.
    NormaliseStandard();
    const QString widthText = m_width->edit()->text();
    // The width text is converted to its shown value and then to its stored value.
    writeField(blocks, param::width.record(s), fieldStoredValue(param::width, fieldShownValue(param::width, widthText)));
    // A list without a selection stores 0.
    const auto letter = [](const FieldSpec &f, const QComboBox *list) {
        // A list without a selection stores 0.
        return list->currentIndex() < 0 ? uint16_t(0) : f.entryCode(list->currentIndex());
    };
    writeField(blocks, param::repeat.record(s), letter(param::repeat, m_repeat));
    writeField(blocks, param::group.record(s), letter(param::group, m_group));
    writeField(blocks, param::delimiter.record(s), letter(param::delimiter, m_delimiter));
    // Only the user's standard has tones of its own; the others keep the stock ones.
    if (s == kUserStandard)
        for (int k = 0; k < 16; ++k)
            writeField(blocks, toneOf(s, k),
                       fieldStoredValue(param::tone, fieldShownValue(param::tone, m_tone[std::size_t(k)]->edit()->text())));
}

void CT5View::NormaliseStandard()
{
    // A list without a selection falls back to the first standard.
    if (m_standard->currentIndex() < 0)
        m_standard->setCurrentIndex(0);
    for (CSpinEdit *tone : m_tone)
        tone->edit()->setText(normaliseFieldText(param::tone, tone->edit()->text()));
    m_width->edit()->setText(normaliseFieldText(param::width, m_width->edit()->text()));
    // Group is passed first, so on a clash Group keeps its letter while Repeat, then Delimiter,
    // move.
    KeepDigitsDistinct(m_group, m_repeat, m_delimiter);
}

void CT5View::EnableToneEdits()
{
    for (CSpinEdit *tone : m_tone)
        tone->setEnabled(m_nStandard == kUserStandard);
}

void CT5View::KeepDigitsDistinct(QComboBox *first, QComboBox *second, QComboBox *third)
{
    // Positions in "ABCDEF"; the Delimiter list has "None" before its letters.
    const auto letterOf = [this](const QComboBox *list) {
        const int index = list->currentIndex();
        // Delimiter entry 0 is "None" and maps to -1, so entry 3 is letter 2. For Group and Repeat
        // the index is the letter itself.
        return list == m_delimiter ? (index > 0 ? index - 1 : -1) : index;
    };
    // This is the inverse of letterOf. Letter -1 selects "None" on Delimiter and clears the
    // selection on the other two lists.
    const auto setLetter = [this](QComboBox *list, int letter) { list->setCurrentIndex(list == m_delimiter ? letter + 1 : letter); };
    const DigitLetters before{letterOf(first), letterOf(second), letterOf(third)};
    const DigitLetters after = fiveTone::KeepDigitsDistinct(before);
    // Only the two other lists are touched, and only when their letter changed. The first list
    // keeps the user's choice.
    if (after.second != before.second)
        setLetter(second, after.second);
    if (after.third != before.third)
        setLetter(third, after.third);
}

void CT5View::LoadInfoGroup()
{
    // The number is taken from the list so that the next store writes to this same record.
    m_nInfo = m_infoGroup->currentIndex();
    m_infoFields->load({RadioImage, ParamBlock}, m_nInfo);
}

void CT5View::StoreInfoGroup() { m_infoFields->store({RadioImage, ParamBlock}, m_nInfo); }

void CT5View::LoadSystemCode()
{
    m_nSystem = m_systemGroup->currentIndex();
    m_systemFields->load({RadioImage, ParamBlock}, m_nSystem);
}

void CT5View::StoreSystemCode() { m_systemFields->store({RadioImage, ParamBlock}, m_nSystem); }

void CT5View::LoadFiveToneContact()
{
    m_nContact = m_contact->currentIndex();
    m_contactFields->load({RadioImage, ParamBlock}, m_nContact);
    // The fallbacks are reset at each load, so an emptied alias or code returns to this contact's
    // text, not another contact's.
    m_prevAlias = m_alias->text();
    m_prevCode = m_code->text();
    // An alias loaded empty gets the default. Example: contact index 4 with an empty alias is
    // shown as "5T-05".
    CheckContactAlias();
    EnableMessageEdit();
}

void CT5View::StoreFiveToneContact()
{
    // The alias is checked before the store, so an empty alias is never written.
    CheckContactAlias();
    m_contactFields->store({RadioImage, ParamBlock}, m_nContact);
}

void CT5View::CheckContactAlias()
{
    const QString alias = checkContactAlias(m_alias->text(), m_prevAlias, m_nContact);
    // The text is set only when the check changed it.
    if (alias != m_alias->text())
        m_alias->setText(alias);
}

void CT5View::CheckContactCode()
{
    const QString code = checkContactCode(m_code->text(), m_prevCode, m_nContact);
    if (code != m_code->text())
        m_code->setText(code);
}

void CT5View::EnableMessageEdit()
{
    // The list position is turned into its ID type value. Only kIdTypeMessage enables the Message
    // edit.
    m_message->setEnabled(fieldEntryValue(contactIdType, m_idType->currentIndex()) == kIdTypeMessage);
}

void registerFiveTonePage()
{
    // Registers the view factory, the help page, the two regions the page uses, and the step run
    // after a parameter file is read.
    RegisterPage({PageKind::FiveTone,
                  [] { return new CT5View; },
                  {{CT5View::kHelpContext, "five_tone.html"}},
                  {&fiveToneRegion, &fiveToneStandardsRegion},
                  {},
                  // A parameter file's own tones never replace the stock tables.
                  WriteFiveToneStandards});
}
