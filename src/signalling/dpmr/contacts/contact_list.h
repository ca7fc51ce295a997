#pragma once

#include "image/image.h"

#include <QString>

#include <optional>
#include <set>
#include <vector>

// The contact list as the Contact tab edits it: one row per contact shown, in the order shown.
// Add and Delete change the records at once; the rest reaches the image at the next store, which
// also repairs every reference to a contact.

struct ContactRow
{
    int record = -1;     // 0..63; contact number record + 1
    QString name;
    QString number;
    int type = 1;        // contacts::kPrivate, kGroup, kAll; 3 is none of them (shown empty)
};

// The type's text, empty for a value that has none; and the type of a text, -1 for none.
QString contactTypeText(int type);
int contactTypeOf(const QString &text);

// The contacts of the display order (repeated and free entries skipped), numbers padded to seven
// digits as a store writes them.
std::vector<ContactRow> loadContactRows(const ImageBytes &image);

// The rules that end an edit of row's cell: the text the cell keeps, or nothing when the edit is
// refused and the old text comes back.
std::optional<QString> contactNameEdit(const std::vector<ContactRow> &rows, int row, const QString &text);
std::optional<QString> contactNumberEdit(const std::vector<ContactRow> &rows, int row, const QString &text);

struct ContactTypeEdit
{
    bool accepted = false;
    bool allCodeDisabled = false;   // refused because the Basic tab prohibits "All"
    int type = 0;
    QString number;                 // the row's number after the change
};
// image gives the Basic tab's "Allow all" and its all code.
ContactTypeEdit contactTypeEdit(const std::vector<ContactRow> &rows, int row, const QString &text, const ImageBytes &image);

// Whether a row's number is taken from the all code rather than typed.
inline bool contactNumberReadOnly(const ContactRow &row) { return row.type == 2; }

// Add: a group contact with the first free "Name %d" and "%07d", written at once into the first
// free record. Nothing when 64 contacts are shown (full) or when no record is free.
enum class ContactAdd { Added, Full, NoFreeRecord };
ContactAdd addContact(ImageBytes &image, std::vector<ContactRow> &rows);
// Delete: the row's record is freed at once and the row goes.
void deleteContact(ImageBytes &image, std::vector<ContactRow> &rows, int row);

// The rows in the order a store writes them: by name, byte-wise in the build's code page.
void sortContactRows(std::vector<ContactRow> &rows);

// The store: the rows sorted and written with the display order, then every reference repaired.
// Numbers in deleted were deleted since the last store: whatever named them names nothing now,
// even where Add has given the number to a new contact.
void storeContacts(ImageBytes &image, std::vector<ContactRow> &rows, const std::set<int> &deleted);
