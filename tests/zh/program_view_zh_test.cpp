#include "channels/channel_list/program_view.h"

#include "channels/channel_record.h"
#include "image/band_table.h"
#include "image/image_blocks.h"
#include "shell/flex_grid.h"
#include "support/text_entry.h"

#include <QLineEdit>

#include <gtest/gtest.h>

// A Chinese alias typed into the channel grid is stored in GBK and takes at most 16 bytes: the
// ninth character is refused while typing, not cut off later without a word.
TEST(ProgramViewZh, ChineseAliasLimitedToSixteenGbkBytes)
{
    resetBandTable();
    ParamBytes param;
    ASSERT_TRUE(loadDefaultFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), param, RadioImage, nullptr));
    ASSERT_TRUE(isChannelInUse(RadioImage, 1));

    CProgramView view;
    view.show();
    view.OnInitialUpdate();
    view.grid()->setCurrentFlexCell(1, chcol::Alias);
    view.PlaceCellEditor();
    ASSERT_FALSE(view.aliasEditor()->isHidden());
    view.aliasEditor()->clear();
    text_entry::typeText(view.aliasEditor(), QStringLiteral("频道一二三四五六七"));
    EXPECT_EQ(view.aliasEditor()->text(), QStringLiteral("频道一二三四五六"));
    view.SaveToImage();

    const uint8_t *alias = RadioImage.data() + chan::aliasField(1).addr;
    const std::vector<uint8_t> stored(alias, alias + 16);
    const std::vector<uint8_t> gbk = {0xC6, 0xB5, 0xB5, 0xC0, 0xD2, 0xBB, 0xB6, 0xFE,
                                      0xC8, 0xFD, 0xCB, 0xC4, 0xCE, 0xE5, 0xC1, 0xF9};
    EXPECT_EQ(stored, gbk);
    EXPECT_EQ(view.grid()->GetTextMatrix(1, chcol::Alias), QStringLiteral("频道一二三四五六"));
    resetBandTable();
}
