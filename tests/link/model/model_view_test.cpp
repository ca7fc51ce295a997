/*
 * Exercises CModelView, the page that shows and edits the identity block of the global RadioImage.
 * The fixture fixes the model name and records every message box text instead of showing it.
 * open() puts an image in RadioImage before it builds and initialises a view, so each test
 * prepares the image first and then opens the page. Table-driven cases check how the block bytes
 * are shown, that an edited field is written back on its own, that the access prompt unlocks
 * editing and the transfer buttons, and that reads and writes through an emulated radio keep the
 * window drawing and touch only the identity block. IdentityDate checks the date decoder on its
 * own.
 */
#include "link/model/model_view.h"

#include "app/app_globals.h"
#include "link/link_fixture.h"
#include "link/link_transfer.h"
#include "shell/message_box.h"
#include "support/page_test_image.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace page_test;

// The identity block's address and size. The tests compare, copy and fill only this range when
// they decide what may have changed.
const ImageField kBlock = region::identity;

// The identity block from hex text (64 bytes at most; the rest stays 0xFF) in a pattern image.
ImageBytes identityImage(const char *hex)
{
    // The bytes around the block come from patternImage, so the later diffs would show a stray
    // write outside the block.
    ImageBytes image = patternImage(4);
    // The block is erased to 0xFF before the hex is written, so a shorter hex string leaves the
    // rest of the block at 0xFF. An empty string leaves the whole block erased.
    fillField(image, kBlock, 0xFF);
    putBytes(image, kBlock.addr, hex);
    return image;
}

// Each test gets a fresh fixture, but the globals it sets (model name, port name, message
// responder, access prompt) live outside it, which is why TearDown puts each of them back.
class ModelViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An erased model field, or one that is no model, shows this name, as the first and last
        // view cases expect.
        g_strModelName = QStringLiteral("PX-2000");
        // Message boxes are answered with Ok at once and only their text is kept, so a transfer's
        // result can be checked without a dialog blocking the test.
        setMessageResponder([this](const QString &, const QString &text, QMessageBox::StandardButtons) {
            messages << text;
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        // The view is destroyed before the hooks it may call are cleared.
        view.reset();
        setMessageResponder(nullptr);
        CModelView::setAccessPrompt(nullptr);
        g_strModelName.clear();
        g_strPortName.clear();
    }
    // OnInitialUpdate fills the edits from RadioImage, so the image has to be in place before the
    // view exists. Calling open again replaces the previous view.
    void open(const ImageBytes &image)
    {
        RadioImage = image;
        view = std::make_unique<CModelView>();
        view->show();
        view->OnInitialUpdate();
    }
    // The five edits are joined with '|' in the order of ViewCase::shown. Empty fields leave bars
    // side by side, so an erased block gives "|PX-2000|||".
    QString shown() const
    {
        QStringList t{view->serialEdit()->text(), view->modelEdit()->text(), view->machineCodeEdit()->text(),
                      view->firmwareEdit()->text(), view->lastProgramEdit()->text()};
        return t.join(u'|');
    }

    std::unique_ptr<CModelView> view;
    QStringList messages;
};

struct ViewCase
{
    const char *what;
    // Hex for the start of the block. An empty string means an erased block.
    const char *block;
    const char *shown;   // serial, model, machine code, firmware, last program time
};

// Serial 0x7F00, model 0x7F08, machine code 0x7F10, firmware 0x7F20, date 0x7F28.
constexpr ViewCase viewCases[] = {
    {"erased", "", "|PX-2000|||"},
    {"short serial and machine code, model ended by 0x00",
     "31 32 33 FF FF FF FF FF 41 42 2D 35 00 FF FF FF 41 42 43 FF FF FF FF FF FF FF FF FF FF FF FF FF "
     "56 31 2E 30 32 20 62 FF 24 20 03 14",
     "00000123|AB-5|0000000000000ABC|V1.02 b|2024-3-14"},
    {"full fields, lower-case serial, a date that is no date",
     "61 62 63 31 32 33 34 35 58 59 2D 31 32 33 34 35 41 42 43 44 45 46 47 48 31 32 33 34 35 36 37 38 "
     "7F 56 32 FF FF FF FF FF 24 20 13 01",
     "ABC12345|XY-12345|ABCDEFGH12345678||"},
    {"no serial entered, a model that is no model", "20 20 20 20 20 20 20 20 2E 2E FF FF FF FF FF FF", "|PX-2000|||"},
};

// For every case the text shown must match. Then a save, a reload and the page's close, with
// nothing edited, must leave every byte as it was. This holds even where the text differs from the
// bytes, for example a short serial shown as 00000123, or an erased model shown as the model name.
TEST_F(ModelViewTest, ShowsTheBlockAndLookingChangesNoByte)
{
    for (const ViewCase &c : viewCases) {
        SCOPED_TRACE(c.what);
        const ImageBytes image = identityImage(c.block);
        open(image);
        EXPECT_EQ(shown().toStdString(), c.shown);
        view->SaveToImage();
        view->LoadFromImage();
        view->OnDestroy();
        EXPECT_EQ(diff(RadioImage, image), "");
    }
}

// edit is a pointer to a member accessor, so one loop can type into whichever field a case names.
struct StoreCase
{
    const char *what;
    QLineEdit *(CModelView::*edit)() const;
    const char *typed;
    // The address and size of the only field the case expects to change.
    ImageField at;
    const char *stored;
};

// From the cases: the serial is padded on the left or cut to eight characters. A cleared serial or
// machine code is stored as spaces. The machine code keeps only what comes before the first
// character that is no letter or digit. A cleared model stores the model name.
const StoreCase storeCases[] = {
    {"serial padded", &CModelView::serialEdit, "77", {0x7F00, 8}, "30 30 30 30 30 30 37 37"},
    {"serial cut", &CModelView::serialEdit, "123456789", {0x7F00, 8}, "31 32 33 34 35 36 37 38"},
    {"serial cleared", &CModelView::serialEdit, "", {0x7F00, 8}, "20 20 20 20 20 20 20 20"},
    {"machine code up to what is no letter or digit", &CModelView::machineCodeEdit, "AB CD", {0x7F10, 16},
     "30 30 30 30 30 30 30 30 30 30 30 41 42 FF FF FF"},
    {"machine code cleared", &CModelView::machineCodeEdit, "", {0x7F10, 16},
     "20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20"},
    {"model", &CModelView::modelEdit, "XY-9", {0x7F08, 8}, "58 59 2D 39 FF FF FF FF"},
    {"model cleared takes the model name", &CModelView::modelEdit, "", {0x7F08, 8}, "50 58 2D 32 30 30 30 FF"},
};

// Every case opens a fresh copy of the same image, so one case's edit cannot leak into the next.
TEST_F(ModelViewTest, AnEditedFieldIsStoredAloneAsTheRadioWantsIt)
{
    const ImageBytes image = identityImage(
        "31 32 33 34 35 36 37 38 41 42 2D 35 FF FF FF FF 41 42 43 44 45 46 47 48 31 32 33 34 35 36 37 38 "
        "56 31 FF FF FF FF FF FF 24 20 03 14");
    for (const StoreCase &c : storeCases) {
        SCOPED_TRACE(c.what);
        open(image);
        (view.get()->*c.edit)()->setText(QString::fromLatin1(c.typed));
        // The typed text reaches RadioImage when the page is closed.
        view->OnDestroy();
        EXPECT_EQ(bytesAt(RadioImage, c.at), hexBytes(c.stored));
        ImageBytes expected = RadioImage;
        // Copying the original field back into the result must give the original image. Any other
        // byte that changed leaves the diff non-empty.
        std::copy_n(image.begin() + c.at.addr, c.at.size, expected.begin() + c.at.addr);
        EXPECT_EQ(diff(expected, image), "") << "nothing else changed";
    }
}

// Before any access the read and password buttons are hidden. A refused prompt leaves the edits
// disabled and the write button hidden. An accepted one enables the serial and model edits, but
// not the machine code, and shows both transfer buttons.
TEST_F(ModelViewTest, AccessCodeUnlocksTheIdentityTransfer)
{
    open(identityImage(""));
    EXPECT_FALSE(view->readButton()->isVisible());
    EXPECT_FALSE(view->passwordButton()->isVisible()) << "nothing shows the way in";

    // The prompt is replaced by a lambda that returns the answer. TearDown removes it.
    CModelView::setAccessPrompt([](QWidget *) { return false; });
    view->OnPasswordButton();
    EXPECT_FALSE(view->serialEdit()->isEnabled());
    EXPECT_FALSE(view->writeButton()->isVisible());

    CModelView::setAccessPrompt([](QWidget *) { return true; });
    view->OnPasswordButton();
    EXPECT_TRUE(view->serialEdit()->isEnabled());
    EXPECT_TRUE(view->modelEdit()->isEnabled());
    EXPECT_FALSE(view->machineCodeEdit()->isEnabled());
    EXPECT_TRUE(view->readButton()->isVisible());
    EXPECT_TRUE(view->writeButton()->isVisible());
}

TEST_F(ModelViewTest, WriteAndReadTheBlockWhileTheWindowKeepsDrawing)
{
    // With the Slow fault on the first block and a 250 ms delay, the write lasts long enough for
    // the 20 ms timer below to fire at least five times.
    RadioEmulator::Options slow;
    slow.fault = RadioEmulator::Fault::Slow;
    slow.block = 0;
    slow.slowDelayMs = 250;
    RadioEmulator radio(slow);
    ImageBytes radioMemory = patternImage(1);
    // The radio's serial differs from the page's, so the read below can be seen to replace it.
    putBytes(radioMemory, kBlock.addr, "52 30 30 30 30 30 34 32");
    radio.setMemory(radioMemory);
    ASSERT_TRUE(radio.start());
    // The page's transfers open the port named by g_strPortName.
    g_strPortName = radio.portPath();

    open(identityImage("31 32 33 FF FF FF FF FF"));
    view->serialEdit()->setText(QStringLiteral("456"));
    int ticks = 0;
    bool disabledMeanwhile = false;
    QTimer timer;
    // Samples the page's enabled state while the transfer runs, to show that it was disabled at
    // some point.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        disabledMeanwhile = disabledMeanwhile || !view->isEnabled();
    });
    timer.start(20);

    // The call returns only after the transfer, yet the timer ticks meanwhile, so the event loop
    // kept running during the write.
    view->OnWriteButton();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Write successfully!")});
    EXPECT_GE(ticks, 5) << "the window went on with its events";
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(view->isEnabled());
    // The typed serial is shown padded once it has been stored and written.
    EXPECT_EQ(view->serialEdit()->text(), QStringLiteral("00000456"));
    radio.waitQuiet();
    const ImageBytes memory = radio.memory();
    // The radio now holds the image's whole block, including the write date the transfer stamped.
    EXPECT_EQ(bytesAt(memory, kBlock), bytesAt(RadioImage, kBlock));
    EXPECT_EQ(bytesAt(memory, {0x7F00, 8}), hexBytes("30 30 30 30 30 34 35 36"));
    const QDate today = QDate::currentDate();
    // The date edit keeps the date the page loaded, which was empty for this block, while the
    // image gets today's month and day as BCD bytes at 0x7F2A.
    EXPECT_EQ(view->lastProgramEdit()->text(), QString()) << "the page shows the date it loaded";
    EXPECT_EQ(bytesAt(RadioImage, {0x7F2A, 2}), (std::vector<uint8_t>{ByteToBcd(today.month()), ByteToBcd(today.day())}));

    // The radio's block, as another program might have left it.
    ImageBytes changed = radio.memory();
    // A serial with a letter and a different model replace the start of the block in the radio's
    // memory.
    putBytes(changed, kBlock.addr, "52 30 30 30 30 30 34 32 51 51 2D 31 FF FF FF FF");
    radio.setMemory(changed);
    const ImageBytes before = RadioImage;
    // The read replaces only the identity block of RadioImage and refreshes the edits. The serial
    // is already eight characters, so it is shown unpadded.
    view->OnReadButton();
    EXPECT_EQ(messages.last(), QStringLiteral("Read Successfully"));
    EXPECT_EQ(view->serialEdit()->text(), QStringLiteral("R0000042"));
    EXPECT_EQ(view->modelEdit()->text(), QStringLiteral("QQ-1"));
    ImageBytes expected = before;
    std::copy_n(changed.begin() + kBlock.addr, kBlock.size, expected.begin() + kBlock.addr);
    EXPECT_EQ(diff(RadioImage, expected), "");
}

// A port path that cannot be opened gives exactly one message starting with the open-error text.
// RadioImage is left byte for byte, and the busy counter is back at zero afterwards.
TEST_F(ModelViewTest, AFailedTransferSaysWhyAndLeavesTheBlock)
{
    g_strPortName = QStringLiteral("/nonexistent/ttyRadio");
    const ImageBytes image = identityImage("31 32 33 FF FF FF FF FF");
    open(image);
    view->OnReadButton();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Cound not open the port")));
    EXPECT_EQ(diff(RadioImage, image), "");
    EXPECT_EQ(g_bLinkBusy.load(), 0);
}

// Reads through LinkThreadProc directly, opens and closes the page without editing, then writes
// the image back. The radio's short serial must keep its raw bytes even though the page showed it
// zero-padded.
TEST_F(ModelViewTest, ViewedThenWrittenTheRadioKeepsItsSerial)
{
    RadioEmulator radio;
    ImageBytes radioMemory = patternImage(1);
    putBytes(radioMemory, kBlock.addr, "31 32 33 34 35 FF FF FF");   // shown as 00012345
    radio.setMemory(radioMemory);
    ASSERT_TRUE(radio.start());
    LinkJob read;
    read.portName = radio.portPath();
    read.image = &RadioImage;
    // LinkThreadProc returns 1 on success. The read job leaves m_bRead at its default.
    ASSERT_EQ(LinkThreadProc(read), 1);

    view = std::make_unique<CModelView>();
    view->show();
    view->OnInitialUpdate();
    EXPECT_EQ(view->serialEdit()->text(), QStringLiteral("00012345"));
    view->OnDestroy();
    view.reset();

    LinkJob write;
    // Zero selects the write direction.
    write.m_bRead = 0;
    write.portName = radio.portPath();
    write.image = &RadioImage;
    ASSERT_EQ(LinkThreadProc(write), 1);
    radio.waitQuiet();
    EXPECT_EQ(bytesAt(radio.memory(), {0x7F00, 8}), hexBytes("31 32 33 34 35 FF FF FF"));
}

// The year is two BCD bytes, low byte first, followed by BCD month and day. The text drops leading
// zeros of the month and day. A date that is not in the calendar gives an empty string: 29
// February outside a leap year, month 13, month 0, a non-decimal digit, or an erased field.
// 2024-2-29 is shown because 2024 is a leap year.
TEST(IdentityDate, ShownOnlyForACalendarDate)
{
    struct DateCase
    {
        const char *bytes;
        const char *text;
    };
    for (const DateCase &c : {DateCase{"24 20 03 14", "2024-3-14"}, {"99 19 12 31", "1999-12-31"}, {"24 20 02 29", "2024-2-29"},
                              {"23 20 02 29", ""}, {"24 20 13 01", ""}, {"24 20 00 01", ""}, {"24 20 03 1A", ""},
                              {"FF FF FF FF", ""}}) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(identityDateText(hexBytes(c.bytes).data()).toStdString(), c.text);
    }
}

} // namespace
