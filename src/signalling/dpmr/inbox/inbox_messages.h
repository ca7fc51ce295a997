#pragma once

#include "image/image.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

// The received messages as the Inbox tab shows them. The page only deletes messages: each row
// keeps its message's bytes and a store writes them back unchanged (an unread message stays
// unread), from the first slot on. The columns and the message layout are this build's; they are
// plain functions so that a build with another layout can give its own.

struct InboxRow
{
    QStringList cells;   // one per column of inboxColumns()
    QByteArray bytes;    // the whole message as loaded
};

// The titles of the columns after the number column.
QStringList inboxColumns();

// The messages of the inbox order, up to its first entry of 16 or more; an entry that repeats an
// earlier one is skipped.
std::vector<InboxRow> loadInboxRows(const ImageBytes &image);
// Row i into slot i and inbox order entry i; the other slots and entries become 0xFF.
void storeInbox(ImageBytes &image, const std::vector<InboxRow> &rows);

// The time cell of the stored date and time: "%d-%d-%d %d:%d", empty unless they form a valid
// date (years 100-9999) and time.
QString inboxTimeText(uint8_t yearLow, uint8_t yearHigh, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute);
