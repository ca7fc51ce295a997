/*
 * Tests the band-range dialog of the Chinese build: the access row that unlocks the band grid, how
 * Escape closes the dialog and stores the bands, and committing a cell from its editor. SetUp
 * fills RadioImage with 0xFF, writes the factory band values and sets dual mode with band editing
 * locked. Its message responder answers every box with Ok, so no test blocks on a modal box.
 * TearDown drops the responder, clears both flags and resets the band table.
 */
#include "channels/band_range/freq_range_dlg.h"

#include "app/access_codes.h"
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

class FreqRangeZhTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetBandTable();
        RadioImage.fill(0xFF);
        writeBandFactoryValues(RadioImage);
        g_bDualMode = 1;
        g_bBandEditUnlocked = 0;
        setMessageResponder([](const QString &, const QString &, QMessageBox::StandardButtons) { return QMessageBox::Ok; });
    }
    void TearDown() override
    {
        setMessageResponder(nullptr);
        g_bBandEditUnlocked = 0;
        g_bDualMode = 0;
        resetBandTable();
    }

    std::unique_ptr<CFreqRangeDlg> open()
    {
        auto dlg = std::make_unique<CFreqRangeDlg>();
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        return dlg;
    }

    static void press(QWidget *target, int key)
    {
        // The key goes straight to the widget, and events are processed afterwards so any hide or
        // close it triggers has happened before the next check.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
        QApplication::processEvents();
    }
};

} // namespace

// The access row is always there; only "编辑" checks the code, which must be typed in its own
// letter case; Enter and Escape in the row do nothing.
TEST_F(FreqRangeZhTest, AccessRowIsAlwaysShownAndTheCodeMatchesCase)
{
    // The code has five characters and letters that change under toLower, so the lower-case
    // attempt below is really a different text.
    ASSERT_EQ(g_strBandEditCode.size(), 5);
    ASSERT_NE(g_strBandEditCode.toLower(), g_strBandEditCode);
    auto dlg = open();
    EXPECT_TRUE(dlg->accessEdit()->isVisible());
    EXPECT_TRUE(dlg->accessLabel()->isVisible());
    EXPECT_TRUE(dlg->editButton()->isVisible());
    EXPECT_EQ(dlg->accessEdit()->maxLength(), 8);
    EXPECT_FALSE(dlg->grid()->isEnabled());

    // F11 on the dialog or on its edit leaves the access row shown.
    press(dlg.get(), Qt::Key_F11);
    press(dlg->accessEdit(), Qt::Key_F11);
    EXPECT_TRUE(dlg->accessEdit()->isVisible());

    dlg->accessEdit()->setFocus();
    dlg->accessEdit()->setText(g_strBandEditCode);
    press(dlg->accessEdit(), Qt::Key_Return);
    EXPECT_FALSE(dlg->grid()->isEnabled()) << "Enter checks nothing";
    press(dlg->accessEdit(), Qt::Key_Escape);
    EXPECT_TRUE(dlg->isVisible()) << "Escape in the access edit is ignored";
    dlg->editButton()->setFocus();
    press(dlg->editButton(), Qt::Key_Escape);
    EXPECT_TRUE(dlg->isVisible());

    dlg->accessEdit()->setText(g_strBandEditCode.toLower());
    dlg->editButton()->click();
    EXPECT_FALSE(dlg->grid()->isEnabled()) << "another letter case";

    dlg->accessEdit()->setText(g_strBandEditCode);
    dlg->editButton()->click();
    EXPECT_TRUE(dlg->grid()->isEnabled());
    EXPECT_TRUE(dlg->accessEdit()->isVisible()) << "the row stays";
    // Unlocking sets the global flag, which is why the second dialog opened below starts with its
    // grid enabled.
    EXPECT_EQ(g_bBandEditUnlocked, 1);

    // Escape from the grid closes and stores the bands.
    RadioImage[bandlimits::entry(1).addr] = 0x12;
    dlg->grid()->setFocus();
    press(dlg->grid(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(RadioImage[bandlimits::entry(1).addr], 0x00);

    auto again = open();
    EXPECT_TRUE(again->grid()->isEnabled());
    EXPECT_TRUE(again->accessEdit()->isVisible());
    again->close();
}

// Escape in the cell editor closes too, after committing the cell.
TEST_F(FreqRangeZhTest, EscapeFromTheCellEditorCloses)
{
    g_bBandEditUnlocked = 1;
    auto dlg = open();
    // The editor placed on cell (3, 2) commits into the receive upper limit of band 2; the typed
    // 460 reads back as 46000000 from that BCD field.
    dlg->grid()->setCurrentFlexCell(3, 2);
    dlg->PlaceBandEditor();
    ASSERT_TRUE(dlg->cellEditor()->isVisible());
    dlg->cellEditor()->setText(QStringLiteral("460"));
    press(dlg->cellEditor(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(DecodeBcdFrequency(RadioImage, bandlimits::rxHigh(2)), 46000000u);
}
