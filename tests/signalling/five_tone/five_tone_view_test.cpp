#include "signalling/five_tone/five_tone_view.h"

#include "app/app_globals.h"
#include "app/program_pages.h"
#include "image/image_blocks.h"
#include "image/param_file.h"
#include "shell/child_frame.h"
#include "shell/field_normaliser.h"
#include "shell/main_frame.h"
#include "signalling/five_tone/five_tone_layout.h"
#include "signalling/five_tone/five_tone_standards.h"
#include "support/program_folder.h"
#include "support/test_files.h"
#include "support/text_entry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace fiveTone;
namespace param = fiveToneParam;

namespace {

class FiveTonePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loadDefaultFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), ParamBlock, RadioImage, nullptr));
        WriteFiveToneStandards(ParamBlock);
    }
    void TearDown() override
    {
        RadioImage.fill(0xFF);
        ParamBlock.fill(0);
    }

    void open()
    {
        view = std::make_unique<CT5View>();
        view->resize(900, 700);
        view->show();
        view->OnInitialUpdate();
    }
    // A choice in a list, as the user makes it.
    static void choose(QComboBox *list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    QString tone(int k) const { return view->toneSpin(k)->edit()->text(); }

    std::unique_ptr<CT5View> view;
};

// Choosing a standard makes it the radio's, by number, even where a file left another number in
// its record: CCITT is CCITT again when the page next loads.
TEST_F(FiveTonePage, ChosenStandardSurvivesAReload)
{
    ParamBlock[param::standard.record(12).at.addr] = 0;
    open();
    choose(view->standardList(), 12);
    EXPECT_EQ(tone(6), "1336.0");
    EXPECT_FALSE(view->toneSpin(6)->isEnabled()) << "only the user's standard has tones to edit";
    view->SaveToImage();
    EXPECT_EQ(RadioImage[standardNumber.at.addr], 12);
    EXPECT_EQ(getU16(RadioImage, standardTone.record(6).at), 13360);
    view->LoadFromImage();
    EXPECT_EQ(view->standardList()->currentText(), "CCITT");

    choose(view->standardList(), kUserStandard);
    EXPECT_TRUE(view->toneSpin(6)->isEnabled());
    view->toneSpin(0)->edit()->setText(QStringLiteral("100"));
    view->toneSpin(1)->edit()->setText(QStringLiteral("1000"));
    view->SaveToImage();
    EXPECT_EQ(tone(0), "") << "out of range is no tone";
    EXPECT_EQ(getU16(RadioImage, standardTone.record(0).at), 0);
    EXPECT_EQ(getU16(RadioImage, standardTone.record(1).at), 10000);
}

// The user's tones and a contact's code, from the bytes to what the page shows and what it stores.
TEST_F(FiveTonePage, TonesAndCodesShownAndStored)
{
    struct Tone { uint16_t word; const char *shown; uint16_t stored; };
    const Tone tones[] = {{0x0000, "", 0}, {0xFFFF, "", 0}, {2879, "", 0}, {2880, "288.0", 2880},
                          {31060, "3106.0", 31060}, {31061, "", 0}, {13365, "1336.5", 13365}};
    RadioImage[standardNumber.at.addr] = kUserStandard;
    for (int k = 0; k < int(std::size(tones)); ++k)
        setU16(RadioImage, standardTone.record(k).at, tones[k].word);
    const uint8_t code[] = {1, 0x0A, 0x0F, 0xFF, 2};
    std::copy(std::begin(code), std::end(code), RadioImage.begin() + contactCode.at.addr);
    const uint8_t ended[] = {1, 0x10, 2};
    std::copy(std::begin(ended), std::end(ended), RadioImage.begin() + contactCode.record(1).at.addr);
    open();
    view->SaveToImage();
    for (int k = 0; k < int(std::size(tones)); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(tone(k), tones[k].shown);
        EXPECT_EQ(getU16(RadioImage, standardTone.record(k).at), tones[k].stored);
    }
    EXPECT_EQ(view->codeEdit()->text(), "1AF");
    EXPECT_EQ(RadioImage[contactCode.at.addr + 3], 0xFF);
    EXPECT_EQ(RadioImage[contactCode.at.addr + 4], 0xFF) << "nothing after the end";
    choose(view->contactList(), 1);
    EXPECT_EQ(view->codeEdit()->text(), "1");
    view->SaveToImage();
    EXPECT_EQ(RadioImage[contactCode.record(1).at.addr + 1], 0xFF);
}

// A store first brings what is typed onto its field, as leaving it would, and a list without a
// selection stores 0. An own ID edited by the user keeps the letters it was loaded with.
TEST_F(FiveTonePage, StoreWritesWhatThePageShows)
{
    const uint8_t hex[] = {1, 10, 2, 0xFF};
    std::copy(std::begin(hex), std::end(hex), RadioImage.begin() + selfId.at.addr);
    RadioImage[standardGroup.at.addr] = 5;   // no letter
    RadioImage[decodeResponse.at.addr] = 7;
    RadioImage[infoFunction.at.addr] = 9;
    open();
    EXPECT_EQ(view->groupList()->currentIndex(), -1);
    view->timingSpin(0)->edit()->setText(QStringLiteral("125"));
    view->timingSpin(1)->edit()->setText(QStringLiteral("3000"));
    view->autoResetSpin()->edit()->setText(QStringLiteral("300"));
    // The own ID takes only digits as typed; the letter it came with stays.
    EXPECT_EQ(view->selfIdEdit()->text(), "1A2");
    view->selfIdEdit()->setFocus();
    view->selfIdEdit()->end(false);
    text_entry::typeText(view->selfIdEdit(), QStringLiteral("b3"));
    EXPECT_EQ(view->selfIdEdit()->text(), "1A23");
    view->SaveToImage();
    EXPECT_EQ(RadioImage[preCarrierTime.at.addr], 12);
    EXPECT_EQ(RadioImage[firstExpand.at.addr], 10);
    EXPECT_EQ(RadioImage[autoResetTime.at.addr], 10);
    const std::vector<uint8_t> ownId(RadioImage.begin() + selfId.at.addr, RadioImage.begin() + selfId.at.end());
    EXPECT_EQ(ownId, (std::vector<uint8_t>{1, 10, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF})) << "every character as its digit";
    EXPECT_EQ(RadioImage[standardGroup.at.addr], 0);
    EXPECT_EQ(RadioImage[decodeResponse.at.addr], 0);
    EXPECT_EQ(RadioImage[infoFunction.at.addr], 0);
}

// Every way text enters the codes meets the filter: with ZVEI3, B, C, D and F have no tone, and E
// is the Repeat digit.
TEST_F(FiveTonePage, TextEntersCodesOnlyThroughTheFilters)
{
    open();
    choose(view->standardList(), 2);
    for (const text_entry::Path &path : text_entry::kPaths) {
        SCOPED_TRACE(path.name);
        const bool typing = path.name == std::string("typing");
        for (QLineEdit *e : {view->codeEdit(), view->infoIdEdit()}) {
            e->clear();
            path.enter(e, QStringLiteral("1bea9"));
            EXPECT_EQ(e->text(), typing ? "1A9" : "");
            e->clear();
            path.enter(e, QStringLiteral("1a9"));
            EXPECT_EQ(e->text(), "1A9");
        }
        view->selfIdEdit()->clear();
        path.enter(view->selfIdEdit(), QStringLiteral("1a2"));
        EXPECT_EQ(view->selfIdEdit()->text(), typing ? "12" : "");
    }
}

// Choosing another contact, information group or system code stores the one shown first.
TEST_F(FiveTonePage, SelectorsStoreTheRecordLeft)
{
    open();
    view->aliasEdit()->setText(QStringLiteral("Base"));
    choose(view->contactList(), 3);
    EXPECT_EQ(view->aliasEdit()->text(), "5T-04") << "an empty alias gets its contact's";
    view->aliasEdit()->clear();
    choose(view->contactList(), 0);
    EXPECT_EQ(view->aliasEdit()->text(), "Base");
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&RadioImage[contactAlias.record(3).at.addr]), 6), QByteArray("5T-04\xFF"));

    choose(view->infoGroupList(), 15);
    view->infoIdEdit()->setText(QStringLiteral("42"));
    choose(view->infoGroupList(), 0);
    EXPECT_EQ(RadioImage[infoId.record(15).at.addr], 4);
    EXPECT_EQ(RadioImage[infoId.record(15).at.addr + 2], 0xFF);
}

// File Open puts back the stock tables: a file's own tones for ZVEI1 are not shown, those of the
// user's standard are.
TEST(FiveToneOpen, OpeningAFileKeepsTheStockTables)
{
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(setUpProgramFolder(dir.path(), "[Setup]\nModel=PX\n"));
    RegisterProgramPages();

    QByteArray file = readTestFile(TEST_BIN_DIR "/Default.dat");
    ASSERT_EQ(file.size(), 4096 + 32768);
    const int zvei1Tone0 = param::tone.at.addr;
    const int userTone0 = param::tone.moved(kStandardStride * kUserStandard).at.addr;
    file[zvei1Tone0] = char(0x10);
    file[zvei1Tone0 + 1] = char(0x27);   // 1000.0 Hz
    file[userTone0] = char(0x10);
    file[userTone0 + 1] = char(0x27);
    const QString path = dir.filePath("DATA/other.dat");
    ASSERT_TRUE(writeTestFile(path, file));

    auto frame = std::make_unique<CMainFrame>();
    frame->show();
    QApplication::processEvents();
    frame->OpenPage(PageKind::FiveTone);
    auto *view = qobject_cast<CT5View *>(frame->pageFrame(PageKind::FiveTone)->view());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(frame->OpenParamFile(path));
    EXPECT_EQ(view->toneSpin(0)->edit()->text(), "2400.0");
    view->standardList()->setCurrentIndex(kUserStandard);
    emit view->standardList()->activated(kUserStandard);
    EXPECT_EQ(view->toneSpin(0)->edit()->text(), "1000.0");
    frame.reset();
}

} // namespace
