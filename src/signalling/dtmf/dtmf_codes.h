#pragma once

#include "image/image.h"

#include <QChar>
#include <QString>

#include <array>

// The rules of the DTMF page as plain functions: the code rows, the keys the filters let through,
// and keeping the group code apart from the delimiter. The page maps its controls onto them.
namespace dtmf {

// The keys the page's edits accept (after upper-casing).
inline constexpr char DtmfKeyChars[] = "0123456789ABCD*#";

// A code row's type as its byte says: 0 "None", 1 "ANI"; anything else is an empty row.
enum class CodeType : int8_t { Empty = -1, None = 0, Ani = 1 };

struct DtmfCodeRow
{
    CodeType type = CodeType::Empty;
    QString number;
    QString alias;

    bool operator==(const DtmfCodeRow &) const = default;
};
using DtmfCodeRows = std::array<DtmfCodeRow, 16>;

// "", "None", "ANI": the type column's text and the type editor's entries (in that order).
QString codeTypeText(CodeType type);
CodeType codeTypeOfEntry(int entry);   // 0 empty, 1 "None", 2 "ANI"
int codeTypeEntry(CodeType type);

// The rows as the page shows them: an empty row shows nothing, a used row its keys up to the first
// byte that is no key and its alias up to 0xFF or 0x00.
DtmfCodeRows readCodeRows(const ImageBytes &image);
// Every row's bytes become 0xFF, then the used rows are written (type, keys, alias).
void writeCodeRows(ImageBytes &image, const DtmfCodeRows &rows);

// The default number and alias of row number r (1..16): "%06d" and "DTMF-%02d".
QString defaultCodeNumber(int r);
QString defaultCodeAlias(int r);

// The commits of the three editors of row number r. g and d are the group code and delimiter keys
// (none: a null QChar); an ANI number loses both.
DtmfCodeRow commitCodeType(DtmfCodeRow row, int r, CodeType chosen, QChar g, QChar d);
DtmfCodeRow commitCodeNumber(DtmfCodeRow row, int r, const QString &text);
DtmfCodeRow commitCodeAlias(DtmfCodeRow row, const QString &text);

// The key filters, on an upper-cased character: the Self ID and the kill code refuse what is no key
// and the group code and delimiter keys; an ANI number refuses the delimiter (the group code key
// stays allowed there).
bool idKeyRefused(QChar c, QChar g, QChar d);
bool numberKeyRefused(QChar c, bool aniRow, QChar d);

// The group code and delimiter lists (entries "A", "B", "C", "D", "*", "#"; -1 no selection) after
// one of them changed: when both name the same key, the other one moves ("D", or "A" where it was
// "D", for the group code; "*", or "A" where it was "*", for the delimiter).
struct GroupAndDelimiter
{
    int group;
    int delimiter;
    bool operator==(const GroupAndDelimiter &) const = default;
};
GroupAndDelimiter keepGroupAndDelimiterApart(GroupAndDelimiter lists, bool delimiterChanged);
// The key of an entry of those lists; null for none.
QChar keyOfEntry(int entry);

// After the keys changed: every ANI number loses d (an emptied one gets its row's default number),
// and the Self ID loses g and d.
void removeDelimiterFromAniRows(DtmfCodeRows &rows, QChar d);
QString removeKeys(QString text, QChar g, QChar d);

} // namespace dtmf
