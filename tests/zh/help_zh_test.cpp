#include "app/app_globals.h"
#include "shell/help_window.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

const QString kHelpDir = QStringLiteral(TEST_BIN_DIR "/help/zh/");

} // namespace

// program-zh opens its own help, beside the English one, at the same contexts.
TEST(HelpZh, ContextsOpenTheChinesePages)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeTestFile(dir.filePath("Program.ini"), "[Setup]\nModel=PX\n"));
    ReadProgramSettings(dir.path());
    EXPECT_EQ(g_strHelpFile, dir.path() + QStringLiteral("/help/zh/index.html"));

    g_strHelpFile = kHelpDir + QStringLiteral("index.html");
    RegisterHelpTopic(32778, QStringLiteral("channel.html"));  // as the Channel page registers it
    struct Case { int context; const char *page; };
    const Case cases[] = {
        {0, "index.html"},          {57600, "index.html#files"}, {57607, "index.html#printing"},
        {32772, "port.html"},       {32773, "transfer.html"},    {32774, "transfer.html"},
        {32778, "channel.html"},    {32779, "index.html"},       {12345, "index.html"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.context);
        EXPECT_EQ(HelpTopicFile(c.context), kHelpDir + QString::fromLatin1(c.page));
    }
}

// Every link of the Chinese help leads to a page and an anchor that exist.
TEST(HelpZh, LinksLeadToExistingPagesAndAnchors)
{
    const QStringList pages = QDir(kHelpDir).entryList({"*.html"});
    ASSERT_FALSE(pages.isEmpty());
    const QRegularExpression href(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
    for (const QString &page : pages) {
        const QString html = QString::fromUtf8(readTestFile(kHelpDir + page));
        EXPECT_TRUE(html.contains(QStringLiteral("charset=\"utf-8\""))) << page.toStdString();
        for (const QRegularExpressionMatch &m : href.globalMatch(html)) {
            const QString target = m.captured(1).isEmpty() ? page : m.captured(1);
            SCOPED_TRACE((page + " -> " + m.captured(0)).toStdString());
            ASSERT_TRUE(QFileInfo::exists(kHelpDir + target));
            if (!m.captured(2).isEmpty()) {
                const QString targetHtml = QString::fromUtf8(readTestFile(kHelpDir + target));
                EXPECT_TRUE(targetHtml.contains(QStringLiteral("id=\"") + m.captured(2) + u'"'));
            }
        }
    }
}

namespace {

QSet<QString> anchorsOf(const QString &file)
{
    static const QRegularExpression id(QStringLiteral("id=\"([^\"]*)\""));
    QSet<QString> ids;
    for (const QRegularExpressionMatch &m : id.globalMatch(QString::fromUtf8(readTestFile(file))))
        ids.insert(m.captured(1));
    return ids;
}

QStringList topicLines(const QString &file)
{
    QStringList lines;
    for (const QString &line : QString::fromUtf8(readTestFile(file)).split(u'\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
            lines << line.trimmed();
    return lines;
}

} // namespace

// Every page of the English help has its Chinese page with the same anchors, and the contexts lead
// to the same places in both: F1 anywhere in program-zh opens the Chinese text of what the English
// build would show.
TEST(HelpZh, EveryEnglishPageHasItsChinesePage)
{
    const QString enDir = QStringLiteral(TEST_BIN_DIR "/help/");
    const QStringList pages = QDir(enDir).entryList({"*.html"});
    ASSERT_GT(pages.size(), 10);
    for (const QString &page : pages) {
        SCOPED_TRACE(page.toStdString());
        ASSERT_TRUE(QFileInfo::exists(kHelpDir + page));
        EXPECT_EQ(anchorsOf(kHelpDir + page), anchorsOf(enDir + page));
    }
    EXPECT_EQ(topicLines(kHelpDir + "topics.txt"), topicLines(enDir + "topics.txt"));
}
