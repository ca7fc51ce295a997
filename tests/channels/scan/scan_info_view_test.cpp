/*
 * Exercises the scan settings page against a radio image with a known set of channels in use. A
 * helper installs the image in RadioImage and opens the view on it; the tests then read the
 * widgets after OnInitialUpdate and compare the bytes that OnDestroy or SaveToImage write back.
 * scan::channelChoices and scan::channelEntry are checked on their own. Further tests cover the
 * load and store of the scan block, the special-channel list being enabled by transmit mode, and
 * the remain-time spin edit's half-second steps, wrap-around and faster repeat while its arrow is
 * held.
 */
#include "channels/scan/scan_info_view.h"

#include "channels/scan/scan_channels.h"
#include "channels/scan/scan_layout.h"
#include "shell/field_normaliser.h"
#include "support/page_test_image.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace page_test;

// Channels 3, 50 and 256 in use; channel 5 is empty and channel 7 has the 0x00 marker.
ImageBytes scanImage()
{
    // Every one of the 256 records gets its defaults before four are marked in use, so channel 5
    // is left unused.
    ImageBytes image = defaultImage();
    for (int n = 1; n <= 256; ++n)
        SetChannelDefaults(image, n);
    for (int n : {3, 7, 50, 256})
        useChannel(image, n);
    // Setting byte 3 of the record to 0x00 empties channel 7 again even though useChannel marked
    // it, which is why 7 is missing from the expected choices.
    channelRecord(image, 7)[3] = 0x00;
    return image;
}

std::unique_ptr<CScanInfoView> openScan(const ImageBytes &image)
{
    // The view reads the global RadioImage, so the image must be in place before the view is made
    // and initialised; the arrow test later needs the shown view's window handle.
    RadioImage = image;
    auto view = std::make_unique<CScanInfoView>();
    view->show();
    view->OnInitialUpdate();
    return view;
}

TEST(ScanChannels, OnlyChannelsInUseAndOnlyExactly)
{
    const std::vector<int> choices = scan::channelChoices(scanImage());
    EXPECT_EQ(choices, (std::vector<int>{3, 50, 256})) << "FF and 00 both mark an empty channel";
    struct RefCase
    {
        uint16_t ref;
        int entry;
    };
    // channelEntry gives 0 for 0xFFFF, 0, an unused channel (5) or one past 256 (300), and
    // otherwise the list position plus one: 50 is choices[1], so entry 2, and 256 is choices[2],
    // so entry 3.
    for (const RefCase c : {RefCase{0xFFFF, 0}, {0, 0}, {5, 0}, {50, 2}, {256, 3}, {300, 0}}) {
        SCOPED_TRACE(c.ref);
        EXPECT_EQ(scan::channelEntry(choices, c.ref), c.entry);
    }
}

struct ScanCase
{
    const char *what;
    const char *bytes;   // 0x2340-0x234B; A5/5A where the page edits nothing
    const char *shown;   // mode, remain time, resume delay, tx mode, special, priority, begin and end beep
    // Bytes the scan block must hold once OnDestroy has written the view back.
    const char *stored;
};

constexpr ScanCase scanCases[] = {
    {"remain time off the half second, priority 256, special channel not in use", "01 1B A5 05 5A A5 5A 55 00 01 05 00",
     "Carrier|2.5|0.5|Last Ch|None|256|Off|On", "01 19 A5 05 5A A5 5A 55 00 01 FF FF"},
    {"everything outside its range", "07 78 A5 00 5A A5 5A FE 2C 01 00 00",
     "Carrier|3.0|3.0|Special Ch|3|None|On|Off", "01 1E A5 1E 5A A5 5A BE FF FF 03 00"},
    {"channel 50, and 5 that is not in use", "02 64 A5 32 5A A5 5A 3C 05 00 32 00",
     "Search|10.0|5.0|Scan enter ch|50|None|Off|Off", "02 64 A5 32 5A A5 5A 3C FF FF 32 00"},
    {"\"Special Ch\" naming channel 200, not in use: the first channel in use, already at the first store",
     "01 1E A5 1E 5A A5 5A 80 FF FF C8 00", "Carrier|3.0|3.0|Special Ch|3|None|Off|Off", "01 1E A5 1E 5A A5 5A 80 FF FF 03 00"},
    {"no channels named", "00 05 A5 01 5A A5 5A 00 FF FF FF FF", "Time|0.5|0.1|Scan enter ch|None|None|Off|Off",
     "00 05 A5 01 5A A5 5A 00 FF FF FF FF"},
};

TEST(ScanInfoView, LoadsAndStoresTheBlock)
{
    for (const ScanCase &c : scanCases) {
        SCOPED_TRACE(c.what);
        ImageBytes image = scanImage();
        putBytes(image, region::scan.addr, c.bytes);
        // openScan copies the image into RadioImage, so the check after OnDestroy reads the global
        // and not the local image.
        auto view = openScan(image);
        const QStringList shown{view->modeList()->currentText(),   view->remainTimeSpin()->edit()->text(),
                                view->resumeDelaySpin()->edit()->text(), view->txModeList()->currentText(),
                                view->specialList()->currentText(), view->priorityList()->currentText(),
                                view->beginBeepList()->currentText(), view->endBeepList()->currentText()};
        EXPECT_EQ(shown.join(u'|').toStdString(), c.shown);
        view->OnDestroy();
        EXPECT_EQ(bytesAt(RadioImage, region::scan), hexBytes(c.stored));
    }
}

TEST(ScanInfoView, SpecialChannelOnlyForSpecialCh)
{
    ImageBytes image = scanImage();
    putBytes(image, region::scan.addr, "01 1E A5 1E 5A A5 5A 00 FF FF FF FF");
    auto view = openScan(image);
    QComboBox *special = view->specialList();
    // The block loaded here does not select the special transmit mode, and loading does not emit
    // activated, so the list stays disabled.
    EXPECT_FALSE(special->isEnabled()) << "loading runs no handler of a user's change";

    // setCurrentIndex alone does not emit activated, so the lambda emits it by hand to run the
    // view's handler as a user's choice would.
    const auto choose = [](QComboBox *list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    };
    // Choosing index 2 enables the special list; with no special channel stored, it selects 3, the
    // first channel in use.
    choose(view->txModeList(), 2);
    EXPECT_TRUE(special->isEnabled());
    EXPECT_EQ(special->currentText(), QStringLiteral("3")) << "the first channel in use";
    choose(special, 2);
    EXPECT_EQ(special->currentText(), QStringLiteral("50"));
    // Choosing the None entry at index 0 is turned back into the first channel in use, so a
    // special channel stays set while the mode needs one.
    choose(special, 0);
    EXPECT_EQ(special->currentText(), QStringLiteral("3")) << "\"None\" is no special channel";

    // Index 3 is channel 256. Switching the mode away then disables the list, but SaveToImage
    // still writes 256.
    choose(special, 3);
    choose(view->txModeList(), 1);
    EXPECT_FALSE(special->isEnabled());
    view->SaveToImage();
    EXPECT_EQ(readField(RadioImage, scan::specialChannel), 256) << "kept and stored while disabled";
}

struct StepCase
{
    const char *typed;
    int delta;   // then one click (0: none)
    const char *shown;
};

TEST(ScanInfoView, RemainTimeMovesInHalfSeconds)
{
    auto view = openScan(scanImage());
    CSpinEdit *spin = view->remainTimeSpin();
    // Without a click, a focus-out runs the normaliser: 7.3 gives 7.0, 2.75 gives 2.5, and 0.4 or
    // 12, outside 0.5 to 10.0, become 3.0. A click of 5 from 7.3 gives 7.5. From 10.0 it wraps to
    // 0.5, and -5 from 0.5 wraps to 10.0. A click of 10 from 4.5 gives 5.0, not 5.5.
    for (const StepCase &c : {StepCase{"7.3", 0, "7.0"}, {"2.75", 0, "2.5"}, {"0.4", 0, "3.0"}, {"12", 0, "3.0"},
                              {"7.0", 5, "7.5"}, {"7.3", 5, "7.5"}, {"10.0", 5, "0.5"}, {"0.5", -5, "10.0"},
                              {"4.5", 10, "5.0"}}) {
        SCOPED_TRACE(c.typed);
        spin->edit()->setText(QString::fromLatin1(c.typed));
        if (c.delta) {
            emit spin->DeltaPos(c.delta);
        } else {
            // A focus-out event sent straight to the spin runs its normaliser without a real focus
            // change.
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(spin, &out);
        }
        EXPECT_EQ(spin->edit()->text().toStdString(), c.shown);
    }

    // Typed and saved without leaving the edit: stored as shown after its normaliser.
    spin->edit()->setText(QStringLiteral("6.8"));
    // SaveToImage normalises the still-focused text first: 6.8 shows as 6.5, and the field stores
    // 65, the value in tenths of a second.
    view->SaveToImage();
    EXPECT_EQ(spin->edit()->text(), QStringLiteral("6.5"));
    EXPECT_EQ(readField(RadioImage, scan::remainTime), 65);
}

TEST(ScanInfoView, RemainTimeArrowHeldGoesFasterAfterASecond)
{
    auto view = openScan(scanImage());
    CSpinEdit *spin = view->remainTimeSpin();
    ASSERT_TRUE(activate(view.get()));
    std::vector<std::pair<qint64, int>> deltas;
    QElapsedTimer held;
    // Each DeltaPos is logged with the milliseconds elapsed since the press.
    QObject::connect(spin, &CSpinEdit::DeltaPos, spin, [&](int delta) { deltas.emplace_back(held.elapsed(), delta); });

    // Pressed and held on the up arrow, as the window system reports it.
    QWindow *window = view->windowHandle();
    // A point 4 pixels in from the right edge and a quarter of the height down lies on the up
    // arrow. It is mapped into view coordinates because the events go to the view's QWindow.
    const QPointF at = spin->mapTo(view.get(), QPointF(spin->width() - 4, spin->height() / 4.0));
    held.start();
    QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    // The arrow is held for 1.6 s, well past the one-second change of pace.
    wait(1600);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &release);

    ASSERT_GE(deltas.size(), 3u);
    // Repeats within 50 ms of the one-second mark are not checked, which leaves slack for timer
    // jitter; before it each delta is 5, after it 10.
    for (const auto &[ms, delta] : deltas) {
        SCOPED_TRACE(ms);
        if (ms < 950) {
            EXPECT_EQ(delta, 5);
        } else if (ms > 1050) {
            EXPECT_EQ(delta, 10);
        }
    }
    EXPECT_EQ(deltas.back().second, 10);
}

} // namespace
