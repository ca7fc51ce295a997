#pragma once

#include "image/image.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

// The radio's last calls as the Call records tab shows them. The page only deletes entries: each
// row keeps its record's bytes and a store writes them back unchanged, from the first record on.

struct CallRecordRow
{
    QStringList cells;   // name, type, status, related, number
    QByteArray bytes;    // the whole record as loaded
};

// The records up to the first one whose name starts with 0xFF or 0x00.
std::vector<CallRecordRow> loadCallRecordRows(const ImageBytes &image);
// Row i into record i; the records after the last row become 0xFF.
void storeCallRecords(ImageBytes &image, const std::vector<CallRecordRow> &rows);
