#include "channels/band_range/freq_range_dlg.h"

#include "app/app_globals.h"
#include "image/encodings.h"
#include "image/image_blocks.h"
#include "shell/flex_grid.h"
#include "shell/message_box.h"
#include "support/page_test_image.h"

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

// Single work mode on Default.dat, whose two bands are one too many, and every way the dialog closes.
// Locked, the table can only be looked at: it closes without the single-band warning and leaves the
// image (byte for byte, the erased entry included) and the band table as they were. Unlocked, every
// way is refused with the warning and writes nothing until one band is cleared; then it closes and
// stores the bands (the erased entry as zeros).
TEST_F(FreqRangeDlgTest, EveryClosePathLockedAndUnlocked)
{
    struct ClosePath {
        const char *name;
        bool needsUnlocked;   // the cell editor opens only on an unlocked grid
        std::function<void(CFreqRangeDlg &)> close;
    };
    const ClosePath paths[] = {
        {"close box (Alt+F4)", false, [](CFreqRangeDlg &d) { d.close(); }},
        // From the grid; with the grid locked and the access row hidden nothing has the focus.
        {"Escape", false,
         [](CFreqRangeDlg &d) {
             d.grid()->setFocus();
             press(d.grid()->isEnabled() ? static_cast<QWidget *>(d.grid()) : &d, Qt::Key_Escape);
         }},
        {"Escape in the access edit", false,
         [](CFreqRangeDlg &d) {
             press(d.grid(), Qt::Key_F11);
             press(d.accessEdit(), Qt::Key_Escape);
         }},
        {"Escape in the cell editor", true,
         [](CFreqRangeDlg &d) {
             if (!d.cellEditor()->isVisible())
                 d.PlaceBandEditor();
             press(d.cellEditor(), Qt::Key_Escape);
         }},
        {"reject", false, [](CFreqRangeDlg &d) { d.reject(); }},
    };
    ImageBytes image = page_test::defaultImage();
    ASSERT_EQ(readBandGrid(image)[1], (std::array<uint32_t, 4>{0, 0, 0, 0}));
    ASSERT_TRUE(breaksSingleBandRule(readBandGrid(image), false));
    // An entry erased by the work-mode switch, which a store rewrites as zeros.
    fillField(image, bandlimits::entry(1), 0xFF);

    for (bool unlocked : {false, true}) {
        for (const ClosePath &path : paths) {
            if (path.needsUnlocked && !unlocked)
                continue;
            SCOPED_TRACE(std::string(unlocked ? "unlocked, " : "locked, ") + path.name);
            RadioImage = image;
            ReadBandLimits(RadioImage);
            const BandTable table = g_bandTable;
            g_bBandEditUnlocked = unlocked ? 1 : 0;
            messages.clear();
            auto dlg = open();
            path.close(*dlg);
            EXPECT_TRUE(RadioImage == image) << page_test::diff(RadioImage, image);
            EXPECT_TRUE(g_bandTable == table) << g_bandTable.text().toStdString();
            if (!unlocked) {
                EXPECT_TRUE(messages.isEmpty());
                EXPECT_FALSE(dlg->isVisible());
                EXPECT_EQ(dlg->result(), QDialog::Accepted);
                continue;
            }
            EXPECT_EQ(messages, QStringList{kSingleBand});
            ASSERT_TRUE(dlg->isVisible());
            // Clearing one band lets it close.
            dlg->grid()->setCurrentFlexCell(1, 1);
            dlg->PlaceBandEditor();
            dlg->cellEditor()->clear();
            path.close(*dlg);
            EXPECT_FALSE(dlg->isVisible());
            EXPECT_EQ(messages.size(), 1);
            EXPECT_EQ(g_nBandLow[0], 0);
            EXPECT_FALSE(g_bBandValid[0]);
            EXPECT_TRUE(g_bBandValid[2]);
            EXPECT_EQ(page_test::bytesAt(RadioImage, bandlimits::entry(0)), std::vector<uint8_t>(16, 0x00));
            EXPECT_EQ(page_test::bytesAt(RadioImage, bandlimits::entry(1)), std::vector<uint8_t>(16, 0x00));
            EXPECT_EQ(page_test::bytesAt(RadioImage, bandlimits::entry(2)), page_test::bytesAt(image, bandlimits::entry(2)));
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
