#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The edit rules a grid keeps per column (fixed columns included): the most characters its cells'
// editor accepts, the characters that may enter it, and whether it is a drop-down column with its
// own list of options. The grid keeps exactly one entry per column.
class GridColumnRules
{
public:
    // The column type that makes a column's cells drop-down lists.
    static constexpr int kDropDown = 4;

    int columnCount() const { return int(m_columns.size()); }

    // The grid's column count changed to n. A new column takes newLimit and newChars (what the
    // fixed-column default cell carries) and type 0; the columns that stay keep their limits,
    // characters and type. Every column's option list is emptied, unless n is the current count,
    // which changes nothing.
    void setColumnCount(int n, int newLimit = 0, const QString &newChars = {});
    // The grid was cleared: no columns at all.
    void clear() { m_columns.clear(); }

    // -1 for an invalid column.
    int GetColumnType(int col) const;
    // False (nothing stored) for an invalid column or a negative type.
    bool SetColumnType(int col, int type);
    // The column's own list, for reading; null for an invalid column.
    const QStringList *GetColumnOptions(int col) const;
    // Replaces the column's options by a copy of options; false for an invalid column.
    bool SetColumnOptions(int col, const QStringList &options);
    // 0: no limit of the column's own. -1 for an invalid column.
    int GetColumnTextLimit(int col) const;
    // False for an invalid column or a negative limit.
    bool SetColumnTextLimit(int col, int limit);
    // Empty: every character. An empty string for an invalid column.
    QString GetColumnValidChars(int col) const;
    bool SetColumnValidChars(int col, const QString &chars);

    // Whether the limit counts bytes of the build's code page (a name field: whole characters,
    // only characters such a field stores) rather than characters.
    bool GetColumnLimitInBytes(int col) const;
    bool SetColumnLimitInBytes(int col, bool bytes);

    // Whether every character of text may enter the column (compared after upper-casing).
    bool acceptsText(int col, QStringView text) const;

private:
    struct Column
    {
        int textLimit = 0;
        QString validChars;
        int type = 0;
        QStringList options;
        bool limitInBytes = false;
    };
    bool valid(int col) const { return col >= 0 && col < columnCount(); }

    std::vector<Column> m_columns;
};
