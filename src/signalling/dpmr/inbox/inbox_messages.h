#pragma once

#include "image/image.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

// The received messages as the Inbox tab shows them. The page only deletes messages: each row
// keeps its message's bytes and a store writes them back unchanged (an unread message stays
// unread), from the first slot on. The columns and the message layout are those of kInboxRules;
// a build with another layout gives its own rules through the variant.

struct InboxRow
{
    QStringList cells;   // one per column
    QByteArray bytes;    // the whole message as loaded
    uint16_t place = 0;  // the inbox order's entry that named it
};

// A build's Inbox: its columns after the number column, its rows from the image and back, and what
// the two buttons change in the image at once (null: nothing, the next store does it).
struct InboxRules
{
    QStringList (*columns)();
    std::vector<InboxRow> (*load)(const ImageBytes &image);
    void (*store)(ImageBytes &image, const std::vector<InboxRow> &rows);
    void (*clearRow)(ImageBytes &image, const InboxRow &row);
    void (*clearAll)(ImageBytes &image);
    // Whether the buttons stay enabled while no message is listed.
    bool buttonsAlwaysEnabled;
};
extern const InboxRules kInboxRules;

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
