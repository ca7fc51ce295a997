/*
 * Builds the Key tab: a long-press time spin and one function list per key press in a grid, beside
 * a picture of the radio. The lists hold function names rather than codes. Loading turns each
 * stored code into a name and selects it, and saving turns the selected name back into a code,
 * with the field's default as the fallback in both directions. Focus on a list switches the
 * picture to that list's key. Choosing a function keeps Monitor on both presses of a key or on
 * neither.
 */
#include "settings/key/key_dlg.h"

#include "app/app_globals.h"
#include "image/image.h"
#include "settings/key/key_layout.h"
#include "settings/key/key_pictures_ui.h"
#include "shell/field_normaliser.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

constexpr int kSpinWidth = 90;

} // namespace

CKeyDlg::CKeyDlg(QWidget *parent) : CBasePageDlg(parent), m_longPress(new CSpinEdit), m_picture(new QLabel)
{
    // Read once here, so the offered functions and the visible rows are fixed for the life of the
    // page.
    const int company = g_nCompanyIndex;
    const QStringList choices = keyFunctionChoices(company);
    const bool panelRows = keyPanelRowsOffered(company);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Long key(s)")), 0, 0);
    // Bound like any field, but LoadFromImage sets its text again after its own range check.
    grid->addWidget(bind(m_longPress, key::longPressTime), 0, 1, Qt::AlignLeft);
    m_longPress->setMinimumWidth(kSpinWidth);
    const auto presses = keyPresses();
    for (int i = 0; i < kPresses; ++i) {
        const KeyPress &press = presses[std::size_t(i)];
        auto *combo = new QComboBox;
        // Each entry carries the function's own name; the list shows its translation.
        for (const QString &name : choices)
            combo->addItem(QCoreApplication::translate("Field", name.toUtf8().constData()), name);
        // The filter lets focus on this list switch the picture.
        combo->installEventFilter(this);
        // i is captured by value, so each list reports its own press index.
        connect(combo, &QComboBox::activated, this, [this, i] { PairMonitor(i); });
        m_keys[std::size_t(i)] = combo;
        m_labels[std::size_t(i)] = new QLabel(QCoreApplication::translate("Field", press.field->label));
        m_labels[std::size_t(i)]->setBuddy(combo);
        grid->addWidget(m_labels[std::size_t(i)], i + 1, 0);
        grid->addWidget(combo, i + 1, 1);
        // The rows of the keys a radio lacks are loaded and stored all the same.
        combo->setVisible(panelRows || !press.panelKey);
        m_labels[std::size_t(i)]->setVisible(panelRows || !press.panelKey);
    }
    grid->setRowStretch(kPresses + 1, 1);
    grid->setColumnStretch(1, 1);

    // One pixmap per KeyPicture value is loaded once here, so a later switch only calls setPixmap.
    for (int p = 0; p < kKeyPictureCount; ++p)
        m_pictures[std::size_t(p)] = loadKeyPicture(KeyPicture(p), g_strImageDir);
    m_picture->setFixedSize(kKeyPictureWidth, kKeyPictureHeight);
    m_picture->setAlignment(Qt::AlignCenter);
    showPicture(KeyPicture::Front);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addSpacing(24);
    layout->addWidget(m_picture, 0, Qt::AlignTop);
}

void CKeyDlg::showPicture(KeyPicture picture)
{
    m_shown = picture;
    m_picture->setPixmap(m_pictures[std::size_t(picture)]);
}

bool CKeyDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Only FocusIn on one of the lists changes the picture, and every event still goes on to the
    // base filter.
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < kPresses; ++i)
            if (watched == m_keys[std::size_t(i)])
                showPicture(keyPresses()[std::size_t(i)].picture);
    }
    return CBasePageDlg::eventFilter(watched, event);
}

void CKeyDlg::selectName(QComboBox *combo, const QString &name)
{
    // A function the list does not offer leaves it empty, never with the previous file's choice.
    combo->setCurrentIndex(-1);
    // The item data holds the untranslated name, so the match does not depend on the UI language.
    combo->setCurrentIndex(combo->findData(name));
}

// Returns the item data rather than the shown text, so a translation never reaches the image.
QString CKeyDlg::nameOf(const QComboBox *combo) { return combo->currentData().toString(); }

void CKeyDlg::PairMonitor(int index)
{
    QComboBox *partner = m_keys[std::size_t(pairedPress(index))];
    const QString name = ::PairMonitor(nameOf(m_keys[std::size_t(index)]), nameOf(partner));
    // Only a real change is written, with the partner's signals blocked while it is set.
    if (name != nameOf(partner)) {
        const QSignalBlocker blocker(partner);
        selectName(partner, name);
    }
}

// Loads the bound fields, then the long-press text after its range check, then each list by name.
// Finally each short press, at an even index, settles its long partner. A long press that stored
// Monitor while its short press did not is therefore shown as None.
void CKeyDlg::LoadFromImage()
{
    loadBoundFields();
    {
        const QSignalBlocker blocker(m_longPress->edit());
        // A stored byte outside the field's range shows the field default instead.
        m_longPress->edit()->setText(longPressTextToLoad(uint8_t(readField(RadioImage, key::longPressTime))));
    }
    const auto presses = keyPresses();
    for (int i = 0; i < kPresses; ++i) {
        const FieldSpec &f = *presses[std::size_t(i)].field;
        const QSignalBlocker blocker(m_keys[std::size_t(i)]);
        // An unknown code falls back to the default's name, and if the default has no name either,
        // nothing is selected.
        selectName(m_keys[std::size_t(i)], FunctionNameFromCode(readField(RadioImage, f), f.def));
    }
    // A long press shares Monitor with its short press only.
    for (int i = 0; i < kPresses; i += 2)
        PairMonitor(i);
}

void CKeyDlg::SaveToImage()
{
    storeBoundFields();
    const auto presses = keyPresses();
    for (int i = 0; i < kPresses; ++i) {
        const FieldSpec &f = *presses[std::size_t(i)].field;
        // A name that KeyFunctionNames does not contain writes the field default.
        writeField(RadioImage, f, uint16_t(FunctionCodeFromName(nameOf(m_keys[std::size_t(i)]), f.def)));
    }
}
