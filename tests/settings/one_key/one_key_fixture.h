#pragma once

#include "image/encodings.h"
#include "image/image.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/dtmf/dtmf_layout.h"

#include <QString>

#include <algorithm>
#include <array>
#include <utility>

// An image with what the One Key lists are made of: DTMF code rows 1 "HOME", 2 without an alias,
// 3 "BASE", 4 "Bob"; contacts shown in the order record 4 "Bobby", 1 "Bob", 2 (no name), 3 "Bob"
// (record 5 exists but is not shown); outbox slots 5, 2, 11 in that order.
inline void putOneKeyLists(ImageBytes &image)
{
    const std::pair<int, const char *> aliases[] = {{0, "HOME"}, {1, ""}, {2, "BASE"}, {3, "Bob"}};
    for (const auto &[row, alias] : aliases)
        EncodeNameField(image, dtmf::codeAlias.record(row).at, QString::fromLatin1(alias));
    const std::pair<int, const char *> names[] = {{1, "Bob"}, {2, ""}, {3, "Bob"}, {4, "Bobby"}, {5, "Eve"}};
    for (const auto &[k, name] : names) {
        image[contacts::number.record(k).at.addr] = 1;
        EncodeNameField(image, contacts::name.record(k).at, QString::fromLatin1(name));
    }
    uint8_t *order = fieldPtr(image, contacts::displayOrder.at);
    std::fill_n(order, contacts::displayOrder.at.size, uint8_t(0xFF));
    const std::array<uint8_t, 4> shown{4, 1, 2, 3};
    std::copy(shown.begin(), shown.end(), order);
    uint8_t *outbox = fieldPtr(image, messages::outboxOrder.at);
    std::fill_n(outbox, messages::outboxOrder.at.size, uint8_t(0xFF));
    outbox[0] = 5;
    outbox[1] = 2;
    outbox[2] = 11;
}
