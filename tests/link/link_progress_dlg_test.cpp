/*
 * Exercises the link progress dialog against a RadioEmulator: whole reads and writes, exits before
 * and during a transfer, a repeated OK, a failed write, a port that will not open, and F1 help.
 * Boxes replaces every message box with a responder that answers OK and logs the text, so a run
 * never waits for a user. runDialog opens the dialog modally and presses OK or Exit from a
 * zero-delay timer once the modal loop runs. It also records the percentage label at each progress
 * value. Each test then checks the bar range, those labels, the logged texts and the bytes the
 * radio received.
 */
#include "link/link_progress_dlg.h"

#include "link_fixture.h"
#include "shell/help_window.h"
#include "shell/message_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers every box with OK and keeps its text, together with what the radio had received by then.
struct Boxes
{
    // When a radio is given, each box first waits for the radio to go quiet and then copies what
    // it has received, so a test can see which bytes were on the wire before the message appeared.
    explicit Boxes(RadioEmulator *radio = nullptr)
    {
        setMessageResponder([this, radio](const QString &, const QString &text, QMessageBox::StandardButtons) {
            texts << text;
            if (radio) {
                radio->waitQuiet(30);
                wireAtBox = radio->received();
            }
            return QMessageBox::Ok;
        });
    }
    // The responder captures this, so it is cleared here; otherwise a later box would write into a
    // destroyed object.
    ~Boxes() { setMessageResponder(nullptr); }
    QStringList texts;
    Bytes wireAtBox;
};

// Holds the results of one runDialog call; success stays -1 and range stays 0 unless the run
// reaches the points that set them.
struct DialogRun
{
    int success = -1;
    int range = 0;
    std::map<int, QString> percentAt;  // progress value -> percentage text shown with it
    // Set only at the exitAt click: true when, right after Exit, the dialog is still visible and
    // its worker is still running.
    bool stayedOpenAfterExit = false;
};

// Buttons are found by object name, so the dialog must name them "ok" and "exit".
QPushButton *button(CLinkProgressDlg &dlg, const char *name) { return dlg.findChild<QPushButton *>(name); }

// Runs the dialog modally: OK at once (unless exitAt is 0), Exit when the bar reaches exitAt.
DialogRun runDialog(RadioEmulator &radio, ImageBytes &image, bool read, int exitAt = -1)
{
    DialogRun run;
    CLinkProgressDlg dlg;
    dlg.m_bRead = read ? 1 : 0;
    dlg.m_strCaption = read ? QStringLiteral("Read") : QStringLiteral("Write");
    dlg.setLinkTarget(image, radio.portPath());
    auto *bar = dlg.findChild<QProgressBar *>("progress");
    auto *percent = dlg.findChild<QLabel *>("percent");
    // The label is read inside the bar's signal, so the dialog must update the percentage text
    // before the bar value; otherwise each entry would hold the previous step's text. An exitAt of
    // -1 never matches a value.
    QObject::connect(bar, &QProgressBar::valueChanged, &dlg, [&](int value) {
        run.percentAt[value] = percent->text();
        if (value == exitAt) {
            button(dlg, "exit")->click();
            run.stayedOpenAfterExit = dlg.isVisible() && dlg.workerRunning();
        }
    });
    // The zero-delay timer fires only once DoModal's event loop runs. The range is read before OK
    // is pressed, so the dialog must size the bar from m_bRead alone.
    QTimer::singleShot(0, &dlg, [&] {
        run.range = bar->maximum();
        EXPECT_EQ(dlg.windowTitle(), dlg.m_strCaption);
        if (exitAt == 0)
            button(dlg, "exit")->click();
        else
            button(dlg, "ok")->click();
    });
    // Every path, success included, ends in Rejected, and afterwards no worker may run and
    // g_bLinkBusy must be 0. Waiting for the radio to go quiet makes received() hold the whole
    // exchange.
    EXPECT_EQ(dlg.DoModal(), QDialog::Rejected);
    run.success = dlg.m_bSuccess;
    EXPECT_FALSE(dlg.workerRunning());
    EXPECT_EQ(g_bLinkBusy.load(), 0);
    radio.waitQuiet();
    return run;
}

} // namespace

TEST(LinkProgressDlg, ReadShowsProgressAndTakesTheImage)
{
    RadioEmulator radio;
    radio.setMemory(patternImage(1));
    ASSERT_TRUE(radio.start());
    ImageBytes image = patternImage(2);
    Boxes boxes;

    const DialogRun run = runDialog(radio, image, true);

    EXPECT_EQ(run.success, 1);
    // 252 is (0x8000 - 0x0200) / 0x80 read blocks, and block 126 is exactly half of them; bytes
    // below 0x200 are not compared.
    EXPECT_EQ(run.range, 252);
    EXPECT_EQ(run.percentAt.at(126), QStringLiteral("50%"));
    EXPECT_EQ(run.percentAt.at(252), QStringLiteral("100%"));
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Read successfully")});
    const ImageBytes mem = radio.memory();
    EXPECT_TRUE(std::equal(image.begin() + 0x200, image.end(), mem.begin() + 0x200));
}

TEST(LinkProgressDlg, WriteCountsItsBlocks)
{
    RadioEmulator radio;
    ASSERT_TRUE(radio.start());
    ImageBytes image = patternImage(2);
    Boxes boxes;

    const DialogRun run = runDialog(radio, image, false);

    EXPECT_EQ(run.success, 1);
    // 197 equals the writeBlocks count: 178 blocks in 0x0200-0x5AFF, 17 in 0x5F80-0x67FF and two
    // at the top, while the two 8-byte frames add no step. Percentages are truncated: 74/197 is
    // 37.6% and shows "37%", and 100/197 shows "50%".
    EXPECT_EQ(run.range, 197);
    EXPECT_EQ(run.percentAt.at(74), QStringLiteral("37%"));
    EXPECT_EQ(run.percentAt.at(100), QStringLiteral("50%"));
    EXPECT_EQ(run.percentAt.at(197), QStringLiteral("100%"));
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Write successfully")});
}

TEST(LinkProgressDlg, ExitBeforeOkClosesWithoutTouchingTheRadio)
{
    RadioEmulator radio;
    ASSERT_TRUE(radio.start());
    ImageBytes image = patternImage(2);
    Boxes boxes;

    // An exitAt of 0 presses Exit instead of OK, so nothing is sent and success becomes 0.
    const DialogRun run = runDialog(radio, image, true, 0);

    EXPECT_EQ(run.success, 0);
    EXPECT_TRUE(radio.received().empty());
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST(LinkProgressDlg, ExitDuringTransferStopsAfterTheBlockWithEndW)
{
    for (const bool read : {true, false}) {
        SCOPED_TRACE(read ? "read" : "write");
        RadioEmulator radio;
        const ImageBytes radioBefore = patternImage(1);
        radio.setMemory(radioBefore);
        ASSERT_TRUE(radio.start());
        ImageBytes image = patternImage(2);
        Boxes boxes;

        // Exit is pressed when the bar reaches 10. The dialog must wait for its worker, which
        // stops within a few blocks (the last value stays below 20), closes even a read with ENDW
        // rather than ENDR, shows no message, and leaves the image unchanged in both directions.
        const DialogRun run = runDialog(radio, image, read, 10);

        EXPECT_EQ(run.success, 0);
        EXPECT_TRUE(run.stayedOpenAfterExit) << "the dialog waits for its worker";
        EXPECT_TRUE(boxes.texts.isEmpty());
        EXPECT_LT(run.percentAt.rbegin()->first, 20);
        EXPECT_TRUE(endsWith(radio.received(), kEndW));
        EXPECT_EQ(image, patternImage(2));
    }
}

TEST(LinkProgressDlg, SecondOkStartsNoSecondWorker)
{
    RadioEmulator radio;
    ASSERT_TRUE(radio.start());
    ImageBytes image = patternImage(2);
    Boxes boxes;
    CLinkProgressDlg dlg;
    dlg.m_bRead = 0;
    dlg.setLinkTarget(image, radio.portPath());
    // Both OnOK calls run in one slot, before the worker can finish; the second must not start
    // another worker, so the radio sees exactly one write and one ended session.
    QTimer::singleShot(0, &dlg, [&] {
        dlg.OnOK();
        dlg.OnOK();
    });
    dlg.DoModal();
    radio.waitQuiet();
    EXPECT_EQ(dlg.m_bSuccess, 1);
    EXPECT_EQ(radio.received(), expectedWriteWire(image));
    EXPECT_EQ(radio.endedSessions(), 1);
}

TEST(LinkProgressDlg, FailedWriteEndsTheSessionBeforeTheMessage)
{
    RadioEmulator radio(RadioEmulator::Options{RadioEmulator::Fault::NoAck, 3});
    ASSERT_TRUE(radio.start());
    ImageBytes image = patternImage(2);
    // NoAck at block 3 makes the write fail; because wireAtBox already ends in ENDW, the session
    // is closed before the error box is shown.
    Boxes boxes(&radio);

    const DialogRun run = runDialog(radio, image, false);

    EXPECT_EQ(run.success, 0);
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Communication error")});
    EXPECT_TRUE(endsWith(boxes.wireAtBox, kEndW));
}

TEST(LinkProgressDlg, PortThatCannotBeOpenedIsReportedWithItsReason)
{
    RadioEmulator radio;
    ASSERT_TRUE(radio.start());
    ImageBytes image = patternImage(2);
    Boxes boxes;
    CLinkProgressDlg dlg;
    dlg.setLinkTarget(image, QStringLiteral("/dev/no-such-serial-port"));
    QTimer::singleShot(0, &dlg, [&] { dlg.OnOK(); });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_bSuccess, 0);
    ASSERT_EQ(boxes.texts.size(), 1);
    // Only the prefix is fixed, since the text after it is the system's reason for the failed
    // open.
    EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("Cound not open the port\n")));
    EXPECT_EQ(image, patternImage(2));
}

TEST(LinkProgressDlg, F1AsksForTheHelpOfItsCommand)
{
    QWidget owner;
    std::vector<int> asked;
    installHelpKeys(&owner, [&asked](int context) { asked.push_back(context); });
    // The loop runs read first and then write, which sets the order of the two expected help
    // contexts.
    for (int read : {1, 0}) {
        CLinkProgressDlg dlg;
        dlg.m_bRead = read;
        dlg.setModal(true);
        dlg.show();
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(button(dlg, "ok"), &f1);
        dlg.hide();
    }
    EXPECT_EQ(asked, (std::vector<int>{32774, 32773}));   // Program > Read, Program > Write
}
