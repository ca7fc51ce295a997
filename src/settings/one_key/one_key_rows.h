#pragma once

#include "image/image.h"

#include <QString>

#include <cstdint>
#include <vector>

// The One Key slots as rows of values, and the lists their cells choose from. A row names its
// contact, code row and message by the value a slot stores, never by the text shown, so two
// entries with the same text (or none) never trade places.

// An entry of a list: the text shown and the value a slot stores for it.
struct OneKeyChoice
{
    QString text;
    uint8_t value = 0;
};
using OneKeyList = std::vector<OneKeyChoice>;

// The lists made from other regions; each starts with "None" (value 0).
struct OneKeyLists
{
    OneKeyList analogCalls;    // DTMF code rows with an alias, in row order: row + 1
    OneKeyList digitalCalls;   // contacts in display order, empty names too: record + 1
    OneKeyList messages;       // outbox by position ("1", "2", ...): outbox slot + 1
};
OneKeyLists readOneKeyLists(const ImageBytes &image);

// The fixed lists: the modes ("None", "Digit", "Analog") and the call types of a mode.
OneKeyList oneKeyModes();
OneKeyList oneKeyCallTypes(uint8_t mode);

// One slot. A free slot (mode 0) shows four empty cells.
struct OneKeyRow
{
    uint8_t mode = 0;
    uint8_t list = 0;
    int callType = 0;      // -1: a digital call type outside the list, shown empty and stored 0
    uint8_t message = 0;   // kept while the call type is not "Message", but shown and stored then as none

    bool isFree() const { return mode == 0; }
    friend bool operator==(const OneKeyRow &, const OneKeyRow &) = default;
};

// The row of slot (0-based) as the page loads it: what no longer exists in its list becomes none.
OneKeyRow LoadOneKeyRow(const ImageBytes &image, int slot, const OneKeyLists &lists);
// Writes slot: a free row as 00 00 00 00, otherwise mode, list, call type and message; FF after.
void SaveOneKeyRow(ImageBytes &image, int slot, const OneKeyRow &row);
// The mask of the outbox messages the slots in the image send: bit m - 1 for a digital slot with a
// contact (1..64), call type "Message" and message m (1..16).
uint16_t messagesSent(const ImageBytes &image);
// Rebuilds the mask of the outbox messages the slots send, from the slots in the image.
void UpdateMessageMask(ImageBytes &image);

// The grid's columns: 1 mode, 2 list, 3 call type, 4 message.
constexpr int kOneKeyColumns = 5;
QString oneKeyCellText(const OneKeyRow &row, int col, const OneKeyLists &lists);
// The text of the message entry whose value is message; "None" when there is none.
QString MessageTextFor(const OneKeyLists &lists, uint8_t message);
// The list an editor of column col offers for the row; empty when no editor opens there. A free
// row is edited from its mode (col moves to 1).
OneKeyList oneKeyEditorChoices(const OneKeyRow &row, int &col, const OneKeyLists &lists);
// The value col holds (the call type -1 where it is shown empty).
int oneKeyCellValue(const OneKeyRow &row, int col);
// The row after the editor of col committed value (-1: nothing selected).
OneKeyRow oneKeyCommit(const OneKeyRow &row, int col, int value, const OneKeyLists &lists);
