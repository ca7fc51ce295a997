#include "app/app_globals.h"
#include "shell/help_window.h"

#include <gtest/gtest.h>

#include <QString>

TEST(HelpWindow, ContextsOpenTheirPageAndUnknownOnesTheStartPage)
{
    g_strHelpFile = QStringLiteral(TEST_BIN_DIR "/help/index.html");
    struct Case { int context; const char *page; };
    const Case cases[] = {{0, "index.html"}, {32791, "channel.html"}, {12345, "index.html"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.context);
        EXPECT_EQ(HelpTopicFile(c.context), QStringLiteral(TEST_BIN_DIR "/help/") + c.page);
    }
    // Without the help beside the program nothing opens and nothing is reported.
    g_strHelpFile = QStringLiteral("/nonexistent/help/index.html");
    EXPECT_EQ(HelpTopicFile(32791), g_strHelpFile);
    ShowHelp(nullptr, 32791);
}
