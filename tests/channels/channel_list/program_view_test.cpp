/*
 * Drives the channel list page CProgramView and its CFlexGrid end to end against the global
 * RadioImage. A test sets RadioImage, calls LoadFromImage to fill the grid, edits through the cell
 * editors the view places, then calls SaveToImage and compares bytes. Where a whole image is
 * compared after a store, the expected image first goes through ComputeDerivedImageData, since the
 * store recomputes that data. The fixture crafts an image from Default.dat with one channel of
 * each kind, shows the view, and resets the global band table and the message responder around
 * each test. Other tests cover key handling, colours, scrolling, reloads and the button handlers.
 */
#include "channels/channel_list/program_view.h"

#include "app/app_globals.h"
#include "app/program_regions.h"
#include "channels/channel_record.h"
#include "image/band_table.h"
#include "image/derived_data.h"
#include "image/image_blocks.h"
#include "image/param_file.h"
#include "shell/flex_grid.h"
#include "shell/message_box.h"
#include "support/test_files.h"
#include "support/text_entry.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using Record = std::array<uint8_t, 32>;

// Every kind of channel, each with fields that agree (squelch, busy lock, shift and offset), and
// with the bits no page writes set, so a load and a store must give every byte back.
const Record kAnalog = {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14, 0x85, 0x08, 0x70, 0x06, 0x00, 0x00, 0x06, 0x00,
                        0xD0, 0x40, 0x10, 0x02, 0x03, 0x00, 0x02, 0x11, 0x04, 0x01, 0x02, 0x22, 0x01, 0x33, 0x05, 0x06};
// craftedImage stores kAnalog at channels 1 and 256, kDigit at 2, kAutoDigit at 3, kAutoAna at 4
// and kNoTx at 6.
const Record kDigit = {0x00, 0x00, 0x50, 0x43, 0x00, 0x00, 0x00, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x50, 0x00,
                       0x2D, 0x8D, 0xA1, 0xF8, 0x05, 0x03, 0x02, 0xFF, 0x03, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x07, 0x08};
const Record kAutoDigit = {0x00, 0x20, 0x65, 0x14, 0x00, 0x20, 0x65, 0x14, 0x23, 0x80, 0x54, 0xC7, 0x00, 0x00, 0x00, 0x00,
                           0xD2, 0x02, 0x32, 0x01, 0x01, 0x00, 0x01, 0xFF, 0x03, 0x00, 0x04, 0xFF, 0x02, 0xFF, 0xFF, 0xFF};
const Record kAutoAna = {0x00, 0x00, 0x60, 0x14, 0x25, 0x06, 0x60, 0x14, 0x41, 0x25, 0xFF, 0xFF, 0x25, 0x06, 0x00, 0x00,
                         0x03, 0x43, 0x40, 0x02, 0x00, 0x00, 0x00, 0xFF, 0x03, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0xFF};
// No transmit frequency: it counts as 0, so the shift is "-" and the offset the receive frequency.
const Record kNoTx = {0x00, 0x00, 0x00, 0x15, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x15,
                      0x10, 0x80, 0x00, 0x00, 0x01, 0x00, 0x01, 0xFF, 0x03, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF};

// Overwrites only the 32 bytes of record n.
void putRecord(ImageBytes &image, int n, const Record &r) { std::copy(r.begin(), r.end(), channelRecord(image, n)); }

// Returns a copy, so later writes to the image do not change it.
Record recordOf(const ImageBytes &image, int n)
{
    Record r;
    std::copy_n(channelRecord(image, n), r.size(), r.begin());
    return r;
}

// The parameter bytes are discarded. EXPECT_TRUE is used because gtest's ASSERT macros cannot
// appear in a function that returns a value.
ImageBytes defaultImage()
{
    ParamBytes param;
    ImageBytes image;
    EXPECT_TRUE(loadDefaultFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), param, image, nullptr));
    return image;
}

// Default.dat with bands 0 and 2 configured and channels of every kind; the rest empty.
ImageBytes craftedImage()
{
    // Values are in 10 Hz units, so 40000000 and 47000000 set band 2's receive limits to 400 and
    // 470 MHz.
    ImageBytes image = defaultImage();
    EncodeBcdFrequency(image, bandlimits::rxLow(2), 40000000);
    EncodeBcdFrequency(image, bandlimits::rxHigh(2), 47000000);
    // Every channel first gets the empty-channel record, so channel 5 and all the others not
    // listed below show as empty rows.
    for (int n = 1; n <= 256; ++n)
        SetChannelDefaults(image, n);
    const std::pair<int, const Record *> channels[] = {{1, &kAnalog}, {2, &kDigit},  {3, &kAutoDigit},
                                                       {4, &kAutoAna}, {6, &kNoTx}, {256, &kAnalog}};
    for (const auto &[n, rec] : channels) {
        putRecord(image, n, *rec);
        writeChannelAlias(image, n, QStringLiteral("CHAN %1").arg(n));
    }
    // Channel 4's alias is replaced with one of exactly 16 characters, the full alias length.
    writeChannelAlias(image, 4, QStringLiteral("SIXTEEN CHARS 16"));
    return image;
}

// The addresses where two images differ, for readable failures.
std::string diff(const ImageBytes &a, const ImageBytes &b)
{
    std::string out;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
            char buf[32];
            std::snprintf(buf, sizeof buf, " %04zX:%02X/%02X", i, a[i], b[i]);
            out += buf;
        }
    return out;
}

// Each test gets a fresh view over a fresh crafted image. After OnInitialUpdate the grid already
// shows that image, so tests can edit without calling LoadFromImage.
class ProgramViewTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        resetBandTable();
        // RadioImage is the global image the view reads on load and writes on store.
        RadioImage = craftedImage();
        view = std::make_unique<CProgramView>();
        view->resize(900, 600);
        // The view is shown, so editor visibility, cell geometry and grabbed pixels are real.
        view->show();
        view->OnInitialUpdate();
    }
    void TearDown() override
    {
        // The view is destroyed before the globals are reset. If a test already replaced it, reset
        // does nothing.
        view.reset();
        setMessageResponder(nullptr);
        resetBandTable();
    }

    CFlexGrid *grid() const { return view->grid(); }

    // Opens the editor of (r, c), puts text into it and commits it as leaving the cell does.
    void editCell(int r, int c, const QString &text)
    {
        grid()->setCurrentFlexCell(r, c);
        view->PlaceCellEditor();
        if (!view->freqEditor()->isHidden())
            view->freqEditor()->setText(text);
        else if (!view->aliasEditor()->isHidden())
            view->aliasEditor()->setText(text);
        else if (!view->toneEditor()->isHidden())
            view->toneEditor()->setEditText(text);
        else if (!view->listEditor()->isHidden())
            view->listEditor()->setCurrentIndex(view->listEditor()->findText(text));
        else
            ADD_FAILURE() << "no editor opened on " << r << "," << c;
        // Commits the editor as leaving the cell does, whether or not any editor was open.
        view->EndCellEdit();
    }

    std::unique_ptr<CProgramView> view;
};

} // namespace

TEST_F(ProgramViewTest, LoadThenStoreKeepsEveryKindOfChannel)
{
    // The only change a store makes: the derived data it recomputes.
    for (const ImageBytes &image : {defaultImage(), craftedImage()}) {
        // The image is replaced before LoadFromImage, so the grid shows this image and not the
        // fixture's.
        RadioImage = image;
        view->LoadFromImage();
        // The snapshot is taken after the load, so the comparison covers only what the store
        // changes.
        const ImageBytes loaded = RadioImage;
        view->SaveToImage();
        ImageBytes expected = loaded;
        ComputeDerivedImageData(expected, programDeriveContext());
        EXPECT_EQ(RadioImage, expected) << diff(RadioImage, expected);
    }

    struct Shown { int row; const char *rx, *tx, *type, *rxTone, *txTone, *power, *bandwidth, *scan; bool shaded; };
    constexpr Shown shown[] = {
        {1, "145.00000", "145.60000", "Analog", "88.5", "67.0", "High", "Wide", "Add", false},
        {2, "435.00000", "430.00000", "Digit", "None", "None", "Low", "Middle", "Delete", true},
        {3, "146.52000", "146.52000", "Auto(Digit)", "D023N", "D754I", "High", "Narrow", "Add", false},
        {4, "146.00000", "146.00625", "Auto(Ana)", "254.1", "None", "Low", "S-narrow", "Delete", false},
        {5, "", "", "", "", "", "", "", "", false},
        {6, "150.00000", "", "Analog", "None", "None", "Low", "Wide", "Add", false},
    };
    for (const auto &s : shown) {
        SCOPED_TRACE(s.row);
        const char *texts[] = {s.rx, s.tx, s.type, s.rxTone, s.txTone, s.power, s.bandwidth, s.scan};
        // texts[c - 1] relies on Rx being column 1 and on the columns running Rx to Scan in the
        // order of the texts array.
        for (int c = chcol::Rx; c <= chcol::Scan; ++c)
            EXPECT_EQ(grid()->GetTextMatrix(s.row, c), QString::fromLatin1(texts[c - 1])) << "column " << c;
        grid()->setCurrentFlexCell(s.row, chcol::Bandwidth);
        // Only the Digit row is shaded in Bandwidth. Auto(Ana) and Auto(Digit) rows are not.
        EXPECT_EQ(grid()->GetCellBackColor(), s.shaded ? CProgramView::kDigitShade : 0u);
    }
    EXPECT_EQ(grid()->GetTextMatrix(4, chcol::Alias), QStringLiteral("SIXTEEN CHARS 16"));
    // Column 0 holds the channel number, checked on the last of the 256 rows.
    EXPECT_EQ(grid()->GetTextMatrix(256, 0), QStringLiteral("256"));
}

TEST_F(ProgramViewTest, EditingACellChangesExactlyItsBytes)
{
    struct Case {
        const char *name;
        // prepare changes the image before it loads, to set up stale bytes or odd Tx bytes the
        // page must meet.
        std::function<void(ImageBytes &)> prepare;  // before the page loads
        std::function<void(ProgramViewTest &)> edit;
        std::function<void(ImageBytes &)> expect;   // the bytes the edit must change
    };
    // Used both as a prepare that changes nothing and as an expectation that the edit changed
    // nothing.
    const auto nothing = [](ImageBytes &) {};
    const Case cases[] = {
        {"Rx typed into an empty row whose record holds stale bytes",
         [](ImageBytes &image) {
             Record stale = kAnalog;
             stale[3] = 0x00;
             std::fill(stale.begin() + 16, stale.end(), 0xEE);
             putRecord(image, 5, stale);
             writeChannelAlias(image, 5, QStringLiteral("OLD"));
         },
         [](ProgramViewTest &t) {
             t.editCell(5, chcol::Rx, QStringLiteral("145.0"));
             const char *row[] = {"145.00000", "145.00000", "Digit", "None", "None", "High", "Wide", "Add", "CH 5"};
             for (int c = chcol::Rx; c <= chcol::Alias; ++c)
                 EXPECT_EQ(t.grid()->GetTextMatrix(5, c), QString::fromLatin1(row[c - 1]));
             t.grid()->setCurrentFlexCell(5, chcol::RxTone);
             // The new row's type is Digit, so its tone cells take the Digit shade at once.
             EXPECT_EQ(t.grid()->GetCellBackColor(), CProgramView::kDigitShade);
         },
         [](ImageBytes &image) {
             putRecord(image, 5, {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x50, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00,
                                  0xD1, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0xFF, 0x03, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF});
             writeChannelAlias(image, 5, QStringLiteral("CH 5"));
         }},
        {"Power to Low", nothing, [](ProgramViewTest &t) { t.editCell(1, chcol::Power, QStringLiteral("Low")); },
         [](ImageBytes &image) { channelRecord(image, 1)[16] = 0x10; }},
        {"Rx tone typed as d23", nothing,
         [](ProgramViewTest &t) {
             t.editCell(1, chcol::RxTone, QStringLiteral("d23"));
             EXPECT_EQ(t.grid()->GetTextMatrix(1, chcol::RxTone), QStringLiteral("D023N"));
         },
         [](ImageBytes &image) {
             channelRecord(image, 1)[8] = 0x23;
             channelRecord(image, 1)[9] = 0x80;
         }},
        {"Alias", nothing, [](ProgramViewTest &t) { t.editCell(1, chcol::Alias, QStringLiteral("Hello")); },
         [](ImageBytes &image) { writeChannelAlias(image, 1, QStringLiteral("Hello")); }},
        {"Type to Digit", nothing, [](ProgramViewTest &t) { t.editCell(1, chcol::Type, QStringLiteral("Digit")); },
         [](ImageBytes &image) { channelRecord(image, 1)[16] = 0xD1; }},
        {"Bandwidth to Narrow", nothing,
         [](ProgramViewTest &t) { t.editCell(1, chcol::Bandwidth, QStringLiteral("Narrow")); },
         [](ImageBytes &image) { channelRecord(image, 1)[17] = 0x42; }},
        {"Scan to Delete", nothing, [](ProgramViewTest &t) { t.editCell(3, chcol::Scan, QStringLiteral("Delete")); },
         [](ImageBytes &image) { channelRecord(image, 3)[16] = 0xC2; }},
        {"Rx moved into band 2: Tx follows, shift and offset become 0", nothing,
         [](ProgramViewTest &t) { t.editCell(1, chcol::Rx, QStringLiteral("435")); },
         [](ImageBytes &image) {
             uint8_t *rec = channelRecord(image, 1);
             const uint8_t freq[] = {0x00, 0x00, 0x50, 0x43, 0x00, 0x00, 0x50, 0x43};
             std::copy(std::begin(freq), std::end(freq), rec);
             rec[14] = 0x00;
             rec[17] = 0x00;
         }},
        {"Rx cleared: the channel is emptied at once", nothing,
         [](ProgramViewTest &t) {
             // Clearing Rx empties channel 2 in RadioImage straight away, before any SaveToImage;
             // the tone cell then loses its Digit shade.
             t.editCell(2, chcol::Rx, QString());
             ImageBytes empty = RadioImage;
             SetChannelDefaults(empty, 2);
             EXPECT_EQ(RadioImage, empty) << "before any store";
             t.grid()->setCurrentFlexCell(2, chcol::TxTone);
             EXPECT_EQ(t.grid()->GetCellBackColor(), 0u);
         },
         [](ImageBytes &image) { SetChannelDefaults(image, 2); }},
        {"Tx cleared: refused", nothing, [](ProgramViewTest &t) { t.editCell(1, chcol::Tx, QString()); }, nothing},
        {"Tx bytes ending in 00 show empty and store as absent",
         [](ImageBytes &image) {
             const uint8_t tx[] = {0x12, 0x34, 0x56, 0x00};
             // Channel 6 is kNoTx; these Tx bytes end in 00, so the cell shows empty and the store
             // writes the absent marker FF FF FF FF.
             std::copy(std::begin(tx), std::end(tx), channelRecord(image, 6) + 4);
         },
         [](ProgramViewTest &t) { EXPECT_EQ(t.grid()->GetTextMatrix(6, chcol::Tx), QString()); },
         [](ImageBytes &image) { std::fill_n(channelRecord(image, 6) + 4, 4, 0xFF); }},
        {"Alias typed with characters Windows-1252 cannot store",
         nothing,
         [](ProgramViewTest &t) {
             t.grid()->setCurrentFlexCell(1, chcol::Alias);
             t.view->PlaceCellEditor();
             // The editor is cleared and the text typed as key events, so the characters go
             // through the editor's filter instead of setText.
             t.view->aliasEditor()->clear();
             text_entry::typeText(t.view->aliasEditor(), QStringLiteral("中文 Bj\u00FFrn"));
             t.view->EndCellEdit();
             // Only the characters the cell keeps reach the image; expect writes the same alias.
             EXPECT_EQ(t.grid()->GetTextMatrix(1, chcol::Alias), QStringLiteral(" Bjrn"));
         },
         [](ImageBytes &image) { writeChannelAlias(image, 1, QStringLiteral(" Bjrn")); }},
        {"Rx of channel 1 cleared: refused", nothing, [](ProgramViewTest &t) { t.editCell(1, chcol::Rx, QString()); },
         nothing},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ImageBytes image = craftedImage();
        // prepare runs on the copy that is loaded, and expected starts from that same copy, so
        // prepared bytes are not counted as edits.
        c.prepare(image);
        RadioImage = image;
        view->LoadFromImage();
        c.edit(*this);
        // Every editor must be closed after the edit, refused edits included, or a later store
        // could commit leftover text.
        EXPECT_TRUE(view->freqEditor()->isHidden() && view->toneEditor()->isHidden() && view->listEditor()->isHidden()
                    && view->aliasEditor()->isHidden());
        view->SaveToImage();
        ImageBytes expected = image;
        c.expect(expected);
        ComputeDerivedImageData(expected, programDeriveContext());
        EXPECT_EQ(RadioImage, expected) << diff(RadioImage, expected);
    }
}

// The tone editor's list offers the tone table but never completes typed text from it: "25" is a
// DCS code, not the start of 250.3 Hz.
TEST_F(ProgramViewTest, TypedTonesReachTheNormaliserAsTyped)
{
    // Sends a key press synchronously, then processes pending events so the editor's reaction has
    // finished before the next check.
    const auto press = [](QWidget *w, int key, const QString &text = QString()) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &event);
        QApplication::processEvents();
    };
    struct Case { const char *typed; const char *shown; };
    // Bare numbers read as DCS codes padded to three digits, a trailing "i" marks the inverted
    // code, a decimal point makes a CTCSS tone, and "n" means None.
    constexpr Case cases[] = {{"25", "D025N"}, {"100", "D100N"}, {"25i", "D025I"}, {"6", "D006N"},
                              {"67", "D067N"}, {"67.0", "67.0"}, {"n", "None"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        grid()->setCurrentFlexCell(1, chcol::RxTone);
        press(grid(), Qt::Key_Return);
        ASSERT_FALSE(view->toneEditor()->isHidden());
        for (const QChar ch : QString::fromLatin1(c.typed))
            press(view->toneEditor(), 0, QString(ch));
        // The text must be exactly what was typed, with no completion from the tone list.
        EXPECT_EQ(view->toneEditor()->currentText(), QString::fromLatin1(c.typed));
        press(view->toneEditor(), Qt::Key_Return);
        EXPECT_TRUE(view->toneEditor()->isHidden());
        EXPECT_EQ(grid()->GetTextMatrix(1, chcol::RxTone), QString::fromLatin1(c.shown));
    }

    // Choosing from the list still works: the entry after 88.5 is 91.5.
    writeTone(channelRecord(RadioImage, 1), chan::rxTone, {0x85, 0x08});
    view->LoadFromImage();
    grid()->setCurrentFlexCell(1, chcol::RxTone);
    press(grid(), Qt::Key_Return);
    press(view->toneEditor(), Qt::Key_Down);
    press(view->toneEditor(), Qt::Key_Return);
    EXPECT_EQ(grid()->GetTextMatrix(1, chcol::RxTone), QStringLiteral("91.5"));
}

// The tone editor opens with the cell's text selected, by a click as by Enter, so a typed tone
// replaces the cell's; the cell then shows what the store writes, and a refused text leaves the
// tone as it was.
TEST_F(ProgramViewTest, TypedToneReplacesTheCell)
{
    const auto press = [](QWidget *w, int key, const QString &text = QString()) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &event);
        QApplication::processEvents();
    };
    // Model indexes are zero-based, so model row 0 is channel 1 and column col - 1 is grid column
    // col.
    const auto click = [this](int col) {
        text_entry::clickAt(grid()->viewport(), grid()->visualRect(grid()->model()->index(0, col - 1)).center());
        QApplication::processEvents();
    };
    // Activates the view's window so clicks and key presses reach the grid and its editors.
    QApplication::setActiveWindow(view.get());
    // Channel 1 loads with Rx tone 88.5 and Tx tone 67.0.
    struct Case { bool byClick; int col; const char *typed, *shown; ToneCode stored; };
    // "125.025" is shown as 125.0 and stored with that tone's bytes. "95.0d" is refused, so the Tx
    // tone keeps kAnalog's 67.0.
    const Case cases[] = {
        {true, chcol::TxTone, "100.0", "100.0", {0x00, 0x10}},  {false, chcol::TxTone, "100.0", "100.0", {0x00, 0x10}},
        {true, chcol::RxTone, "None", "None", kNoTone},         {false, chcol::RxTone, "d23", "D023N", {0x23, 0x80}},
        {true, chcol::TxTone, "125.025", "125.0", {0x50, 0x12}}, {true, chcol::TxTone, "95.0d", "67.0", {0x70, 0x06}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.byClick ? "click " : "Enter ") << c.typed);
        // Channel 1 goes back to kAnalog and the page reloads, so each case starts from the same
        // tones.
        putRecord(RadioImage, 1, kAnalog);
        view->LoadFromImage();
        if (c.byClick) {
            click(c.col);
        } else {
            grid()->setCurrentFlexCell(1, c.col);
            grid()->setFocus();
            press(grid(), Qt::Key_Return);
        }
        ASSERT_FALSE(view->toneEditor()->isHidden());
        // The editor opens with the cell's whole text selected, so the typed characters replace it
        // and are not added to it.
        EXPECT_EQ(view->toneEditor()->lineEdit()->selectedText(), grid()->GetTextMatrix(1, c.col));
        for (const QChar ch : QString::fromLatin1(c.typed))
            press(view->toneEditor(), 0, QString(ch));
        press(view->toneEditor(), Qt::Key_Return);
        EXPECT_TRUE(view->toneEditor()->isHidden());
        EXPECT_EQ(grid()->GetTextMatrix(1, c.col), QString::fromLatin1(c.shown));
        // The tone bytes are read only after a store, so the test checks what the store writes,
        // not just what the cell shows.
        view->SaveToImage();
        EXPECT_EQ(readTone(channelRecord(RadioImage, 1), c.col == chcol::RxTone ? chan::rxTone : chan::txTone),
                  c.stored);
    }
}

TEST_F(ProgramViewTest, EditorsOpenOnlyWhereTheRowAllows)
{
    // A Digit row has no tones and no bandwidth; an empty row takes only a receive frequency.
    grid()->setCurrentFlexCell(2, chcol::RxTone);
    // Row 2 holds kDigit, so neither the tone nor the list editor may open on these columns.
    view->PlaceCellEditor();
    grid()->setCurrentFlexCell(2, chcol::Bandwidth);
    view->PlaceCellEditor();
    EXPECT_TRUE(view->toneEditor()->isHidden());
    EXPECT_TRUE(view->listEditor()->isHidden());

    // Row 10 is empty, so asking for the Alias column moves the current cell to Rx and places the
    // frequency editor over it.
    grid()->setCurrentFlexCell(10, chcol::Alias);
    view->PlaceCellEditor();
    EXPECT_FALSE(view->freqEditor()->isHidden());
    EXPECT_EQ(grid()->GetCol(), chcol::Rx);
    EXPECT_TRUE(grid()->currentCellRectIn(view.get()).intersects(view->freqEditor()->geometry()));
    view->EndCellEdit();

    // Auto(Ana) is analog-first: its tones open.
    grid()->setCurrentFlexCell(4, chcol::TxTone);
    view->PlaceCellEditor();
    EXPECT_FALSE(view->toneEditor()->isHidden());
    view->EndCellEdit();
}

TEST_F(ProgramViewTest, ListsSelectTheCellTextByExactMatch)
{
    QStringList tones;
    BuildToneTable(tones);
    grid()->setCurrentFlexCell(1, chcol::TxTone);
    view->PlaceCellEditor();
    // The editor opens on the index of the cell's text in the tone table, found by exact match.
    EXPECT_EQ(view->toneEditor()->currentIndex(), tones.indexOf(QStringLiteral("67.0")));
    view->EndCellEdit();

    // A tone the list does not hold (D024N lies between D023N and D025N) selects nothing and shows
    // as it is.
    writeTone(channelRecord(RadioImage, 1), chan::rxTone, {0x24, 0x80});
    view->LoadFromImage();
    grid()->setCurrentFlexCell(1, chcol::RxTone);
    view->PlaceCellEditor();
    // D024N is not in the table, so nothing is selected and the editor still shows the text as it
    // stands.
    EXPECT_EQ(view->toneEditor()->currentIndex(), -1);
    EXPECT_EQ(view->toneEditor()->currentText(), QStringLiteral("D024N"));
    view->EndCellEdit();

    grid()->setCurrentFlexCell(4, chcol::Type);
    view->PlaceCellEditor();
    EXPECT_EQ(view->listEditor()->currentText(), QStringLiteral("Auto(Ana)"));
    view->EndCellEdit();
    // Ending the edit without a change leaves the cell text as it was.
    EXPECT_EQ(grid()->GetTextMatrix(4, chcol::Type), QStringLiteral("Auto(Ana)"));
}

namespace {

class ProbeView : public CProgramView
{
public:
    int channel = 0;
    QString lastRx;
    Record stored{};

protected:
    // Records the channel and receive text the view passes, and copies the record from RadioImage
    // as it stands at that moment. It then writes a new alias, so the test can see whether the
    // view reloads after the dialog.
    void RunChannelEditDlg(int n, const QString &rx) override
    {
        channel = n;
        lastRx = rx;
        stored = recordOf(RadioImage, n);
        writeChannelAlias(RadioImage, n, QStringLiteral("EDITED"));
    }
};

} // namespace

TEST_F(ProgramViewTest, CurrentChannelStaysAcrossReloadAndEditDialog)
{
    grid()->setCurrentFlexCell(200, chcol::TxTone);
    view->LoadFromImage();
    EXPECT_EQ(grid()->GetRow(), 200);
    EXPECT_EQ(grid()->GetCol(), chcol::TxTone);
    EXPECT_EQ(grid()->GetCellForeColor(), CProgramView::kCurrentText);

    // The fixture's view is destroyed first; the probe replaces it, and TearDown's reset then has
    // nothing to destroy.
    view.reset();
    auto probe = std::make_unique<ProbeView>();
    probe->show();
    probe->OnInitialUpdate();
    CFlexGrid *g = probe->grid();
    g->setCurrentFlexCell(3, chcol::Power);
    probe->PlaceCellEditor();
    // Low is only selected in the open editor, not committed. OnEdit must commit it into
    // RadioImage before the dialog runs, which the check on byte 16 of stored verifies.
    probe->listEditor()->setCurrentIndex(0);  // Low, not yet stored
    probe->OnEdit();
    EXPECT_EQ(probe->channel, 3);
    // Channel 3 holds kAutoDigit, whose receive cell shows 146.52000.
    EXPECT_EQ(probe->lastRx, QStringLiteral("146.52000"));
    EXPECT_EQ(probe->stored[16] & 0xC0, 0) << "the dialog sees the page's edits";
    // The alias the dialog wrote shows in the grid, so the page reloads after the dialog while
    // keeping the current cell.
    EXPECT_EQ(g->GetTextMatrix(3, chcol::Alias), QStringLiteral("EDITED"));
    EXPECT_EQ(g->GetRow(), 3);
    EXPECT_EQ(g->GetCol(), chcol::Power);
}

TEST_F(ProgramViewTest, KeysMoveThroughTheGridAndCommit)
{
    const auto press = [](QWidget *w, int key, const QString &text = QString()) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &event);
        QApplication::processEvents();
    };
    // Right at the end of a row goes to the start of the next; Left at the start comes back.
    grid()->setCurrentFlexCell(3, chcol::Alias);
    press(grid(), Qt::Key_Right);
    EXPECT_EQ(grid()->GetRow(), 4);
    EXPECT_EQ(grid()->GetCol(), chcol::Rx);
    press(grid(), Qt::Key_Left);
    EXPECT_EQ(grid()->GetRow(), 3);
    EXPECT_EQ(grid()->GetCol(), chcol::Alias);

    // Enter opens the editor; only digits and the point can be typed; Enter commits and moves on.
    grid()->setCurrentFlexCell(1, chcol::Rx);
    press(grid(), Qt::Key_Return);
    ASSERT_FALSE(view->freqEditor()->isHidden());
    view->freqEditor()->clear();
    // The frequency editor rejects "x" and ",", so of "14x6,5" only the digits remain.
    for (const char ch : QByteArray("14x6,5"))
        press(view->freqEditor(), 0, QString(QLatin1Char(ch)));
    EXPECT_EQ(view->freqEditor()->text(), QStringLiteral("1465"));
    // setText bypasses the key filter, putting in a point that the commit then normalises to five
    // decimals.
    view->freqEditor()->setText(QStringLiteral("146.5"));
    press(view->freqEditor(), Qt::Key_Return);
    EXPECT_TRUE(view->freqEditor()->isHidden());
    EXPECT_EQ(grid()->GetTextMatrix(1, chcol::Rx), QStringLiteral("146.50000"));
    // Enter commits the cell and moves the current cell one column right.
    EXPECT_EQ(grid()->GetCol(), chcol::Tx);

    // Scrolling commits an open editor.
    grid()->setCurrentFlexCell(1, chcol::Alias);
    view->PlaceCellEditor();
    view->aliasEditor()->setText(QStringLiteral("Scrolled"));
    // Moving the scroll bar must commit the open alias editor and close it.
    grid()->verticalScrollBar()->setValue(100);
    EXPECT_TRUE(view->aliasEditor()->isHidden());
    EXPECT_EQ(grid()->GetTextMatrix(1, chcol::Alias), QStringLiteral("Scrolled"));
}

// After a click on a cell and Enter, the new current cell shows red text on the grid's own
// background; a click on a channel number shows the row selected.
TEST_F(ProgramViewTest, CurrentCellIsRedOnTheGridBackground)
{
    // The cell rectangle is shrunk by 2 pixels on each side to leave out grid lines. Colours are
    // compared without alpha, and the result is a pixel count.
    const auto cellPixels = [this](int row, int col, QRgb colour) {
        const QRect cell = grid()->visualRect(grid()->model()->index(row - 1, col - 1)).adjusted(2, 2, -2, -2);
        const QImage image = grid()->viewport()->grab(cell).toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    };
    const auto click = text_entry::clickAt;
    QApplication::setActiveWindow(view.get());
    const QRgb highlight = grid()->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const QRgb base = grid()->palette().color(QPalette::Active, QPalette::Base).rgb();

    // Model row 2 is channel 3; one click on its Power cell opens the list editor.
    click(grid()->viewport(), grid()->visualRect(grid()->model()->index(2, chcol::Power - 1)).center());
    ASSERT_FALSE(view->listEditor()->isHidden());
    // Enter in the list editor commits the choice and moves to Bandwidth.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(view->listEditor(), &enter);
    QApplication::processEvents();
    ASSERT_EQ(grid()->GetCol(), chcol::Bandwidth);
    EXPECT_EQ(grid()->GetCellForeColor(), CProgramView::kCurrentText);
    // The new current cell shows no selection colour, only the grid's base background with text in
    // kCurrentText.
    EXPECT_EQ(cellPixels(3, chcol::Bandwidth, highlight), 0);
    EXPECT_GT(cellPixels(3, chcol::Bandwidth, base), 0);
    EXPECT_GT(cellPixels(3, chcol::Bandwidth, CProgramView::kCurrentText), 0);

    // The vertical header's label for model row 4, channel 5; clicking it selects that row, so its
    // cells show the highlight colour.
    const QRect label(0, grid()->rowViewportPosition(4), grid()->verticalHeader()->width(), grid()->rowHeight(4));
    click(grid()->verticalHeader()->viewport(), label.center());
    EXPECT_EQ(grid()->GetHighLight(), 2);
    EXPECT_GT(cellPixels(5, chcol::Tx, highlight), 0);
}

TEST_F(ProgramViewTest, HiddenButtons)
{
    // Edit is visible while Factory and the A/B switch are hidden, yet their handlers still run
    // when called directly.
    EXPECT_FALSE(view->editButton()->isHidden());
    EXPECT_TRUE(view->factoryButton()->isHidden());
    EXPECT_TRUE(view->abSwitchButton()->isHidden());

    // Each call toggles the top row between channel 129, the start of the second half of the 256
    // channels, and channel 1.
    view->OnABSwitch();
    EXPECT_EQ(grid()->GetTopRow(), 129);
    view->OnABSwitch();
    EXPECT_EQ(grid()->GetTopRow(), 1);

    QString caption, text;
    // The responder captures the message box text and caption and answers Ok, so no dialog is
    // shown.
    setMessageResponder([&](const QString &c, const QString &t, QMessageBox::StandardButtons) {
        caption = c;
        text = t;
        return QMessageBox::Ok;
    });
    const QString appDir = g_strAppDir;
    // With the default file missing, OnFactory reports it and leaves RadioImage unchanged.
    g_strAppDir = QStringLiteral("/nonexistent-folder/");
    const ImageBytes before = RadioImage;
    view->OnFactory();
    EXPECT_EQ(text, QStringLiteral("Could not found default file!"));
    EXPECT_TRUE(caption.isEmpty());
    EXPECT_EQ(RadioImage, before);

    // Factory.dat is a bare image: all of it becomes the radio image.
    g_strAppDir = QStringLiteral(TEST_BIN_DIR "/");
    text.clear();
    view->OnFactory();
    EXPECT_TRUE(text.isEmpty());
    const QByteArray file = readTestFile(QStringLiteral(TEST_BIN_DIR "/Factory.dat"));
    // Factory.dat must be exactly one image in size, since it is copied whole into the expected
    // image.
    ASSERT_EQ(file.size(), qsizetype(sizeof(ImageBytes)));
    ImageBytes factory;
    std::copy(file.begin(), file.end(), factory.begin());
    EXPECT_EQ(RadioImage, factory);
    // The grid shows the factory image's frequencies, so OnFactory reloads the page.
    EXPECT_EQ(grid()->GetTextMatrix(1, chcol::Rx), frequencyFieldText(channelRecord(factory, 1)));
    // g_strAppDir is global, so it is put back for later tests.
    g_strAppDir = appDir;
}

TEST_F(ProgramViewTest, ReloadKeepsTheGridWhereItWasScrolled)
{
    RadioImage = craftedImage();
    view->LoadFromImage();
    // The current cell and the scroll position are set independently, so a reload must keep both.
    grid()->setCurrentFlexCell(110, chcol::Tx);
    grid()->verticalScrollBar()->setValue(grid()->verticalScrollBar()->maximum() / 3);
    const int top = grid()->verticalScrollBar()->value();
    view->LoadFromImage();
    EXPECT_EQ(grid()->verticalScrollBar()->value(), top);
    EXPECT_EQ(grid()->GetRow(), 110);
    EXPECT_EQ(grid()->GetCol(), chcol::Tx);
}
