#pragma once

#include "image/image.h"

#include <QString>

#include <optional>
#include <set>
#include <vector>

// The preset messages as the Outbox tab edits them: one row per message, in the order shown, each
// with the slot it lives in. The One Key entries name a message by its slot + 1.

struct OutboxRow
{
    int slot = 0;
    QString text;
};

// The messages of the outbox order, up to its first entry of 16 or more; an entry that repeats
// an earlier one is skipped.
std::vector<OutboxRow> loadOutboxRows(const ImageBytes &image);

// Add (and Insert): "Message %d" for the new count in the first slot no row holds; nothing when
// every slot is taken.
std::optional<OutboxRow> newOutboxMessage(const std::vector<OutboxRow> &rows);

// The end of an edit of a message: an empty text is refused.
std::optional<QString> outboxEdit(const QString &text);

// The store: the order and every slot rewritten from the rows, then RepairOneKeyMessages. Slots in
// deleted were deleted since the last store.
void storeOutbox(ImageBytes &image, const std::vector<OutboxRow> &rows, const std::set<int> &deleted);

// One Key entries and the message use mask lose every message whose slot is not in the outbox
// order, or is in deleted (deleted since the last store, even when Add has used the slot again).
void RepairOneKeyMessages(ImageBytes &image, const std::set<int> &deleted);
