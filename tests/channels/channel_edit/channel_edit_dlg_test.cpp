/*
 * Tests CChannelEditDlg against the image from editorImage. The fixture installs that image in
 * RadioImage and reads its band ranges. Each test opens the dialog on one channel number and
 * drives its fields through focus changes, key presses, stepping, or direct calls to the
 * kill-focus handlers. It then checks the field texts and the record and alias stored back into
 * RadioImage. Closing the dialog stores the channel shown, so byte checks follow close(), except
 * where stepping to another channel stores the one left.
 */
#include "channels/channel_edit/channel_edit_dlg.h"

#include "channels/channel_form/channel_fields_ui.h"
#include "channels/channel_images.h"
#include "shell/edit_combo.h"
#include "shell/field_normaliser.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace channel_images;

namespace {

class ChannelEditDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reset before reading, so bands from an earlier test cannot stay configured alongside
        // this image's.
        resetBandTable();
        RadioImage = editorImage();
        readBandRanges(RadioImage);
    }
    void TearDown() override { resetBandTable(); }

    std::unique_ptr<CChannelEditDlg> open(int channel)
    {
        auto dlg = std::make_unique<CChannelEditDlg>();
        // The channel number must be set before show(), which is when the tests expect that
        // channel to load.
        dlg->m_nChannel = channel;
        dlg->show();
        // Qt only grants keyboard focus inside the active window, so hasFocus checks need this.
        QApplication::setActiveWindow(dlg.get());
        return dlg;
    }

    static void press(QWidget *target, int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
        // Handles whatever the key queued, such as a close, before the test looks at the dialog.
        QApplication::processEvents();
    }
};

} // namespace

// Opening a channel and closing the dialog without touching anything gives every byte back.
TEST_F(ChannelEditDlgTest, LoadThenCloseKeepsCanonicalRecords)
{
    // Channels 10 onward take the canonical records in turn, one dialog each.
    int n = 10;
    for (const Record &record : kCanonical) {
        SCOPED_TRACE(n);
        std::copy(record.begin(), record.end(), channelRecord(RadioImage, n));
        // A full 16-character alias, one per channel, so the check covers an alias at its longest.
        writeChannelAlias(RadioImage, n, QStringLiteral("SIXTEEN CHARS %1").arg(n));
        const ImageBytes before = RadioImage;
        auto dlg = open(n);
        dlg->close();
        EXPECT_EQ(recordAt(channelRecord(RadioImage, n)), record);
        // The whole image is compared, so neither the alias nor any other channel may change on a
        // close without edits.
        EXPECT_EQ(RadioImage, before);
        ++n;
    }
}

// An empty channel as the program leaves it and one as a radio may hold it (every byte FF) become
// the same new channel: nothing of the stale bytes survives.
TEST_F(ChannelEditDlgTest, ReceiveFrequencyTypedIntoAnEmptyChannel)
{
    // The false pass leaves channel 9 as editorImage's defaults left it.
    for (const bool radioBytes : {false, true}) {
        SCOPED_TRACE(radioBytes ? "all FF" : "program's empty channel");
        if (radioBytes)
            std::fill_n(channelRecord(RadioImage, 9), chan::kRecordSize, 0xFF);
        auto dlg = open(9);
        CChannelFields &f = *dlg->fields();
        // An empty channel only allows its receive frequency to be typed.
        EXPECT_FALSE(f.tx->isEnabled());
        EXPECT_FALSE(f.analogGroup->isEnabled() || f.digitalGroup->isEnabled());
        EXPECT_TRUE(f.rx->isEnabled());
        f.rx->setFocus();
        f.rx->setText(QStringLiteral("145.0"));
        press(f.rx, Qt::Key_Return);   // commits where it is
        // The commit rounds the text to five decimals and leaves focus in the field.
        EXPECT_EQ(f.rx->text(), QStringLiteral("145.00000"));
        EXPECT_TRUE(f.rx->hasFocus());
        EXPECT_FALSE(f.analogGroup->isEnabled());
        // A new channel starts digital, so only the digital group opens up.
        EXPECT_TRUE(f.digitalGroup->isEnabled());
        // editorImage puts "Name 10" ahead of "Name 1" in display order.
        EXPECT_EQ(f.contact->currentText(), QStringLiteral("Name 10"));   // first in display order
        // Group list 3 is the first one editorImage marks in use.
        EXPECT_EQ(f.groupList->currentText(), QStringLiteral("3"));
        dlg->close();

        // Both passes expect these same bytes, so the all-FF start leaves no trace.
        const Record expected = {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x50, 0x14, 0xFF, 0xFF, 0xFF,
                                 0xFF, 0x00, 0x00, 0x06, 0x00, 0xD1, 0x00, 0x00, 0x00, 0x0A, 0x00,
                                 0x03, 0xFF, 0x03, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0xFF};
        EXPECT_EQ(recordAt(channelRecord(RadioImage, 9)), expected);
        // A new channel is given the alias "CH" and its number.
        EXPECT_EQ(readChannelAlias(RadioImage, 9), QStringLiteral("CH 9"));
    }
}

// The up-down wraps, a typed number is kept within 1..256, and the channel left is stored first.
TEST_F(ChannelEditDlgTest, ChannelNumberStepsAndWraps)
{
    // Channels 1 and 256 hold records, so wrapping in either direction lands on a channel in use.
    std::copy(kCanonical[0].begin(), kCanonical[0].end(), channelRecord(RadioImage, 1));
    std::copy(kCanonical[1].begin(), kCanonical[1].end(), channelRecord(RadioImage, 256));
    auto dlg = open(1);
    QLineEdit *number = dlg->numberEdit()->edit();
    // Stepping away must store this edit to channel 1 before channel 256 loads.
    dlg->fields()->alias->setText(QStringLiteral("FIRST"));
    dlg->numberEdit()->stepBy(-1);
    EXPECT_EQ(number->text(), QStringLiteral("256"));
    EXPECT_EQ(dlg->m_nChannel, 256);
    EXPECT_EQ(readChannelAlias(RadioImage, 1), QStringLiteral("FIRST"));
    // Channel 256's receive frequency shows that the new channel was loaded.
    EXPECT_EQ(dlg->fields()->rx->text(), QStringLiteral("435.00000"));
    dlg->numberEdit()->stepBy(1);
    // Numbers are shown zero-padded to three digits.
    EXPECT_EQ(number->text(), QStringLiteral("001"));

    struct Typed { const char *text, *shown; int channel; };
    // Out-of-range typed numbers clamp to the nearer end of 1..256.
    constexpr Typed typed[] = {{"300", "256", 256}, {"0", "001", 1}, {"17", "017", 17}};
    for (const auto &t : typed) {
        number->setText(QString::fromLatin1(t.text));
        // Called directly to commit the typed number as leaving the field would.
        dlg->OnChannelNumberKillFocus();
        EXPECT_EQ(number->text(), QString::fromLatin1(t.shown));
        EXPECT_EQ(dlg->m_nChannel, t.channel);
    }
    dlg->close();
}

// Every way of closing stores the channel shown, the field being typed in included; only Escape in
// the receive field closes.
TEST_F(ChannelEditDlgTest, ClosingStoresTheChannelShown)
{
    std::copy(kCanonical[0].begin(), kCanonical[0].end(), channelRecord(RadioImage, 4));
    auto dlg = open(4);
    CChannelFields &f = *dlg->fields();
    f.alias->setFocus();
    // Neither key in the alias field closes the dialog.
    press(f.alias, Qt::Key_Escape);
    press(f.alias, Qt::Key_Return);
    EXPECT_TRUE(dlg->isVisible());

    f.rxTone->setFocus();
    f.rxTone->setEditText(QStringLiteral("d25"));
    f.rx->setFocus();
    // Leaving the tone field commits it, turning the shorthand "d25" into its full DCS text.
    EXPECT_EQ(f.rxTone->currentText(), QStringLiteral("D025N"));
    f.rx->setText(QStringLiteral("146.0125"));
    // The typed frequency is never committed before Escape closes, yet it is still stored.
    press(f.rx, Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    const ChannelRecord stored = readChannel(RadioImage, 4);
    // 146.0125 MHz is stored as 14601250, in units of 10 Hz.
    EXPECT_EQ(stored.rxFreq, std::optional<uint32_t>(14601250));
    EXPECT_EQ(stored.rxTone, (ToneCode{0x25, 0x80}));
}

// Emptying the transmit frequency gives the previous one back; the receive frequency stays.
TEST_F(ChannelEditDlgTest, EmptiedTxKeepsRx)
{
    std::copy(kCanonical[1].begin(), kCanonical[1].end(), channelRecord(RadioImage, 2));
    auto dlg = open(2);
    CChannelFields &f = *dlg->fields();
    // The emptied field is committed through the kill-focus handler, as leaving it would.
    f.tx->setText(QString());
    dlg->OnTxFreqKillFocus();
    EXPECT_EQ(f.tx->text(), QStringLiteral("430.00000"));
    EXPECT_EQ(f.rx->text(), QStringLiteral("435.00000"));
    dlg->close();
    // Restoring the transmit frequency leaves the record byte for byte as loaded.
    EXPECT_EQ(recordAt(channelRecord(RadioImage, 2)), kCanonical[1]);
}
