#include "channels/channel_record.h"
#include "channels/channel_list/channel_rows.h"

#include <gtest/gtest.h>

namespace {

// The channel list shows tones as texts: a load and a store without an edit, and opening the tone
// editor on a cell and leaving it, give every tone word back (the words of no tone as FF FF).
TEST(ChannelListTones, EveryToneWordSurvivesTheRowsTextRoundTrip)
{
    ImageBytes image;
    image.fill(0xFF);
    SetChannelDefaults(image, 1);
    ChannelRecord r = readChannel(image, 1);
    r.rxFreq = r.txFreq = 14502500;
    r.offset = 0;
    r.channelType = chan::kTypeAnalog;
    ASSERT_TRUE(writeChannel(image, 1, r));

    for (int word = 0; word <= 0xFFFF; ++word) {
        const ToneCode rx{uint8_t(word & 0xFF), uint8_t(word >> 8)};
        const ToneCode tx{uint8_t(~rx.lo), rx.hi};
        uint8_t *rec = channelRecord(image, 1);
        writeTone(rec, chan::rxTone, rx);
        writeTone(rec, chan::txTone, tx);

        ChannelRow row = readChannelRow(image, 1);
        const QString shown = channelCellText(row, chcol::RxTone);
        const std::optional<ToneCode> committed = committedTone(row, shown);
        ASSERT_TRUE(committed) << std::hex << word;
        ASSERT_EQ(ToneCodeToText(*committed), shown) << std::hex << word;
        row.record->rxTone = *committed;
        writeChannelRow(image, 1, row);

        const bool none = rx.hi == 0x00 || rx.hi == 0xFF;
        ASSERT_EQ(readTone(rec, chan::rxTone), none ? kNoTone : rx) << std::hex << word;
        ASSERT_EQ(readTone(rec, chan::txTone), none ? kNoTone : tx) << std::hex << word;
    }
}

} // namespace
