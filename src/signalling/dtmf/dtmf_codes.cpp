/*
 * Holds the rules of the DTMF code rows. It covers reading and writing the rows, the text of each
 * type, the defaults and commit rules the grid editors apply, and the key checks and clean-ups
 * that keep the group and delimiter keys out of IDs and ANI numbers. It keeps no state of its own:
 * everything works on values or a passed image. The page passes in the keys its lists show at the
 * moment of the call.
 */
#include "signalling/dtmf/dtmf_codes.h"

#include "signalling/dtmf/dtmf_layout.h"

#include <QCoreApplication>

namespace dtmf {

namespace {

constexpr uint8_t kNoneByte = 0;
constexpr uint8_t kAniByte = 1;

// Indexed by codeTypeEntry; the empty first text stands for an unset type.
const char *const kTypeTexts[] = {"", QT_TRANSLATE_NOOP("Field", "None"), QT_TRANSLATE_NOOP("Field", "ANI")};

constexpr int kGroupDefaultEntry = 3;       // "D"
constexpr int kDelimiterDefaultEntry = 4;   // "*"
constexpr int kEntryA = 0;

} // namespace

QString codeTypeText(CodeType type)
{
    const char *text = kTypeTexts[codeTypeEntry(type)];
    return *text ? QCoreApplication::translate("Field", text) : QString();
}

CodeType codeTypeOfEntry(int entry)
{
    // Any other entry, including -1 from a list with no selection, gives Empty.
    switch (entry) {
    case 1: return CodeType::None;
    case 2: return CodeType::Ani;
    default: return CodeType::Empty;
    }
}

int codeTypeEntry(CodeType type) { return int(type) + 1; }

DtmfCodeRows readCodeRows(const ImageBytes &image)
{
    DtmfCodeRows rows;
    for (int i = 0; i < kCodeRowCount; ++i) {
        DtmfCodeRow &row = rows[std::size_t(i)];
        const uint8_t type = uint8_t(readField(image, codeType.record(i)));
        // Any other type byte, such as an erased 0xFF, leaves the row as default-constructed.
        if (type != kNoneByte && type != kAniByte)
            continue;
        row.type = type == kAniByte ? CodeType::Ani : CodeType::None;
        row.number = readFieldDigits(image, codeNumber.record(i));
        row.alias = readFieldText(image, codeAlias.record(i));
    }
    return rows;
}

void writeCodeRows(ImageBytes &image, const DtmfCodeRows &rows)
{
    // Every row is erased to 0xFF first, so Empty rows stay erased.
    for (int i = 0; i < kCodeRowCount; ++i) {
        fillField(image, codeType.record(i).at, 0xFF);
        fillField(image, codeNumber.record(i).at, 0xFF);
        fillField(image, codeAlias.record(i).at, 0xFF);
    }
    for (int i = 0; i < kCodeRowCount; ++i) {
        const DtmfCodeRow &row = rows[std::size_t(i)];
        if (row.type == CodeType::Empty)
            continue;
        writeField(image, codeType.record(i), row.type == CodeType::Ani ? kAniByte : kNoneByte);
        writeFieldDigits(image, codeNumber.record(i), row.number);
        writeFieldText(image, codeAlias.record(i), row.alias);
    }
}

// Example: row 3 gets number "000003" and alias "DTMF-03".
QString defaultCodeNumber(int r) { return QString::asprintf("%06d", r); }

QString defaultCodeAlias(int r) { return QString::asprintf("DTMF-%02d", r); }

DtmfCodeRow commitCodeType(DtmfCodeRow row, int r, CodeType chosen, QChar g, QChar d)
{
    // Example: choosing None for empty row 4 gives number "000004" and alias "DTMF-04". Choosing
    // the empty type clears row 2 or any later row.
    if (chosen == CodeType::Empty) {
        // The first row is never emptied this way.
        return r == 1 ? row : DtmfCodeRow{};
    }
    row.type = chosen;
    if (row.number.isEmpty()) {
        row.number = defaultCodeNumber(r);
    } else if (chosen == CodeType::Ani) {
        // An ANI number may end up empty here; it is stored so.
        row.number = removeKeys(row.number, g, d);
    }
    if (row.alias.isEmpty())
        row.alias = defaultCodeAlias(r);
    return row;
}

DtmfCodeRow commitCodeNumber(DtmfCodeRow row, int r, const QString &text)
{
    if (text.isEmpty())
        return r == 1 ? row : DtmfCodeRow{};
    // The alias is reset only when the row had no number. For example, row 5 gets "DTMF-05" with
    // its first number even if it already had an alias. On empty text, row 1 keeps its values.
    if (row.number.isEmpty())
        row.alias = defaultCodeAlias(r);
    row.number = text;
    return row;
}

DtmfCodeRow commitCodeAlias(DtmfCodeRow row, const QString &text)
{
    // An empty alias is ignored and the old one stays.
    if (!text.isEmpty())
        row.alias = text;
    return row;
}

namespace {

bool isKey(QChar c) { return !c.isNull() && QLatin1StringView(DtmfKeyChars).contains(c); }

} // namespace

bool idKeyRefused(QChar c, QChar g, QChar d)
{
    return !isKey(c) || (!g.isNull() && c == g) || (!d.isNull() && c == d);
}

bool numberKeyRefused(QChar c, bool aniRow, QChar d) { return !isKey(c) || (aniRow && !d.isNull() && c == d); }

GroupAndDelimiter keepGroupAndDelimiterApart(GroupAndDelimiter lists, bool delimiterChanged)
{
    // Example: moving the group onto delimiter entry 4 sends the delimiter to 0, and moving it
    // onto 2 sends the delimiter to 4. Moving the delimiter onto group entry 3 sends the group to
    // 0.
    if (lists.group != lists.delimiter)
        return lists;
    if (delimiterChanged)
        lists.group = lists.group == kGroupDefaultEntry ? kEntryA : kGroupDefaultEntry;
    else
        lists.delimiter = lists.delimiter == kDelimiterDefaultEntry ? kEntryA : kDelimiterDefaultEntry;
    return lists;
}

QChar keyOfEntry(int entry)
{
    // Out-of-range entries, -1 included, give a null QChar. Otherwise the result is the first
    // character of the entry's text.
    if (entry < 0 || entry >= int(kKeyTexts.size()))
        return {};
    return QLatin1Char(kKeyTexts[std::size_t(entry)][0]);
}

void removeDelimiterFromAniRows(DtmfCodeRows &rows, QChar d)
{
    for (int i = 0; i < kCodeRowCount; ++i) {
        DtmfCodeRow &row = rows[std::size_t(i)];
        if (row.type != CodeType::Ani)
            continue;
        row.number = removeKeys(row.number, {}, d);
        // An ANI number left empty gets its default; for example, index 0 gives "000001".
        if (row.number.isEmpty())
            row.number = defaultCodeNumber(i + 1);
    }
}

QString removeKeys(QString text, QChar g, QChar d)
{
    if (!g.isNull())
        text.remove(g);
    if (!d.isNull())
        text.remove(d);
    return text;
}

} // namespace dtmf
