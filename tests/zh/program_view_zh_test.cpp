#include "channels/channel_list/program_view.h"

#include "channels/channel_record.h"
#include "image/band_table.h"
#include "image/image_blocks.h"
#include "shell/flex_grid.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "support/text_entry.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ProgramViewZhTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetBandTable();
        ParamBytes param;
        ASSERT_TRUE(loadDefaultFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), param, RadioImage, nullptr));
        ASSERT_TRUE(isChannelInUse(RadioImage, 1));
        view = std::make_unique<CProgramView>();
        view->resize(900, 600);
        view->show();
        view->OnInitialUpdate();
    }
    void TearDown() override
    {
        view.reset();
        resetBandTable();
    }
    CFlexGrid *grid() const { return view->grid(); }

    // The pointer over a cell (column 0: the channel numbers), as a mouse move reports it.
    void pointAt(int row, int col)
    {
        const int r = row - 1;
        if (col == 0) {
            const QRect label(0, grid()->rowViewportPosition(r), grid()->verticalHeader()->width(), grid()->rowHeight(r));
            move(grid()->verticalHeader()->viewport(), label.center());
        } else {
            move(grid()->viewport(), grid()->visualRect(grid()->model()->index(r, col - 1)).center());
        }
        ASSERT_EQ(grid()->GetMouseCol(), col);
    }
    static void move(QWidget *target, QPoint at)
    {
        QMouseEvent event(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    std::unique_ptr<CProgramView> view;
};

} // namespace

// A Chinese alias typed into the channel grid is stored in GBK and takes at most 16 bytes: the
// ninth character is refused while typing, not cut off later without a word.
TEST_F(ProgramViewZhTest, ChineseAliasLimitedToSixteenGbkBytes)
{
    grid()->setCurrentFlexCell(1, chcol::Alias);
    view->PlaceCellEditor();
    ASSERT_FALSE(view->aliasEditor()->isHidden());
    view->aliasEditor()->clear();
    text_entry::typeText(view->aliasEditor(), QStringLiteral("频道一二三四五六七"));
    EXPECT_EQ(view->aliasEditor()->text(), QStringLiteral("频道一二三四五六"));
    view->SaveToImage();

    const uint8_t *alias = RadioImage.data() + chan::aliasField(1).addr;
    const std::vector<uint8_t> stored(alias, alias + 16);
    const std::vector<uint8_t> gbk = {0xC6, 0xB5, 0xB5, 0xC0, 0xD2, 0xBB, 0xB6, 0xFE,
                                      0xC8, 0xFD, 0xCB, 0xC4, 0xCE, 0xE5, 0xC1, 0xF9};
    EXPECT_EQ(stored, gbk);
    EXPECT_EQ(grid()->GetTextMatrix(1, chcol::Alias), QStringLiteral("频道一二三四五六"));
}

// Entering a cell highlights the row when the pointer is over the channel numbers, else not; no
// cell turns red.
TEST_F(ProgramViewZhTest, EnteringACellHighlightsByThePointer)
{
    pointAt(4, 0);
    grid()->setCurrentFlexCell(5, chcol::Type);
    EXPECT_EQ(grid()->GetHighLight(), 2);
    EXPECT_EQ(grid()->GetCellForeColor(), 0u);

    pointAt(3, chcol::Power);
    grid()->setCurrentFlexCell(6, chcol::Power);
    EXPECT_EQ(grid()->GetHighLight(), 0);
    EXPECT_EQ(grid()->GetCellForeColor(), 0u);
    grid()->setCurrentFlexCell(5, chcol::Type);
    EXPECT_EQ(grid()->GetCellForeColor(), 0u);
}

// Scrolling leaves the editor open; it commits into the cell it was opened on, also when the
// current cell has moved meanwhile, at the next store (a write to the radio, say).
TEST_F(ProgramViewZhTest, ScrollingKeepsTheEditorOpenForItsOwnCell)
{
    const QString otherAlias = grid()->GetTextMatrix(2, chcol::Alias);
    grid()->setCurrentFlexCell(1, chcol::Alias);
    view->PlaceCellEditor();
    view->aliasEditor()->setText(QStringLiteral("滚动"));
    grid()->verticalScrollBar()->setValue(100);
    QApplication::processEvents();
    EXPECT_FALSE(view->aliasEditor()->isHidden());
    grid()->setCurrentFlexCell(2, chcol::Alias);

    view->SaveToImage();
    EXPECT_TRUE(view->aliasEditor()->isHidden());
    EXPECT_EQ(readChannelAlias(RadioImage, 1), QStringLiteral("滚动"));
    EXPECT_EQ(readChannelAlias(RadioImage, 2), otherAlias);
    EXPECT_EQ(grid()->GetTextMatrix(1, chcol::Alias), QStringLiteral("滚动"));
}

// The tone cells and the tone editor use the Chinese no-tone text; typed, it stores no tone.
TEST_F(ProgramViewZhTest, NoToneIsWu)
{
    ChannelRecord r = readChannel(RadioImage, 1);
    r.rxTone = {0x85, 0x08};
    r.txTone = kNoTone;
    r.channelType = chan::kTypeAnalog;
    writeChannel(RadioImage, 1, r);
    view->LoadFromImage();
    EXPECT_EQ(grid()->GetTextMatrix(1, chcol::TxTone), QStringLiteral("无"));
    EXPECT_EQ(view->toneEditor()->itemText(0), QStringLiteral("无"));

    grid()->setCurrentFlexCell(1, chcol::RxTone);
    view->PlaceCellEditor();
    view->toneEditor()->setEditText(QStringLiteral("无"));
    view->SaveToImage();
    EXPECT_EQ(grid()->GetTextMatrix(1, chcol::RxTone), QStringLiteral("无"));
    EXPECT_EQ(readChannel(RadioImage, 1).rxTone, kNoTone);
}

// A channel made in the list names contact 1 and group list 1 only while they exist: with contact 1,
// the only member of list 1, gone, the new channel names neither.
TEST_F(ProgramViewZhTest, ChannelMadeInTheListNamesOnlyAContactAndListThatExist)
{
    for (const bool contactOneGone : {false, true}) {
        SCOPED_TRACE(contactOneGone ? "contact 1 gone" : "contact 1 in list 1");
        ParamBytes param;
        ASSERT_TRUE(loadDefaultFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), param, RadioImage, nullptr));
        ASSERT_FALSE(isChannelInUse(RadioImage, 9));
        ASSERT_EQ(RadioImage[contacts::groupList.record(0).at.addr], 1);
        if (contactOneGone) {
            fillField(RadioImage, contacts::record.record(0).at, 0xFF);
            fillField(RadioImage, contacts::displayOrder.at, 0xFF);
            fillField(RadioImage, contacts::groupList.record(0).at, 0xFF);
        }
        view->LoadFromImage();
        grid()->setCurrentFlexCell(9, chcol::Rx);
        view->PlaceCellEditor();
        ASSERT_FALSE(view->freqEditor()->isHidden());
        view->freqEditor()->setText(QStringLiteral("441.5"));
        view->EndCellEdit();
        view->SaveToImage();
        ASSERT_TRUE(isChannelInUse(RadioImage, 9));
        const uint8_t named = contactOneGone ? 0 : 1;
        EXPECT_EQ(channelRecord(RadioImage, 9)[chan::contact.addr], named);
        EXPECT_EQ(channelRecord(RadioImage, 9)[chan::rxGroupList.addr], named);
    }
}
