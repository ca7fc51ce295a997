/*
 * Tests how help context numbers turn into help pages and how F1 is routed while a dialog is open.
 * HelpTopicFile resolves a context to a page in the folder of g_strHelpFile, falling back to the
 * start page. installHelpKeys gives an owner a callback that F1 calls with a context number, but
 * only while a modal dialog is up.
 */
#include "app/app_globals.h"
#include "shell/help_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

namespace {

// sendEvent delivers the key synchronously, so any handler has already run when this returns and
// the test can check the result at once.
void pressF1(QWidget *widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

} // namespace

TEST(HelpWindow, ContextsOpenTheirPageAndUnknownOnesTheStartPage)
{
    // Topic pages are resolved in the same folder as this start page, so every expected path below
    // starts with TEST_BIN_DIR "/help/".
    g_strHelpFile = QStringLiteral(TEST_BIN_DIR "/help/index.html");
    RegisterHelpTopic(32791, QStringLiteral("channel.html"));   // as the Channel page registers it
    struct Case { int context; const char *page; };
    // Context 0 and the unregistered 12345 both fall back to index.html; only 32791 has a page of
    // its own.
    const Case cases[] = {{0, "index.html"}, {32791, "channel.html"}, {12345, "index.html"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.context);
        EXPECT_EQ(HelpTopicFile(c.context), QStringLiteral(TEST_BIN_DIR "/help/") + c.page);
    }
    // Without the help beside the program nothing opens and nothing is reported.
    g_strHelpFile = QStringLiteral("/nonexistent/help/index.html");
    // When the help file is absent, the resolved path is the help file itself rather than the
    // topic page.
    EXPECT_EQ(HelpTopicFile(32791), g_strHelpFile);
    ShowHelp(nullptr, 32791);
}

TEST(HelpWindow, F1InAModalDialogAsksForItsContext)
{
    QWidget owner;
    std::vector<int> asked;
    installHelpKeys(&owner, [&asked](int context) { asked.push_back(context); });

    // expected lists the context reported for F1 in the edit, then for F1 on the button, in that
    // order.
    struct Case { int dialogContext; int editContext; std::vector<int> expected; };
    const Case cases[] = {
        {32772, 0, {32772, 32772}},       // the dialog's own, wherever F1 is pressed
        {32772, 32791, {32791, 32772}},   // a control's own comes first
        {0, 0, {0, 0}},                   // nothing declared: the start page
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dialogContext << " / " << c.editContext);
        QDialog dialog;
        auto *edit = new QLineEdit(&dialog);
        auto *button = new QPushButton(QStringLiteral("OK"), &dialog);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(edit);
        layout->addWidget(button);
        // A context of 0 means nothing is declared, so no setHelpContext call is made for it.
        if (c.dialogContext)
            setHelpContext(&dialog, c.dialogContext);
        if (c.editContext)
            setHelpContext(edit, c.editContext);
        dialog.setModal(true);
        dialog.show();
        asked.clear();
        pressF1(edit);
        pressF1(button);
        EXPECT_EQ(asked, c.expected);
    }

    // Without a modal dialog F1 is the widget's own business.
    QDialog modeless;
    // This dialog declares a context, yet F1 on it must not reach the callback because it is not
    // modal.
    setHelpContext(&modeless, 32772);
    modeless.show();
    asked.clear();
    pressF1(&modeless);
    EXPECT_TRUE(asked.empty());
}
