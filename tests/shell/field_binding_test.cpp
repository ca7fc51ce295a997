/*
 * Tests FieldBindings through a page that binds a combo box, line edits, a spin and a checkbox to
 * fields at fixed offsets of RadioImage. Each test fills the image with 0xFF, writes some field
 * bytes, and calls LoadFromImage to show them. The tests then check the corrected display and,
 * after SaveToImage, the bytes written back. Other tests feed text through every text_entry path
 * to check what each bound edit accepts. A final test binds the real tenths fields of two
 * signalling layouts without a page.
 */
#include "shell/base_form_view.h"
#include "shell/field_normaliser.h"

#include "image/image.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/two_tone/two_tone_layout.h"
#include "support/text_entry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>

namespace {

// Each entry is stored as the code at the same index, so "Bob" is 7 and "None" is 0.
constexpr std::array<const char *, 6> kEntries{"5", "50", "Bob", "Bobby", "None", "Off"};
constexpr std::array<uint16_t, 6> kCodes{5, 50, 7, 8, 0, 9};

constexpr FieldSpec kList = listField("List", {0x100, 1}, kEntries, 4, 0, kCodes);
constexpr FieldSpec kTot = clamped(withSpecial(numberField("TOT(s)", {0x102, 2}, 0, 600, 30, 0, 0), 0, "Off"));
constexpr FieldSpec kSaver = numberField("Saver delay(s)", {0x104, 1}, 10, 60, 5, 10, 10);
constexpr FieldSpec kFlag = bitsOf(flagField("Flag", {0x105, 1}, 0), 3, 1);
constexpr FieldSpec kName = textField("Name", {0x110, 16});
constexpr FieldSpec kCode = digitsField("Code", {0x120, 7}, DigitSet::Dtmf);

class BoundPage : public CBasePageDlg
{
public:
    BoundPage()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(list = bind(new QComboBox, kList));
        layout->addWidget(tot = bind(new QLineEdit, kTot));
        layout->addWidget(saver = bind(new CSpinEdit, kSaver));
        layout->addWidget(flag = bind(new QCheckBox, kFlag));
        layout->addWidget(name = bind(new QLineEdit, kName));
        layout->addWidget(code = bind(new QLineEdit, kCode));
        // This counts index changes, so the test can check that loading never fires the
        // user-change handler.
        connect(list, &QComboBox::currentIndexChanged, this, [this] { ++listChanges; });
    }
    QComboBox *list;
    QLineEdit *tot;
    CSpinEdit *saver;
    QCheckBox *flag;
    QLineEdit *name;
    QLineEdit *code;
    int listChanges = 0;
};

class FieldBindingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The 0xFF fill means any byte a test leaves alone reads as 0xFF.
        RadioImage.fill(0xFF);
        page.show();
    }
    // Each load replaces the list byte, the two-byte TOT and the saver byte, then reloads every
    // bound widget.
    void load(uint8_t listValue, uint16_t tot, uint8_t saver)
    {
        RadioImage[0x100] = listValue;
        setU16(RadioImage, {0x102, 2}, tot);
        RadioImage[0x104] = saver;
        page.LoadFromImage();
    }
    BoundPage page;
};

TEST_F(FieldBindingTest, ListsSelectTheExactValueOrTheDefault)
{
    struct Case { uint8_t stored; const char *shown; };
    // 6 and 0xFF are not among the codes, so both fall back to the default entry "None".
    const Case cases[] = {{5, "5"}, {50, "50"}, {7, "Bob"}, {8, "Bobby"}, {6, "None"}, {0xFF, "None"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        load(50, 0, 10);            // a previous file's selection must not stay
        load(c.stored, 0, 10);
        EXPECT_EQ(page.list->currentText(), c.shown);
    }
    EXPECT_EQ(page.listChanges, 0) << "loading runs no handler of user changes";
}

TEST_F(FieldBindingTest, LoadShowsTheFieldCorrectedAndStoreWritesIt)
{
    // With every flag bit set, the checkbox loads checked. Clearing it later must change bit 3
    // only, giving 0xF7.
    RadioImage[0x105] = 0xFF;
    setU16(RadioImage, {0x102, 2}, 0xFFFF);
    RadioImage[0x104] = 12;
    RadioImage[0x100] = 9;
    page.LoadFromImage();
    // 0xFFFF is past the maximum of 600, so the clamped field shows 600. The saver byte 12 shows
    // as 10.
    EXPECT_EQ(page.tot->text(), "600");
    EXPECT_EQ(page.saver->edit()->text(), "10");
    EXPECT_TRUE(page.flag->isChecked());

    page.name->setText(QStringLiteral("Base"));
    page.code->setText(QStringLiteral("12*#"));
    page.flag->setChecked(false);
    page.SaveToImage();
    EXPECT_EQ(getU16(RadioImage, {0x102, 2}), 600);
    EXPECT_EQ(RadioImage[0x104], 10);
    EXPECT_EQ(RadioImage[0x100], 9);
    EXPECT_EQ(RadioImage[0x105], 0xF7);
    EXPECT_EQ(RadioImage[0x110], 'B');
    // "Base" fills four bytes; the rest of the 16-byte name stays 0xFF.
    EXPECT_EQ(RadioImage[0x114], 0xFF);
    // The digits "12*#" are stored as 1, 2, 14 and 15, and the unused key positions keep 0xFF.
    const std::array<uint8_t, 7> code{1, 2, 14, 15, 0xFF, 0xFF, 0xFF};
    EXPECT_TRUE(std::equal(code.begin(), code.end(), RadioImage.begin() + 0x120));
}

// A value typed and never left (a save by shortcut) is stored as the user sees it, normalised.
TEST_F(FieldBindingTest, StoreCommitsWhatIsBeingTyped)
{
    load(0, 0, 10);
    page.tot->setFocus();
    page.tot->selectAll();
    text_entry::typeText(page.tot, QStringLiteral("45"));
    EXPECT_EQ(page.tot->text(), "45");
    // Saving commits the edit first: 45 shows as typed until then and is replaced by 30, both on
    // screen and in the image.
    page.SaveToImage();
    EXPECT_EQ(page.tot->text(), "30");
    EXPECT_EQ(getU16(RadioImage, {0x102, 2}), 30);
}

TEST_F(FieldBindingTest, EditsTakeOnlyWhatTheFieldHolds)
{
    load(0, 0, 10);
    // Every check runs once for each text entry path, since each must apply the same filter.
    for (const auto &path : text_entry::kPaths) {
        SCOPED_TRACE(path.name);
        page.code->clear();
        path.enter(page.code, QStringLiteral("12ab"));
        EXPECT_EQ(page.code->text(), "12AB") << "upper case";
        path.enter(page.code, QStringLiteral("e"));
        EXPECT_EQ(page.code->text(), "12AB") << "no E";
        path.enter(page.code, QStringLiteral("*#3"));
        path.enter(page.code, QStringLiteral("4"));
        EXPECT_EQ(page.code->text(), "12AB*#3") << "no more than seven keys";
        page.tot->clear();
        path.enter(page.tot, QStringLiteral("x"));
        path.enter(page.tot, QStringLiteral("45"));
        EXPECT_EQ(page.tot->text(), "45");
    }
    // Text the program put there stays whole and editable, and refuses what the rule refuses.
    for (const auto &path : text_entry::kPaths) {
        SCOPED_TRACE(path.name);
        load(0, 0, 10);
        EXPECT_EQ(page.tot->text(), "Off");
        // Each load reshows "Off", so each path starts from the same program-set text.
        page.tot->setCursorPosition(3);
        path.enter(page.tot, QStringLiteral("x"));
        path.enter(page.tot, QStringLiteral("5"));
        EXPECT_EQ(page.tot->text(), "Off") << "no letter, and nothing past three characters";
        page.tot->setCursorPosition(0);
        page.tot->del();
        EXPECT_EQ(page.tot->text(), "ff");
        path.enter(page.tot, QStringLiteral("x"));
        EXPECT_EQ(page.tot->text(), "ff") << "the user's own change of the program's text is judged too";
    }
}

TEST_F(FieldBindingTest, SpinStepsByTheFieldsStepAndWraps)
{
    load(0, 0, 60);
    // Starting from 60, a step of 5 wraps to 10, and a step of -5 from 10 wraps back to 60.
    emit page.saver->DeltaPos(5);
    EXPECT_EQ(page.saver->edit()->text(), "10");
    emit page.saver->DeltaPos(-5);
    EXPECT_EQ(page.saver->edit()->text(), "60");
}

// Every tenths field takes one decimal point, whichever page binds it.
TEST(FieldBindingTenths, ASecondDecimalPointIsRefused)
{
    struct Case { const char *name; FieldSpec field; const char *typed; };
    // Each typed text already holds its one decimal point, so the extra "." must be refused.
    const Case cases[] = {{"dPMR ACK reply delay", dpmr::ackReplyDelay, "1."}, {"2-tone long duration", twoTone::longDuration, "2.5"}};
    for (const Case &c : cases) {
        // A FieldBindings bound outside any page applies the same entry rule.
        FieldBindings bindings;
        QLineEdit edit;
        bindings.bind(&edit, c.field);
        edit.resize(200, edit.sizeHint().height());
        edit.show();
        for (const auto &path : text_entry::kPaths) {
            SCOPED_TRACE(std::string(c.name) + " " + path.name);
            edit.clear();
            path.enter(&edit, QString::fromLatin1(c.typed));
            path.enter(&edit, QStringLiteral("."));
            EXPECT_EQ(edit.text(), QString::fromLatin1(c.typed));
        }
    }
}

} // namespace
