#include "signalling/dtmf/dtmf_view.h"

#include "app/app_globals.h"
#include "app/program_pages.h"
#include "image/image_blocks.h"
#include "image/param_file.h"
#include "shell/child_frame.h"
#include "shell/field_normaliser.h"
#include "shell/flex_grid.h"
#include "shell/grid_editor.h"
#include "shell/main_frame.h"
#include "signalling/dtmf/dtmf_code_dlg.h"
#include "signalling/dtmf/dtmf_layout.h"
#include "signalling/dtmf/ptt_id_dlg.h"
#include "support/program_folder.h"
#include "support/text_entry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

using namespace dtmf;

namespace {

ImageBytes defaultImage()
{
    ParamBytes param{};
    ImageBytes image{};
    EXPECT_TRUE(loadDefaultFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), param, image, nullptr));
    return image;
}

class DtmfPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RadioImage = defaultImage();
        open();
    }
    void TearDown() override { RadioImage.fill(0xFF); }

    void open()
    {
        view = std::make_unique<CDtmfView>();
        view->resize(900, 650);
        view->show();
        view->OnInitialUpdate();
    }
    CDtmfCodeDlg *code() const { return view->codePage(); }

    // Opens the editor of a cell as a click on it does.
    QWidget *edit(int row, int col)
    {
        code()->grid()->setCurrentFlexCell(row, col);
        code()->gridEditor()->Place();
        return code()->gridEditor()->openEditor();
    }
    void setType(int row, int entry)
    {
        ASSERT_EQ(edit(row, 1), code()->typeEditor());
        code()->typeEditor()->setCurrentIndex(entry);
        code()->gridEditor()->End();
    }

    std::unique_ptr<CDtmfView> view;
};

// Every way text enters the Self ID, the kill code and the number editor meets the same filter:
// with group code "*" and delimiter "D", the own ID and kill code take neither, an ANI number
// takes the group code but not the delimiter.
TEST_F(DtmfPage, TextEntersTheCodeEditsOnlyThroughTheKeyFilter)
{
    setType(1, 2);   // ANI
    setType(2, 1);   // None
    for (const text_entry::Path &path : text_entry::kPaths) {
        SCOPED_TRACE(path.name);
        // Typed keys are judged one by one; pasted, dropped or composed text holding a refused
        // key is refused whole.
        const bool typing = path.name == std::string("typing");
        for (QLineEdit *e : {code()->selfIdEdit(), code()->killCodeEdit()}) {
            e->clear();
            path.enter(e, QStringLiteral("1a*#d5e"));
            EXPECT_EQ(e->text(), typing ? "1A#5" : "");
            e->clear();
            path.enter(e, QStringLiteral("1a#5"));
            EXPECT_EQ(e->text(), "1A#5");
        }
        struct Row { int row; const char *entered; const char *typed; const char *whole; };
        for (const Row &r : {Row{1, "1*d", "1*", ""}, Row{2, "1*d", "1*D", "1*D"}, Row{2, "1e", "1", ""}}) {
            ASSERT_EQ(edit(r.row, 2), code()->numberEditor());
            code()->numberEditor()->clear();
            path.enter(code()->numberEditor(), QString::fromLatin1(r.entered));
            EXPECT_EQ(code()->numberEditor()->text(), typing ? r.typed : r.whole) << r.row << " " << r.entered;
            code()->numberEditor()->setText(QStringLiteral("9"));   // (an empty number would clear row 2)
            code()->gridEditor()->End();
        }
    }
}

// The type of a row is committed against the group code and delimiter the lists show now, which
// are what the store writes, not against what the image held before.
TEST_F(DtmfPage, TypeCommitUsesTheListsKeys)
{
    setType(3, 1);
    ASSERT_EQ(edit(3, 2), code()->numberEditor());
    code()->numberEditor()->setText(QStringLiteral("1#2D3"));
    code()->gridEditor()->End();
    code()->delimiterList()->setCurrentIndex(5);   // "#", the image still holds "D"
    emit code()->delimiterList()->activated(5);
    setType(3, 2);
    EXPECT_EQ(code()->rows()[2].number, "12D3");
    view->SaveToImage();
    EXPECT_EQ(RadioImage[delimiter.at.addr], 15);
}

// A store writes what the page shows: a number that was typed and never left is normalised
// (300 is no auto reset time, it never becomes byte 44), and a byte no list entry matches shows and
// stores the list's default, not what the list showed for the file before.
TEST_F(DtmfPage, StoreWritesWhatThePageShows)
{
    RadioImage[txTime.at.addr] = 100;
    view->LoadFromImage();
    RadioImage[txTime.at.addr] = 80;
    RadioImage[holdTime.at.addr] = 44;
    RadioImage[groupCode.at.addr] = 9;
    view->LoadFromImage();
    code()->autoResetSpin()->edit()->setText(QStringLiteral("300"));
    view->SaveToImage();
    EXPECT_EQ(RadioImage[txTime.at.addr], 50);
    EXPECT_EQ(RadioImage[holdTime.at.addr], 0);
    EXPECT_EQ(RadioImage[groupCode.at.addr], 14);
    EXPECT_EQ(RadioImage[autoResetTime.at.addr], 10);
    EXPECT_EQ(code()->autoResetSpin()->edit()->text(), "10");
}

TEST_F(DtmfPage, SideToneWinsOverBeep)
{
    RadioImage[toneFlags.at.addr] = 0xF7;
    view->LoadFromImage();
    EXPECT_TRUE(code()->sideToneBox()->isChecked());
    EXPECT_FALSE(code()->beepBox()->isChecked());
    view->SaveToImage();
    EXPECT_EQ(RadioImage[toneFlags.at.addr], 0xF5) << "bits 2-7 kept, Beep cleared";
}

// Choosing the delimiter of an ANI number moves the group code away, drops the key from ANI
// numbers and from the own ID.
TEST_F(DtmfPage, ChoosingTheDelimiterCleansAniNumbersAndTheSelfId)
{
    setType(16, 2);
    ASSERT_EQ(edit(16, 2), code()->numberEditor());
    code()->numberEditor()->setText(QStringLiteral("#"));
    code()->gridEditor()->End();
    code()->selfIdEdit()->setText(QStringLiteral("1#2"));
    code()->delimiterList()->setCurrentIndex(5);
    emit code()->delimiterList()->activated(5);
    EXPECT_EQ(code()->rows()[15].number, "000016");
    EXPECT_EQ(code()->selfIdEdit()->text(), "12");
    code()->groupList()->setCurrentIndex(5);
    emit code()->groupList()->activated(5);
    EXPECT_EQ(code()->delimiterList()->currentText(), "*");
}

// Leaving a tab stores the page left into the image before the other loads; the PTT ID types
// keep the other bits of their byte.
TEST_F(DtmfPage, LeavingATabStoresItsPage)
{
    RadioImage[pttIdTypeFlags.at.addr] = 0xFF;   // every type 3: "On-line"
    view->LoadFromImage();
    CPttIdDlg *ptt = view->pttIdPage();
    view->tabs()->setCurrentIndex(1);
    EXPECT_EQ(ptt->typeList(2)->currentIndex(), 0);
    ptt->typeList(2)->setCurrentIndex(2);
    ptt->onlineEdit(0)->setText(QStringLiteral("1A*#"));
    view->tabs()->setCurrentIndex(0);
    EXPECT_EQ(RadioImage[pttIdTypeFlags.at.addr], 0x20);
    EXPECT_EQ(RadioImage[onlineCode.at.addr + 3], 15);
    EXPECT_EQ(RadioImage[onlineCode.at.addr + 4], 0xFF);

    setType(4, 1);
    view->tabs()->setCurrentIndex(1);
    EXPECT_EQ(RadioImage[codeType.record(3).at.addr], 0) << "the Code page stored its new row";
}

// Ctrl+S with a grid editor open: the main frame's save (no focus change) stores what the editor
// shows, and the saved file opens with it.
TEST(DtmfSave, SaveWithAGridEditorOpenStoresTheEdit)
{
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(setUpProgramFolder(dir.path(), "[Setup]\nModel=PX\n"));
    RegisterProgramPages();
    auto frame = std::make_unique<CMainFrame>();
    frame->show();
    QApplication::processEvents();
    const QString path = dir.filePath("DATA/saved.dat");
    ASSERT_TRUE(frame->SaveParamFile(path));

    frame->OpenPage(PageKind::Dtmf);
    auto *view = qobject_cast<CDtmfView *>(frame->pageFrame(PageKind::Dtmf)->view());
    ASSERT_NE(view, nullptr);
    CDtmfCodeDlg *code = view->codePage();
    code->grid()->setCurrentFlexCell(2, 1);
    code->gridEditor()->Place();
    code->typeEditor()->setCurrentIndex(2);
    code->gridEditor()->End();
    code->grid()->setCurrentFlexCell(2, 3);
    code->gridEditor()->Place();
    ASSERT_EQ(code->gridEditor()->openEditor(), code->aliasEditor());
    text_entry::typeText(code->aliasEditor(), QStringLiteral("gate"));
    frame->OnFileSave();

    ParamBytes param{};
    ImageBytes image{};
    ASSERT_TRUE(readParamFile(path, param, image).ok);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&image[codeAlias.record(1).at.addr]), 5), QByteArray("GATE\xFF"));
    EXPECT_EQ(image[codeType.record(1).at.addr], 1);
    frame.reset();
}

} // namespace
