/*
 * Tests the Chinese two-tone pages over the default image: how a call's system byte becomes a
 * shown number and back, editing a single-tone call's second tone, the tone editor committing into
 * the cell it was opened on, and the system page's limits and response list. Each test starts with
 * the translation loaded and a fresh default image, and leaves the shared image filled with 0xFF.
 * open() builds the view afterwards, so a test can change image bytes first and the view's initial
 * update reads them. edit() makes a cell current, places the grid editor and returns the editor it
 * opened.
 */
#include "image/image_blocks.h"
#include "shell/field_normaliser.h"
#include "shell/flex_grid.h"
#include "shell/grid_editor.h"
#include "signalling/two_tone/t2_contact_dlg.h"
#include "signalling/two_tone/t2_system_dlg.h"
#include "signalling/two_tone/two_tone_calls.h"
#include "signalling/two_tone/two_tone_layout.h"
#include "signalling/two_tone/two_tone_view.h"
#include "zh_translation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

using namespace twoTone;

namespace {

// A failed load is recorded as a test failure, but the image is still returned so the test goes
// on.
ImageBytes defaultImage()
{
    ParamBytes param{};
    ImageBytes image{};
    EXPECT_TRUE(loadDefaultFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), param, image, nullptr));
    return image;
}

// Copies a field's bytes out of the shared image, from its address up to its end.
std::vector<uint8_t> bytesOf(ImageField f) { return {RadioImage.begin() + f.addr, RadioImage.begin() + f.end()}; }

class TwoToneZh : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test compares Chinese texts, so one whose translation did not load stops here.
        ASSERT_TRUE(zh.loaded());
        RadioImage = defaultImage();
    }
    void TearDown() override { RadioImage.fill(0xFF); }

    void open()
    {
        view = std::make_unique<CT2View>();
        view->resize(900, 650);
        view->show();
        view->OnInitialUpdate();
    }
    CT2SystemDlg *systems() const { return view->systemPage(); }
    CT2ContactDlg *calls() const { return view->contactPage(); }
    // Returns whichever editor the grid editor opened for the cell, so a test can check which one
    // a column uses.
    QWidget *edit(int row, int col)
    {
        calls()->grid()->setCurrentFlexCell(row, col);
        calls()->gridEditor()->Place();
        return calls()->gridEditor()->openEditor();
    }
    QString cell(int row, int col) const { return calls()->grid()->GetTextMatrix(row, col); }

    ZhTranslation zh;
    std::unique_ptr<CT2View> view;
};

// A call keeps its system as the number minus 1; any stored byte shows a number. An empty call is
// stored as it always was.
TEST_F(TwoToneZh, CallsKeepTheirSystemAsNumberMinusOne)
{
    struct Case { uint8_t stored; int shown; };
    // Each stored byte shows as byte plus 1, without wrapping: 2 shows 3, and 0xFF shows 256
    // rather than 0; writing the read calls back must restore the very same byte.
    const Case cases[] = {{0, 1}, {2, 3}, {3, 4}, {4, 5}, {0xFF, 256}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        ImageBytes image = defaultImage();
        // Gives call 0 a first tone so its record is not left as an empty call.
        setU16(image, callFirstTone.at, 6500);
        setU8(image, callSystem.at, c.stored);
        TwoToneCalls read = readCalls(image);
        EXPECT_EQ(read[0].system, c.shown);
        writeCalls(image, read);
        EXPECT_EQ(getU8(image, callSystem.at), c.stored) << "stored back as it was";
    }

    ImageBytes image = defaultImage();
    // Calls 0 and 1 stay value-initialised and empty; only call 2 is filled, with system 3.
    TwoToneCalls calls{};
    calls[2] = {6500, 0, true, 3, QStringLiteral("2T-03")};
    writeCalls(image, calls);
    EXPECT_EQ(getU8(image, callSystem.record(2).at), 2) << "system 3";
    // The empty call 0 is written as this fixed eight-byte pattern.
    const ImageField empty = callRecord.record(0).at;
    EXPECT_EQ(std::vector<uint8_t>(image.begin() + empty.addr, image.begin() + empty.end()),
              (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0xFF, 0xFF}));
}

// The Second cell of a single-tone call opens the tone editor; what is typed there is stored and
// the call stays single-tone. The System cell shows the stored byte plus 1.
TEST_F(TwoToneZh, SecondToneOfASingleToneCallIsEdited)
{
    // Call 1 has a first tone and FF FF as its second, which makes it single-tone; its system byte
    // 0x02 is why the System cell shows 3.
    const ImageField call = callRecord.record(1).at;
    std::copy_n(std::initializer_list<uint8_t>{0x64, 0x19, 0xFF, 0xFF, 0x01, 0x02, 0xFF, 0xFF}.begin(), 8,
                RadioImage.begin() + call.addr);
    open();
    // The second tab holds the call grid used below.
    view->tabs()->setCurrentIndex(1);
    EXPECT_EQ(cell(2, kFormatCol), "单音");
    EXPECT_EQ(cell(2, kSystemCol), "3");
    ASSERT_EQ(edit(2, kSecondCol), calls()->toneEditor());
    calls()->toneEditor()->setText(QStringLiteral("1000"));
    // End commits the typed value into the cell.
    calls()->gridEditor()->End();
    EXPECT_EQ(cell(2, kSecondCol), "1000.0");
    EXPECT_EQ(cell(2, kFormatCol), "单音");
    view->SaveToImage();
    // Only the second-tone bytes change: 10 27, read low byte first, is 10000, ten times the 1000
    // typed.
    EXPECT_EQ(bytesOf(call), (std::vector<uint8_t>{0x64, 0x19, 0x10, 0x27, 0x01, 0x02, 0xFF, 0xFF}));
}

// The editor commits into the cell it was opened on, whatever cell is current when it commits
// (the grid scrolled, or the user clicked elsewhere).
TEST_F(TwoToneZh, EditorCommitsIntoTheCellItWasOpenedOn)
{
    open();
    view->tabs()->setCurrentIndex(1);
    ASSERT_EQ(edit(4, kFirstCol), calls()->toneEditor());
    calls()->toneEditor()->setText(QStringLiteral("700"));
    // The current cell moves to row 12 and the grid's scroll signal fires: the editor must close,
    // yet write 700 into row 4 and leave row 12 empty.
    calls()->grid()->setCurrentFlexCell(12, kSecondCol);
    emit calls()->grid()->Scroll();
    EXPECT_EQ(calls()->gridEditor()->openEditor(), nullptr);
    EXPECT_EQ(cell(4, kFirstCol), "700.0");
    EXPECT_EQ(cell(12, kFirstCol), "");
    EXPECT_EQ(cell(12, kSecondCol), "");
}

// The System page's limits of this build: leaving a field, and its arrows.
TEST_F(TwoToneZh, SystemPageLimits)
{
    open();
    struct Case { CSpinEdit *spin; const char *typed; int delta; const char *shown; };
    // First duration: below 0.5 becomes 1.0 on leaving, and the arrows wrap, from 0.5 down to 4.0
    // and from 4.0 up to 0.5. Second duration: out of range becomes 3.0. Auto reset: 300 falls
    // back to 10, while 0 and 100 are kept.
    const Case cases[] = {
        {systems()->firstDurationSpin(), "0.3", 0, "1.0"},
        {systems()->firstDurationSpin(), "0.5", 0, "0.5"},
        {systems()->firstDurationSpin(), "0.5", -1, "4.0"},
        {systems()->firstDurationSpin(), "4.0", 1, "0.5"},
        {systems()->secondDurationSpin(), "0.4", 0, "3.0"},
        {systems()->secondDurationSpin(), "4.5", 0, "3.0"},
        {systems()->autoResetSpin(), "100", 0, "100"},
        {systems()->autoResetSpin(), "300", 0, "10"},
        {systems()->autoResetSpin(), "0", 0, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        c.spin->edit()->setText(QString::fromLatin1(c.typed));
        // A nonzero delta stands for an arrow press; zero sends a focus-out instead, the point at
        // which a typed value is checked.
        if (c.delta) {
            emit c.spin->DeltaPos(c.delta);
        } else {
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(c.spin, &out);
        }
        EXPECT_EQ(c.spin->edit()->text().toStdString(), c.shown);
    }
    // Typed without leaving the field, 200 still reaches the image byte on save.
    systems()->autoResetSpin()->edit()->setText(QStringLiteral("200"));
    view->SaveToImage();
    EXPECT_EQ(RadioImage[autoResetTime.at.addr], 200);

    // The first system's response list must hold these four Chinese entries in this order.
    QStringList responses;
    for (int i = 0; i < systems()->responseList(0)->count(); ++i)
        responses << systems()->responseList(0)->itemText(i);
    EXPECT_EQ(responses, QStringList({"无", "提醒", "回复", "回复并提醒"}));
}

} // namespace
