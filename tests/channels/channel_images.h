#pragma once

#include "channels/channel_record.h"
#include "image/band_table.h"
#include "image/encodings.h"
#include "image/field_value.h"
#include "image/image_blocks.h"
#include "image/param_file.h"
#include "signalling/dpmr/dpmr_layout.h"

#include <gtest/gtest.h>

#include <array>

// Images for the channel editors: Default.dat with bands 0 and 2 configured, the contacts
// "Name 10" (number 10) and "Name 1" (number 1) in that display order, key 12 alone, group lists 3
// and 5, and every channel empty.
namespace channel_images {

inline ImageBytes editorImage()
{
    ParamBytes param{};
    ImageBytes image{};
    EXPECT_TRUE(loadDefaultFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), param, image, nullptr));
    EncodeBcdFrequency(image, bandlimits::rxLow(2), 40000000);
    EncodeBcdFrequency(image, bandlimits::rxHigh(2), 47000000);
    for (int n = 1; n <= chan::kChannelCount; ++n)
        SetChannelDefaults(image, n);
    fillField(image, contacts::displayOrder.at, 0xFF);
    for (int k = 0; k < contacts::kCount; ++k)
        image[contacts::number.record(k).at.addr] = 0xFF;
    const std::pair<int, const char *> contactRecords[] = {{9, "Name 10"}, {0, "Name 1"}};
    int row = 0;
    for (const auto &[k, name] : contactRecords) {
        image[contacts::number.record(k).at.addr] = uint8_t(k);
        EncodeNameField(image, contacts::name.record(k).at, QString::fromLatin1(name));
        image[contacts::displayOrder.at.addr + row++] = uint8_t(k);
    }
    writeField(image, dpmr::keyMask, 1u << 11);
    fillField(image, contacts::groupList.at, 0xFF);
    for (int g : {3, 5})
        image[contacts::groupList.record(g - 1).at.addr] = 1;
    return image;
}

using Record = std::array<uint8_t, chan::kRecordSize>;

inline Record recordAt(const uint8_t *rec)
{
    Record r;
    std::copy_n(rec, r.size(), r.begin());
    return r;
}

// Records whose every field agrees with the lists the editors offer; the spare bytes and the offset
// (no packed BCD in the first) hold values no editor writes.
inline const Record kCanonical[] = {
    // Analog 145.000/145.600, 88.5/67.0, name shown, High, Wide, talk around, "+", 5 Tone system 2,
    // Signal or Tone, CTC/DCS, digital busy Carrier, contact 1, key 12, group 3, PTT 5 Tone, colours 5/6.
    {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14, 0x85, 0x08, 0x70, 0x06, 0x5A, 0x00, 0x06, 0x00,
     0xF0, 0x48, 0x43, 0x06, 0x01, 0x0C, 0x03, 0x11, 0x04, 0x01, 0x05, 0x22, 0x02, 0x33, 0x05, 0x06},
    // Digital 435.000/430.000, contact 10, no key, no group, colour codes Auto/63, busy Color code.
    {0x00, 0x00, 0x50, 0x43, 0x00, 0x00, 0x00, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x50, 0x00,
     0x11, 0x81, 0x00, 0x08, 0x0A, 0x00, 0x00, 0xFF, 0x03, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0x3F},
    // Auto(Digit) with DCS tones, 2 Tone system 4, Signal and Tone, busy Carrier, reverse, PTT ID 3.
    {0x00, 0x20, 0x65, 0x14, 0x00, 0x20, 0x65, 0x14, 0x23, 0x80, 0x54, 0xC7, 0x00, 0x00, 0x00, 0x00,
     0xD2, 0x12, 0x32, 0x01, 0x01, 0x0C, 0x05, 0xFF, 0x03, 0x00, 0x03, 0xFF, 0x04, 0xFF, 0x00, 0x3F},
    // Auto(Ana), DTMF (no system), squelch Signal, no tones, no Tx frequency.
    {0x00, 0x00, 0x60, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x15,
     0x03, 0x03, 0x21, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x03, 0x00, 0x01, 0xFF, 0x00, 0xFF, 0xFF, 0xFF},
};

} // namespace channel_images
