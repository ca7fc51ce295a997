/*
 * Parses print lines into plain text or into up to three label/value fields. Also does the paging
 * arithmetic that splits lines across pages.
 */
#include "shell/print_layout.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <utility>

PrintLine splitPrintLine(const QString &text)
{
    PrintLine out;
    if (!text.contains(kPrintFieldEnd)) {
        out.text = text;
        return out;
    }
    out.plain = false;
    // For "A:1^^B:2^^x" the split gives "A:1", "B:2" and "x". Dropping the last part leaves two
    // fields, labelled "A:" and "B:", with values "1" and "2".
    QStringList parts = text.split(kPrintFieldEnd);
    parts.removeLast();   // whatever follows the last "^^"
    for (const QString &part : std::as_const(parts)) {
        if (out.fields.size() == kPrintFieldsPerLine)
            break;
        const qsizetype colon = part.indexOf(u':');
        // A part without a colon becomes all label and no value.
        const qsizetype split = colon < 0 ? part.size() : colon + 1;
        out.fields.append({part.left(split), part.mid(split)});
    }
    return out;
}

QString printDocumentName(const QString &currentFile, const QString &defaultFileName)
{
    const QString name = currentFile.isEmpty() ? defaultFileName : currentFile;
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString printPageFooterText(int page, int pageCount)
{
    return QCoreApplication::translate("ChannelPrint", "-- Page %1 of %2 --").arg(page).arg(pageCount);
}

int printLinesPerPage(int usableHeight, int lineHeight)
{
    if (lineHeight <= 0)
        return 1;
    return std::max(1, usableHeight / lineHeight);
}

int printPageCount(int lineCount, int linesPerPage)
{
    if (lineCount <= 0)
        return 1;
    // Rounds up: 25 lines at 10 per page give 34 / 10 = 3 pages.
    return (lineCount + linesPerPage - 1) / linesPerPage;
}

int printFirstLine(int page, int linesPerPage) { return (page - 1) * linesPerPage; }
