/*
 * Tests the two-tone page against the global RadioImage. Each fixture test loads Default.dat, may
 * patch bytes, then builds a fresh CT2View whose OnInitialUpdate loads them. It then drives the
 * system and contact tabs and checks both the text shown and the bytes stored by SaveToImage or by
 * leaving a tab. TearDown fills the image with 0xFF so no test sees another's bytes. The last test
 * runs the whole main frame in a temporary program folder, to check that File > Save takes in an
 * open grid editor.
 */
#include "signalling/two_tone/two_tone_view.h"

#include "app/app_globals.h"
#include "app/program_pages.h"
#include "image/image_blocks.h"
#include "image/param_file.h"
#include "shell/child_frame.h"
#include "shell/field_normaliser.h"
#include "shell/flex_grid.h"
#include "shell/grid_editor.h"
#include "shell/main_frame.h"
#include "signalling/two_tone/t2_contact_dlg.h"
#include "signalling/two_tone/t2_system_dlg.h"
#include "signalling/two_tone/two_tone_layout.h"
#include "support/program_folder.h"
#include "support/text_entry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

using namespace twoTone;

namespace {

// The parameter block is discarded. A failed load is reported by EXPECT_TRUE, but the image is
// returned all the same.
ImageBytes defaultImage()
{
    ParamBytes param{};
    ImageBytes image{};
    EXPECT_TRUE(loadDefaultFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), param, image, nullptr));
    return image;
}

class TwoTonePage : public ::testing::Test
{
protected:
    void SetUp() override { RadioImage = defaultImage(); }
    void TearDown() override { RadioImage.fill(0xFF); }

    // Patches to RadioImage must come before this, since OnInitialUpdate is the load.
    void open()
    {
        view = std::make_unique<CT2View>();
        view->resize(900, 650);
        view->show();
        view->OnInitialUpdate();
    }
    CT2SystemDlg *systems() const { return view->systemPage(); }
    CT2ContactDlg *calls() const { return view->contactPage(); }
    // Selects the cell, places the grid editor and returns the widget it opens, or nullptr when
    // the cell takes no editor.
    QWidget *edit(int row, int col)
    {
        calls()->grid()->setCurrentFlexCell(row, col);
        calls()->gridEditor()->Place();
        return calls()->gridEditor()->openEditor();
    }
    // The raw format byte of decode d of system s.
    uint8_t format(int s, int d) const { return RadioImage[decodeFormat[std::size_t(d)].record(s).at.addr]; }

    std::unique_ptr<CT2View> view;
};

// A system's stored formats are found in the full lists, whatever the system shown before took
// out of them; only then are the lists narrowed.
TEST_F(TwoTonePage, EachSystemShowsItsOwnFormats)
{
    // 0x12 and 0x13 are the codes of A-B and A-C, as the expectations below show.
    RadioImage[decodeFormat[0].record(0).at.addr] = 0x12;   // system 1: A-B
    RadioImage[decodeFormat[0].record(1).at.addr] = 0x13;   // system 2: A-C, then A-B
    RadioImage[decodeFormat[1].record(1).at.addr] = 0x12;
    // Decode 1 offers no "None", so this 0x00 is shown as A-B and stored as 0x12 at the save.
    RadioImage[decodeFormat[0].record(2).at.addr] = 0x00;   // system 3: decode 1 has no "None"
    open();
    // System 1 chose A-B in decode 1, so decode 2's list leaves it out.
    EXPECT_FALSE(systems()->formatList(1)->findText("A-B") >= 0) << "system 1 took A-B";
    systems()->systemTabs()->setCurrentIndex(1);
    EXPECT_EQ(systems()->formatList(1)->currentText(), "A-B");
    EXPECT_EQ(systems()->formatList(0)->currentText(), "A-C");
    EXPECT_LT(systems()->formatList(0)->findText("A-B"), 0);
    systems()->systemTabs()->setCurrentIndex(2);
    // Switching tabs stored system 2 as it was shown, before system 3 was loaded.
    EXPECT_EQ(format(1, 1), 0x12) << "system 2 stored as it showed";
    EXPECT_EQ(systems()->formatList(0)->currentText(), "A-B");
    systems()->SaveToImage();
    EXPECT_EQ(format(2, 0), 0x12);
}

TEST_F(TwoTonePage, ChoosingAFormatTakesItFromTheOtherLists)
{
    open();
    QComboBox *second = systems()->formatList(1);
    second->setCurrentIndex(second->findText("C-D"));
    // setCurrentIndex alone does not emit activated in Qt, so the user's choice is emitted by
    // hand.
    emit second->activated(second->currentIndex());
    for (int d : {0, 2, 3})
        EXPECT_LT(systems()->formatList(d)->findText("C-D"), 0) << d;
    EXPECT_EQ(second->currentText(), "C-D");
}

// A system's tone words as shown and stored: no word outside the range survives a store.
TEST_F(TwoTonePage, SystemTonesShownAndStored)
{
    struct Tone { uint16_t word; const char *shown; uint16_t stored; };
    // The words 0 and 0xFFFF show and store 3217, while 2880 and 31060, the ends of the range, are
    // kept.
    const Tone tones[] = {{0x0000, "321.7", 3217}, {0xFFFF, "321.7", 3217}, {2880, "288.0", 2880}, {31060, "3106.0", 31060}};
    for (const Tone &t : tones) {
        SCOPED_TRACE(t.word);
        setU16(RadioImage, toneA.record(3).at, t.word);
        open();
        systems()->systemTabs()->setCurrentIndex(3);
        EXPECT_EQ(systems()->toneSpin(0)->edit()->text(), t.shown);
        view->SaveToImage();
        EXPECT_EQ(getU16(RadioImage, toneA.record(3).at), t.stored);
    }
}

// The system fields as shown after a load, and typed values never left as a store writes them.
TEST_F(TwoTonePage, SystemFieldsShownAndStored)
{
    // A polite reply byte of 50 shows "5.0", and record 1's 0 shows "None".
    RadioImage[politeReplyTime.at.addr] = 50;
    RadioImage[politeReplyTime.record(1).at.addr] = 0;
    open();
    EXPECT_EQ(systems()->politeReplySpin()->edit()->text(), "5.0");
    systems()->toneSpin(0)->edit()->setText(QStringLiteral("321.75"));
    systems()->toneSpin(1)->edit()->setText(QStringLiteral("3200"));
    systems()->aliasEdit()->setText(QStringLiteral("Fire"));
    // The arrows of Auto reset time go round 0..255; leaving keeps 0..10.
    systems()->autoResetSpin()->edit()->setText(QStringLiteral("0"));
    // One step down from 0 wraps to 255. Leaving the tab then brings it to 10.
    emit systems()->autoResetSpin()->DeltaPos(-1);
    EXPECT_EQ(systems()->autoResetSpin()->edit()->text(), "255");
    // Leaving system 1 stores what was typed. 321.75 becomes 3217, and 3200, which is out of
    // range, becomes 9281. The alias goes into ParamBlock padded with 0xFF.
    systems()->systemTabs()->setCurrentIndex(1);
    EXPECT_EQ(systems()->politeReplySpin()->edit()->text(), "None");
    EXPECT_EQ(getU16(RadioImage, toneA.at), 3217);
    EXPECT_EQ(getU16(RadioImage, toneB.at), 9281) << "out of range: the tone's default";
    EXPECT_EQ(RadioImage[autoResetTime.at.addr], 10);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&ParamBlock[twoToneParam::systemName.at.addr]), 5),
              QByteArray("Fire\xFF"));
    systems()->toneSpin(0)->edit()->setText(QStringLiteral("0"));
    // Stepping the tone down from 0 wraps to the top, 3106.0.
    emit systems()->toneSpin(0)->DeltaPos(-1);
    EXPECT_EQ(systems()->toneSpin(0)->edit()->text(), "3106.0");
}

// Only the Alias edit is wider than the number fields.
TEST_F(TwoTonePage, AliasIsWiderThanTheNumbers)
{
    open();
    const QList<CSpinEdit *> spins = systems()->findChildren<CSpinEdit *>();
    // The page holds 11 spin edits, each capped at 100 pixels, against 180 for the alias.
    EXPECT_EQ(spins.size(), 11);
    for (const CSpinEdit *spin : spins)
        EXPECT_EQ(spin->maximumWidth(), 100);
    EXPECT_EQ(systems()->aliasEdit()->maximumWidth(), 180);
}

// A single-tone call shades its Second cell, which opens no editor; its stored second tone stays.
TEST_F(TwoTonePage, SingleToneCallsShadeTheirSecondTone)
{
    open();
    view->tabs()->setCurrentIndex(1);
    // On an empty row the editor moves to column 1, the first tone.
    ASSERT_EQ(edit(3, 2), calls()->toneEditor()) << "an empty row starts from its first tone";
    EXPECT_EQ(calls()->grid()->GetCol(), 1);
    calls()->toneEditor()->setText(QStringLiteral("650"));
    calls()->gridEditor()->End();
    ASSERT_EQ(edit(3, 3), calls()->formatEditor());
    // Format index 1 is stored as byte 0x01, the single-tone format.
    calls()->formatEditor()->setCurrentIndex(1);
    calls()->gridEditor()->End();
    calls()->grid()->setCurrentFlexCell(3, 2);
    EXPECT_EQ(calls()->grid()->GetCellBackColor(), CT2ContactDlg::kSecondToneShade);
    EXPECT_EQ(edit(3, 2), nullptr);
    view->tabs()->setCurrentIndex(0);
    // Grid row 3 is call record 2: 6500 as both tones, format 01, system 01.
    const ImageField e = callRecord.record(2).at;
    EXPECT_EQ(std::vector<uint8_t>(RadioImage.begin() + e.addr, RadioImage.begin() + e.end()),
              (std::vector<uint8_t>{0x64, 0x19, 0x64, 0x19, 0x01, 0x01, 0xFF, 0xFF}))
        << "leaving the Contact tab stored it";
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&RadioImage[callAlias.record(2).at.addr]), 6), QByteArray("2T-03\xFF"));
}

// Ctrl+S with the tone editor open: the main frame's save stores what the editor shows.
TEST(TwoToneSave, SaveWithAGridEditorOpenStoresTheEdit)
{
    QTemporaryDir dir;
    // SaveParamFile gives the frame a file path, so the later OnFileSave writes there without
    // asking.
    ASSERT_NO_FATAL_FAILURE(setUpProgramFolder(dir.path(), "[Setup]\nModel=PX\n"));
    RegisterProgramPages();
    auto frame = std::make_unique<CMainFrame>();
    frame->show();
    QApplication::processEvents();
    const QString path = dir.filePath("DATA/saved.dat");
    ASSERT_TRUE(frame->SaveParamFile(path));

    frame->OpenPage(PageKind::TwoTone);
    auto *view = qobject_cast<CT2View *>(frame->pageFrame(PageKind::TwoTone)->view());
    ASSERT_NE(view, nullptr);
    view->tabs()->setCurrentIndex(1);
    CT2ContactDlg *calls = view->contactPage();
    // Grid row 16 is call record 15.
    calls->grid()->setCurrentFlexCell(16, 1);
    calls->gridEditor()->Place();
    ASSERT_EQ(calls->gridEditor()->openEditor(), calls->toneEditor());
    // The stored 10000 shows the trailing letter left no mark on the tone. The second tone copies
    // the first, as it does for a new call.
    text_entry::typeText(calls->toneEditor(), QStringLiteral("1000a"));
    frame->OnFileSave();

    ParamBytes param{};
    ImageBytes image{};
    ASSERT_TRUE(readParamFile(path, param, image).ok);
    EXPECT_EQ(getU16(image, callFirstTone.record(15).at), 10000);
    EXPECT_EQ(getU16(image, callSecondTone.record(15).at), 10000);
    frame.reset();
}

} // namespace
