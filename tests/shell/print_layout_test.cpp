#include "shell/print_layout.h"

#include <gtest/gtest.h>

TEST(PrintLayout, SplitIntoFields)
{
    const PrintLine plain = splitPrintLine("no fields here");
    EXPECT_TRUE(plain.plain);
    EXPECT_EQ(plain.text.toStdString(), "no fields here");

    const PrintLine empty = splitPrintLine("");
    EXPECT_TRUE(empty.plain);

    const PrintLine line = splitPrintLine("Rx Freq (MHz): 145.00000^^Time: 10:20^^No colon^^tail");
    EXPECT_FALSE(line.plain);
    const QList<PrintField> expected = {
        {"Rx Freq (MHz):", " 145.00000"}, {"Time:", " 10:20"}, {"No colon", ""}};
    EXPECT_EQ(line.fields, expected);

    // Six units hold three fields; a fourth is not drawn.
    EXPECT_EQ(splitPrintLine("a:1^^b:2^^c:3^^d:4^^").fields.size(), kPrintFieldsPerLine);
}

TEST(PrintLayout, DocumentName)
{
    struct Case { const char *current; const char *defaultName; const char *expected; };
    const Case cases[] = {
        {"", "MR514.dat", "MR514"},
        {"data.old.dat", "MR514.dat", "data"},
        {"noextension", "MR514.dat", "noextension"},   // the name itself, not an empty header
        {"", "MR514", "MR514"},
        {".hidden", "MR514.dat", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.current);
        EXPECT_EQ(printDocumentName(c.current, c.defaultName).toStdString(), c.expected);
    }
    EXPECT_EQ(printPageFooterText(2, 13).toStdString(), "-- Page 2 of 13 --");
}

TEST(PrintLayout, Paging)
{
    struct Case { int usable; int lineHeight; int lines; int perPage; int pages; };
    const Case cases[] = {
        {1000, 100, 0, 10, 1},
        {1000, 100, 10, 10, 1},
        {1000, 100, 11, 10, 2},
        {999, 100, 10, 9, 2},     // a line whose bottom pixel would touch the limit goes to the next page
        {1099, 100, 10, 10, 1},
        {50, 100, 3, 1, 3},       // a page smaller than a line still takes one, so nothing is lost
        {-20, 100, 2, 1, 2},
        {1000, 100, 3072, 10, 308},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.usable << "/" << c.lineHeight << "/" << c.lines);
        const int perPage = printLinesPerPage(c.usable, c.lineHeight);
        EXPECT_EQ(perPage, c.perPage);
        EXPECT_EQ(printPageCount(c.lines, perPage), c.pages);
        EXPECT_EQ(printFirstLine(1, perPage), 0);
        EXPECT_EQ(printFirstLine(2, perPage), perPage);
    }
}
