#include "channels/band_range/freq_range_dlg.h"

#include "app/app_globals.h"
#include "image/encodings.h"
#include "image/image_blocks.h"
#include "shell/flex_grid.h"
#include "shell/message_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Bands 0 and 2 configured: one too many for single work mode.
ImageBytes twoBands()
{
    ImageBytes image;
    image.fill(0xFF);
    writeBandFactoryValues(image);
    return image;
}

class FreqRangeDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetBandTable();
        RadioImage = twoBands();
        g_bDualMode = 0;
        g_bBandEditUnlocked = 0;
        setMessageResponder([this](const QString &, const QString &text, QMessageBox::StandardButtons) {
            messages << text;
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        setMessageResponder(nullptr);
        g_bBandEditUnlocked = 0;
        resetBandTable();
    }

    std::unique_ptr<CFreqRangeDlg> open()
    {
        auto dlg = std::make_unique<CFreqRangeDlg>();
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        return dlg;
    }

    static void press(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &event);
        QApplication::processEvents();
    }

    QStringList messages;
};

const QString kSingleBand = QStringLiteral("Single segment, only one band effective!");

} // namespace

// Single work mode with two bands: while editing is unlocked every way of closing is refused with
// the warning and writes nothing; a locked dialog closes (with the warning) and stores the bands.
TEST_F(FreqRangeDlgTest, EveryClosePathChecksTheSingleBandRule)
{
    const std::function<void(CFreqRangeDlg &)> closers[] = {
        [](CFreqRangeDlg &d) { d.close(); },                                   // close box, Alt+F4
        // Escape from the grid, or with nothing focused while the grid is locked.
        [](CFreqRangeDlg &d) { d.grid()->setFocus(); press(d.grid()->isEnabled() ? static_cast<QWidget *>(d.grid()) : &d, Qt::Key_Escape); },
        [](CFreqRangeDlg &d) { d.reject(); },
    };
    for (bool unlocked : {true, false}) {
        for (const auto &close : closers) {
            SCOPED_TRACE(unlocked ? "unlocked" : "locked");
            RadioImage = twoBands();
            RadioImage[bandlimits::entry(1).addr] = 0x12;   // erased entry: rewritten as zeros by a store
            const ImageBytes before = RadioImage;
            g_bBandEditUnlocked = unlocked ? 1 : 0;
            messages.clear();
            auto dlg = open();
            close(*dlg);
            EXPECT_EQ(messages, QStringList{kSingleBand});
            EXPECT_EQ(dlg->isVisible(), unlocked);
            if (unlocked) {
                EXPECT_EQ(RadioImage, before);
                // Clearing one band lets it close.
                dlg->grid()->setCurrentFlexCell(1, 1);
                dlg->PlaceBandEditor();
                dlg->cellEditor()->clear();
                close(*dlg);
                EXPECT_FALSE(dlg->isVisible());
                EXPECT_EQ(g_nBandLow[0], 0);
                EXPECT_TRUE(bandlimits::isLimitEmpty(RadioImage, bandlimits::rxLow(0)));
            } else {
                EXPECT_EQ(RadioImage[bandlimits::entry(1).addr], 0x00);
                EXPECT_EQ(g_nBandLow[2], 40000000);
            }
        }
    }

    // Dual work mode takes any number of bands.
    g_bDualMode = 1;
    g_bBandEditUnlocked = 1;
    messages.clear();
    auto dlg = open();
    dlg->close();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(messages.isEmpty());
    g_bDualMode = 0;
}

// F11 shows the access row; a wrong code changes nothing, the code in any letter case unlocks the
// grid for the rest of the run.
TEST_F(FreqRangeDlgTest, AccessRow)
{
    auto dlg = open();
    EXPECT_FALSE(dlg->grid()->isEnabled());
    EXPECT_FALSE(dlg->accessEdit()->isVisible());
    press(dlg->grid(), Qt::Key_F11);
    ASSERT_TRUE(dlg->accessEdit()->isVisible());
    EXPECT_TRUE(dlg->accessLabel()->isVisible());
    EXPECT_EQ(dlg->accessLabel()->text(), QStringLiteral("Input password"));
    EXPECT_EQ(dlg->accessEdit()->echoMode(), QLineEdit::Password);

    dlg->accessEdit()->setText(QStringLiteral("QVT946"));
    press(dlg->accessEdit(), Qt::Key_Return);
    EXPECT_FALSE(dlg->grid()->isEnabled());
    EXPECT_EQ(dlg->accessEdit()->text(), QStringLiteral("QVT946"));
    EXPECT_TRUE(dlg->isVisible());
    // Enter and Escape on the Edit button do nothing.
    dlg->editButton()->setFocus();
    press(dlg->editButton(), Qt::Key_Escape);
    press(dlg->editButton(), Qt::Key_Return);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->grid()->isEnabled());

    dlg->accessEdit()->setText(QStringLiteral("qvt947"));
    dlg->editButton()->click();
    EXPECT_TRUE(dlg->grid()->isEnabled());
    EXPECT_FALSE(dlg->accessEdit()->isVisible());
    EXPECT_EQ(g_bBandEditUnlocked, 1);
    g_bDualMode = 1;
    dlg->close();

    auto again = open();
    EXPECT_TRUE(again->grid()->isEnabled());
    EXPECT_FALSE(again->accessEdit()->isVisible());
    again->close();
    g_bDualMode = 0;
}

// Typing into the grid: Enter commits the cell and moves on; a band row left empty starts at "Rx
// lower", which gives the whole band; the cell being typed in is committed when the dialog closes.
TEST_F(FreqRangeDlgTest, EditingTheGrid)
{
    g_bBandEditUnlocked = 1;
    g_bDualMode = 1;
    RadioImage = twoBands();
    auto dlg = open();
    dlg->grid()->setCurrentFlexCell(2, 3);
    dlg->PlaceBandEditor();
    EXPECT_EQ(dlg->grid()->GetCol(), 1);
    dlg->cellEditor()->setText(QStringLiteral("380"));
    press(dlg->cellEditor(), Qt::Key_Return);
    EXPECT_EQ(dlg->grid()->GetTextMatrix(2, 1), QStringLiteral("350.00000"));
    EXPECT_EQ(dlg->grid()->GetTextMatrix(2, 2), QStringLiteral("399.99500"));
    EXPECT_EQ(dlg->grid()->GetCol(), 2);

    dlg->PlaceBandEditor();
    dlg->cellEditor()->setText(QStringLiteral("380.0012"));
    dlg->close();
    EXPECT_EQ(DecodeBcdFrequency(RadioImage, bandlimits::rxHigh(1)), 38000000u);
    EXPECT_EQ(g_nBandHigh[1], 38000000);
    EXPECT_TRUE(g_bBandValid[1]);
}
