/*
 * Keeps one rule record per grid column in a vector indexed by column number. Every getter and
 * setter checks the index with valid() first. An out-of-range column reads as -1, null, an empty
 * string or false, and its setter stores nothing. The grid resizes the rules with setColumnCount
 * when its columns change and empties them with clear.
 */
#include "signalling/grid/grid_column_rules.h"

void GridColumnRules::setColumnCount(int n, int newLimit, const QString &newChars)
{
    // A negative count, or the current count, leaves everything as it is, option lists included.
    if (n < 0 || n == columnCount())
        return;
    const int old = columnCount();
    m_columns.resize(std::size_t(n));
    for (int c = 0; c < n; ++c) {
        Column &column = m_columns[std::size_t(c)];
        // Every column's option list is emptied, old and new alike.
        column.options.clear();
        // Only columns past the old count take the defaults. Example: going from 3 to 5 columns
        // sets columns 3 and 4, while columns 0..2 keep their limits, characters and type.
        // Shrinking drops the trailing columns.
        if (c >= old) {
            column.textLimit = newLimit;
            column.validChars = newChars;
            column.type = 0;
            column.limitInBytes = false;
        }
    }
}

int GridColumnRules::GetColumnType(int col) const { return valid(col) ? m_columns[std::size_t(col)].type : -1; }

bool GridColumnRules::SetColumnType(int col, int type)
{
    if (!valid(col) || type < 0)
        return false;
    m_columns[std::size_t(col)].type = type;
    return true;
}

const QStringList *GridColumnRules::GetColumnOptions(int col) const
{
    return valid(col) ? &m_columns[std::size_t(col)].options : nullptr;
}

bool GridColumnRules::SetColumnOptions(int col, const QStringList &options)
{
    if (!valid(col))
        return false;
    m_columns[std::size_t(col)].options = options;
    return true;
}

int GridColumnRules::GetColumnTextLimit(int col) const
{
    return valid(col) ? m_columns[std::size_t(col)].textLimit : -1;
}

bool GridColumnRules::SetColumnTextLimit(int col, int limit)
{
    if (!valid(col) || limit < 0)
        return false;
    m_columns[std::size_t(col)].textLimit = limit;
    return true;
}

QString GridColumnRules::GetColumnValidChars(int col) const
{
    return valid(col) ? m_columns[std::size_t(col)].validChars : QString();
}

bool GridColumnRules::SetColumnValidChars(int col, const QString &chars)
{
    if (!valid(col))
        return false;
    m_columns[std::size_t(col)].validChars = chars;
    return true;
}

bool GridColumnRules::GetColumnLimitInBytes(int col) const
{
    return valid(col) && m_columns[std::size_t(col)].limitInBytes;
}

bool GridColumnRules::SetColumnLimitInBytes(int col, bool bytes)
{
    if (!valid(col))
        return false;
    m_columns[std::size_t(col)].limitInBytes = bytes;
    return true;
}

bool GridColumnRules::acceptsText(int col, QStringView text) const
{
    // An empty set, an invalid column and an empty text all accept.
    const QString chars = GetColumnValidChars(col);
    if (chars.isEmpty())
        return true;
    for (QChar c : text)
        if (!chars.contains(c.toUpper()))
            return false;
    return true;
}
