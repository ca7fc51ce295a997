#pragma once

#include <QList>
#include <QString>

// How the lines of a print job are read and how they fall onto pages. Free of widgets and
// painters: the printer code only measures and draws.
//
// A print line is a sequence of fields, each ending with "^^"; a field's label runs up to and
// including its first ":", its value is the rest. A line without "^^" is plain text.

struct PrintField
{
    QString label;
    QString value;
    friend bool operator==(const PrintField &, const PrintField &) = default;
};

struct PrintLine
{
    bool plain = true;        // no "^^": drawn as text across the whole width
    QString text;             // the plain text
    QList<PrintField> fields; // at most kPrintFieldsPerLine; text after the last "^^" is dropped
};
constexpr int kPrintFieldsPerLine = 3;
// What ends every field of a print line.
inline const QString kPrintFieldEnd = QStringLiteral("^^");
PrintLine splitPrintLine(const QString &line);

// The page header: the file's name up to its first "."; a name without "." stays whole. With no
// file open, the default file name stands in.
QString printDocumentName(const QString &currentFile, const QString &defaultFileName);
// "-- Page %d of %d --"
QString printPageFooterText(int page, int pageCount);

// Paging. Counting and drawing use these alone, so every line lands on exactly one page.
// A page takes as many whole lines as fit the usable height, and at least one.
int printLinesPerPage(int usableHeight, int lineHeight);
// At least one page, also for no lines.
int printPageCount(int lineCount, int linesPerPage);
// Index of the first line of page (1-based).
int printFirstLine(int page, int linesPerPage);
