#include "channels/vfo/vfo_view.h"

#include "app/app_globals.h"
#include "channels/boot/boot_layout.h"
#include "channels/channel_form/channel_fields_ui.h"
#include "channels/channel_images.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

using namespace channel_images;

namespace {

class VfoViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetBandTable();
        RadioImage = editorImage();
        readBandRanges(RadioImage);
        std::copy(kCanonical[0].begin(), kCanonical[0].end(), vfoRecord(RadioImage, 0));
        std::copy(kCanonical[1].begin(), kCanonical[1].end(), vfoRecord(RadioImage, 1));
        EncodeBcdFrequency(vfoRecord(RadioImage, 0) + chan::offset.addr, 60000);   // 0.6 MHz
    }
    void TearDown() override
    {
        g_bDualMode = 0;
        resetBandTable();
    }

    std::unique_ptr<CVfoView> open()
    {
        auto view = std::make_unique<CVfoView>();
        view->show();
        QApplication::setActiveWindow(view.get());
        view->OnInitialUpdate();
        return view;
    }
};

} // namespace

// Changing the tab stores what was typed into the VFO left, into that VFO only.
TEST_F(VfoViewTest, TabChangeStoresThePendingEditIntoTheVfoLeft)
{
    g_bDualMode = 1;
    auto view = open();
    ASSERT_EQ(view->tabs()->count(), 2);
    EXPECT_EQ(view->tabs()->tabText(0), QStringLiteral("A"));
    EXPECT_EQ(view->tabs()->tabText(1), QStringLiteral("B"));
    CChannelFields &f = *view->fields();
    f.rx->setFocus();
    f.rx->setText(QStringLiteral("146.0123"));   // typed, not yet left
    const Record b = recordAt(vfoRecord(RadioImage, 1));

    view->tabs()->setCurrentIndex(1);
    EXPECT_EQ(view->currentRecord(), 1);
    EXPECT_EQ(readVfo(RadioImage, 0).rxFreq, std::optional<uint32_t>(14601000));
    EXPECT_EQ(readVfo(RadioImage, 0).txFreq, std::optional<uint32_t>(14661000));   // "+" 0.6 MHz
    EXPECT_EQ(recordAt(vfoRecord(RadioImage, 1)), b);
    EXPECT_EQ(f.rx->text(), QStringLiteral("435.00000"));

    view->tabs()->setCurrentIndex(0);
    EXPECT_EQ(recordAt(vfoRecord(RadioImage, 1)), b);
    EXPECT_EQ(f.rx->text(), QStringLiteral("146.01000"));
}

// Single work mode offers the main VFO alone; with the boot bit set that is B.
TEST_F(VfoViewTest, SingleModeEditsTheMainVfo)
{
    g_bDualMode = 0;
    writeField(RadioImage, boot::mainSide, 1);
    auto view = open();
    ASSERT_EQ(view->tabs()->count(), 1);
    EXPECT_EQ(view->tabs()->tabText(0), QStringLiteral("B"));
    const Record a = recordAt(vfoRecord(RadioImage, 0));
    view->fields()->power->setCurrentIndex(1);
    view->SaveToImage();
    EXPECT_TRUE(readVfo(RadioImage, 1).highPower());
    EXPECT_EQ(recordAt(vfoRecord(RadioImage, 0)), a);
}

// A store commits the field being typed in, as leaving it would; the direction that an offset
// pushes out of the band falls back to "Off" and the offset field follows.
TEST_F(VfoViewTest, StoreCommitsThePendingEdit)
{
    g_bDualMode = 1;
    auto view = open();
    view->offsetEdit()->setFocus();
    view->offsetEdit()->setText(QStringLiteral("40"));
    view->SaveToImage();
    ChannelRecord a = readVfo(RadioImage, 0);
    EXPECT_EQ(a.offset, std::optional<uint32_t>(4000000));
    EXPECT_EQ(a.offsetDirection, 0);   // 145 + 40 MHz lies above the band
    EXPECT_EQ(a.txFreq, a.rxFreq);
    EXPECT_EQ(view->directionList()->currentText(), QStringLiteral("Off"));
    EXPECT_FALSE(view->offsetEdit()->isEnabled());

    // Choosing "+" again applies again.
    view->offsetEdit()->setText(QStringLiteral("0.5"));
    view->OnOffsetKillFocus();
    view->directionList()->setCurrentIndex(1);
    view->OnDirectionChange();
    EXPECT_TRUE(view->offsetEdit()->isEnabled());
    EXPECT_EQ(view->fields()->tx->text(), QStringLiteral("145.50000"));
}
