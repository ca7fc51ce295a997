/*
 * Tests the boot-info view against a small channel image. Each test writes bytes into the boot
 * block and opens the view on that image. It reads the six combo boxes, or drives one of them, and
 * then checks the block written back into RadioImage. The block is written back by OnDestroy or by
 * SaveToImage. The fixture's open installs the image and reloads band limits before
 * OnInitialUpdate runs, and TearDown resets the band table so no test inherits another's bands.
 */
#include "channels/boot/boot_info_view.h"

#include "channels/boot/boot_layout.h"
#include "image/band_table.h"
#include "support/page_test_image.h"

#include <QComboBox>
#include <QFocusEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace page_test;

// Channels 5, 50 and 256 in use; only 50 and 256 lie in a configured band.
ImageBytes bootImage()
{
    // Every channel gets defaults first, so only the three channels marked below count as in use,
    // and channel 5's frequency is what keeps it out of the boot lists.
    ImageBytes image = defaultImage();
    for (int n = 1; n <= 256; ++n)
        SetChannelDefaults(image, n);
    for (int n : {5, 50, 256})
        useChannel(image, n);
    EncodeBcdFrequency(channelRecord(image, 5), 30000000);
    return image;
}

class BootInfoViewTest : public ::testing::Test
{
protected:
    // The band table is shared state, so it is cleared after each test as well as before each
    // open.
    void TearDown() override { resetBandTable(); }
    std::unique_ptr<CBootInfoView> open(const ImageBytes &image)
    {
        // RadioImage and the band limits must both be in place before OnInitialUpdate, since the
        // view fills its lists from them.
        RadioImage = image;
        resetBandTable();
        ReadBandLimits(image);
        auto view = std::make_unique<CBootInfoView>();
        view->show();
        view->OnInitialUpdate();
        return view;
    }
};

struct BootCase
{
    const char *what;
    // Hex text written at region::boot.addr before the view opens.
    const char *bytes;   // 0x7F80-0x7F85
    const char *shown;   // work mode, main, A machine, B machine, A boot ch, B boot ch
    // Hex text the block must hold after the view writes it back.
    const char *stored;
};

// In the second and third cases, values that no list entry can show load as defaults and are
// written back in that normalised form rather than as loaded.
constexpr BootCase bootCases[] = {
    {"channel 256 and 50, the other bits of the side byte kept", "01 A5 00 01 32 00", "Channel|B|A|B|256|50",
     "01 A5 00 01 32 00"},
    {"channel 5 lies in no band and is never taken for 50", "03 5A 05 00 00 00", "Frequency|A|B|A|None|None",
     "00 5A 00 00 00 00"},
    {"no channel, channel 300", "02 00 FF FF 2C 01", "Memory|A|A|A|None|None", "02 00 00 00 00 00"},
};

TEST_F(BootInfoViewTest, LoadsAndStoresTheBlock)
{
    // Each case gets a fresh image and view, so one case's write-back cannot leak into the next.
    for (const BootCase &c : bootCases) {
        SCOPED_TRACE(c.what);
        ImageBytes image = bootImage();
        putBytes(image, region::boot.addr, c.bytes);
        auto view = open(image);
        const QStringList shown{view->workModeList()->currentText(), view->mainMachineList()->currentText(),
                                view->aMachineList()->currentText(), view->bMachineList()->currentText(),
                                view->aBootList()->currentText(),    view->bBootList()->currentText()};
        EXPECT_EQ(shown.join(u'|').toStdString(), c.shown);
        // Channel 5 is in use but outside every band, so it is left out of the boot list.
        EXPECT_EQ(view->aBootList()->count(), 3) << "None, 50, 256";
        view->OnDestroy();
        EXPECT_EQ(bytesAt(RadioImage, region::boot), hexBytes(c.stored));
    }
}

TEST_F(BootInfoViewTest, ChangingASideStartsItsBootChannelOver)
{
    ImageBytes image = bootImage();
    putBytes(image, region::boot.addr, "01 00 32 00 00 01");
    auto view = open(image);
    QComboBox *machine = view->aMachineList();
    // setCurrentIndex alone never emits activated, so the signal is emitted by hand after a
    // FocusIn, giving the view the focus-then-choose sequence of a real click.
    const auto focusAndChoose = [&](int index) {
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(machine, &in);
        machine->setCurrentIndex(index);
        emit machine->activated(index);
    };

    // Index 0 is the side already loaded, so the boot channel must stay as it was.
    focusAndChoose(0);
    EXPECT_EQ(view->aBootList()->currentText(), QStringLiteral("50")) << "the same side again changes nothing";
    // Moving A to the other side clears A's boot channel only; B's choice is untouched.
    focusAndChoose(1);
    EXPECT_EQ(view->aBootList()->currentText(), QStringLiteral("None"));
    EXPECT_EQ(view->bBootList()->currentText(), QStringLiteral("256"));
    // SaveToImage writes the block while the view stays open.
    view->SaveToImage();
    EXPECT_EQ(bytesAt(RadioImage, region::boot), hexBytes("01 02 00 00 00 01"));
}

} // namespace
