/*
 * Tests CModelView on the identity block of the Chinese radios. It checks what the serial, model,
 * firmware and last-program edits show for a given block, and that loading and saving an unedited
 * block changes no byte. It also checks how edited text is padded, cut or replaced when stored.
 * identityImage fills the block with 0xFF over a patterned image before laying in the given hex,
 * so bytes the hex does not reach stay 0xFF. open copies the image into RadioImage and builds the
 * view, which reads it in OnInitialUpdate; OnDestroy stores edits back.
 */
#include "link/model/model_view.h"

#include "app/app_globals.h"
#include "image/encodings.h"
#include "link/link_fixture.h"
#include "support/page_test_image.h"
#include "support/text_entry.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

// The Chinese radios' identity block: model 0x7F00 (16), serial 0x7F10 (10, then 6 bytes 0xFF),
// band limits 0x7F20-0x7F27, firmware 0x7F28 (8), date 0x7F30 (4); no machine code.
namespace {

using namespace page_test;

const ImageField kBlock = region::identity;

ImageBytes identityImage(const char *hex)
{
    // The pattern gives bytes outside the block known values, so diff spots any write beyond the
    // block.
    ImageBytes image = patternImage(4);
    fillField(image, kBlock, 0xFF);
    putBytes(image, kBlock.addr, hex);
    return image;
}

class ModelViewZhTest : public ::testing::Test
{
protected:
    // The model name is what an erased model shows and what a cleared model stores.
    void SetUp() override { g_strModelName = QStringLiteral("PX-2000"); }
    void TearDown() override
    {
        view.reset();
        g_strModelName.clear();
    }
    void open(const ImageBytes &image)
    {
        RadioImage = image;
        view = std::make_unique<CModelView>();
        view->show();
        view->OnInitialUpdate();
    }
    QString shown() const
    {
        // Joins the four edits with '|' in the order serial, model, firmware, last program time,
        // so one string compares them all.
        return QStringList{view->serialEdit()->text(), view->modelEdit()->text(), view->firmwareEdit()->text(),
                           view->lastProgramEdit()->text()}
            .join(u'|');
    }

    std::unique_ptr<CModelView> view;
};

constexpr const char *kFull =
    "41 42 2D 35 00 FF FF FF FF FF FF FF FF FF FF FF 31 32 33 FF FF FF FF FF FF FF FF FF FF FF FF FF "
    "00 00 00 40 00 00 00 47 56 31 2E 30 32 20 62 FF 24 20 03 14";

TEST_F(ModelViewZhTest, ShowsTheChineseBlockAndLookingChangesNoByte)
{
    struct Case
    {
        const char *what;
        const char *block;
        const char *shown;   // serial, model, firmware, last program time
    };
    // An erased block shows only the model name. A date that is no date shows empty, and a serial
    // of spaces shows empty like an erased one.
    const Case cases[] = {
        {"erased", "", "|PX-2000||"},
        {"short serial, model ended by 0x00", kFull, "0000000123|AB-5|V1.02 b|2024-3-14"},
        {"ten-character serial, a sixteen-character model, a date that is no date",
         "41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 2D 31 32 61 62 63 31 32 33 34 35 36 37 FF FF FF FF FF FF "
         "FF FF FF FF FF FF FF FF 7F 56 32 FF FF FF FF FF 24 20 13 01",
         "ABC1234567|ABCDEFGHIJKLM-12||"},
        {"spaces for no serial", "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF 20 20 20 20 20 20 20 20 20 20",
         "|PX-2000||"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ImageBytes image = identityImage(c.block);
        open(image);
        EXPECT_EQ(view->machineCodeEdit(), nullptr) << "the Chinese radios have no machine code";
        EXPECT_EQ(shown().toStdString(), c.shown);
        // Save, reload and destroy together must leave the image byte for byte as loaded.
        view->SaveToImage();
        view->LoadFromImage();
        view->OnDestroy();
        EXPECT_EQ(diff(RadioImage, image), "");
    }
}

TEST_F(ModelViewZhTest, AnEditedFieldIsStoredAsTheChineseRadioWantsIt)
{
    struct Case
    {
        const char *what;
        // A pointer to the edit accessor lets one loop type into whichever field a case names.
        QLineEdit *(CModelView::*edit)() const;
        QString typed;
        ImageField at;
        const char *stored;
    };
    // The serial keeps its ten-character field followed by six 0xFF bytes. A cleared serial
    // becomes ten spaces. A model longer than sixteen keeps its first sixteen.
    const Case cases[] = {
        {"serial padded to ten", &CModelView::serialEdit, "123", {0x7F10, 16},
         "30 30 30 30 30 30 30 31 32 33 FF FF FF FF FF FF"},
        {"serial cleared", &CModelView::serialEdit, "", {0x7F10, 16}, "20 20 20 20 20 20 20 20 20 20 FF FF FF FF FF FF"},
        {"model", &CModelView::modelEdit, "XY-9", {0x7F00, 16}, "58 59 2D 39 FF FF FF FF FF FF FF FF FF FF FF FF"},
        {"model of twenty characters", &CModelView::modelEdit, "ABCDEFGHIJKLMNOPQRST", {0x7F00, 16},
         "41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50"},
        {"model cleared takes the model name", &CModelView::modelEdit, "", {0x7F00, 16},
         "50 58 2D 32 30 30 30 FF FF FF FF FF FF FF FF FF"},
        // A double-byte character that would not fit whole is left out.
        {"model cut before a character", &CModelView::modelEdit, "ABCDEFGHIJKLMNO频", {0x7F00, 16},
         "41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F FF"},
    };
    const ImageBytes image = identityImage(kFull);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        open(image);
        (view.get()->*c.edit)()->setText(c.typed);
        view->OnDestroy();
        EXPECT_EQ(bytesAt(RadioImage, c.at), hexBytes(c.stored));
        // Only the edited field is taken from the stored image, so any other differing byte fails
        // the diff.
        ImageBytes expected = RadioImage;
        std::copy_n(image.begin() + c.at.addr, c.at.size, expected.begin() + c.at.addr);
        EXPECT_EQ(diff(expected, image), "") << "band limits, firmware and date stay";
    }

    // An empty serial is stored as spaces and shown empty again.
    open(image);
    view->serialEdit()->clear();
    view->SaveToImage();
    view->LoadFromImage();
    EXPECT_EQ(view->serialEdit()->text(), QString());
}

TEST_F(ModelViewZhTest, EditsTakeTheChineseWidths)
{
    open(identityImage(""));
    // Both edits are enabled so the typed keys are accepted.
    for (QLineEdit *e : {view->modelEdit(), view->serialEdit()})
        e->setEnabled(true);
    view->modelEdit()->clear();
    // The model edit stops accepting keys at sixteen characters.
    text_entry::typeText(view->modelEdit(), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
    EXPECT_EQ(view->modelEdit()->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    // The serial edit takes ten characters and upper-cases letters, so "abc123456789" becomes
    // "ABC1234567".
    text_entry::typeText(view->serialEdit(), QStringLiteral("abc123456789"));
    EXPECT_EQ(view->serialEdit()->text(), QStringLiteral("ABC1234567"));
}

} // namespace
