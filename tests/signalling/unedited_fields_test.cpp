#include "app/program_pages.h"
#include "shell/field_normaliser.h"
#include "shell/page_kinds.h"
#include "signalling/dpmr/basic/dpmr_basic_dlg.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/dpmr/dpmr_param_view.h"
#include "signalling/dtmf/dtmf_code_dlg.h"
#include "signalling/dtmf/dtmf_layout.h"
#include "signalling/dtmf/dtmf_view.h"
#include "signalling/five_tone/five_tone_layout.h"
#include "signalling/five_tone/five_tone_view.h"
#include "support/page_test_image.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using page_test::bytesAt;
using page_test::hexBytes;
using page_test::putBytes;

// A field as the image holds it, the text its page shows right after the load, and the bytes a
// store with no edit writes: the same ones. Values the radio sends that no editor would make (a
// letter in the 5-tone own ID, a dPMR code above 9000000) and special values the page shows as a
// number until the field is edited come back as they were.
struct Unedited
{
    const char *what;
    PageKind page;
    ImageField at;
    const char *bytes;
    std::function<QLineEdit *(CBaseFormView *)> edit;
    const char *shown;
};

QLineEdit *dpmrCode(CBaseFormView *v, int i) { return static_cast<CDpmrParamView *>(v)->basicPage()->codeEdit(i); }

TEST(UneditedFields, AStoreWritesBackWhatTheLoadShowed)
{
    RegisterProgramPages();
    const Unedited cases[] = {
        {"5-tone own ID with a letter", PageKind::FiveTone, fiveTone::selfId.at, "01 0A 02 FF FF FF FF FF",
         [](CBaseFormView *v) { return static_cast<CT5View *>(v)->selfIdEdit(); }, "1A2"},
        {"5-tone auto reset 0", PageKind::FiveTone, fiveTone::autoResetTime.at, "00",
         [](CBaseFormView *v) { return static_cast<CT5View *>(v)->autoResetSpin()->edit(); }, "0"},
        {"DTMF auto reset 0", PageKind::Dtmf, dtmf::autoResetTime.at, "00",
         [](CBaseFormView *v) { return static_cast<CDtmfView *>(v)->codePage()->autoResetSpin()->edit(); }, "0"},
        {"dPMR all code", PageKind::Dpmr, dpmr::allCode.at, "09 09 05 07 09 00 03", [](CBaseFormView *v) { return dpmrCode(v, 1); },
         "9957903"},
        {"dPMR kill code", PageKind::Dpmr, dpmr::killCode.at, "09 00 00 00 00 00 01", [](CBaseFormView *v) { return dpmrCode(v, 2); },
         "9000001"},
        {"dPMR active code", PageKind::Dpmr, dpmr::activeCode.at, "09 09 09 09 09 09 09",
         [](CBaseFormView *v) { return dpmrCode(v, 3); }, "9999999"},
        {"dPMR emergency code", PageKind::Dpmr, dpmr::emeCallCode.at, "09 05 00 00 00 00 00",
         [](CBaseFormView *v) { return dpmrCode(v, 4); }, "9500000"},
        {"dPMR wake frame 0", PageKind::Dpmr, dpmr::wakeFrame.at, "00",
         [](CBaseFormView *v) { return static_cast<CDpmrParamView *>(v)->basicPage()->wakeFrameSpin()->edit(); }, "0"},
    };
    for (const Unedited &c : cases) {
        SCOPED_TRACE(c.what);
        ImageBytes image = page_test::defaultImage();
        putBytes(image, c.at.addr, c.bytes);
        RadioImage = image;
        const auto page = std::find_if(registeredPages().begin(), registeredPages().end(),
                                       [&](const PageRegistration &p) { return p.kind == c.page; });
        ASSERT_NE(page, registeredPages().end());
        std::unique_ptr<CBaseFormView> view(page->view());
        view->show();
        view->OnInitialUpdate();
        EXPECT_EQ(c.edit(view.get())->text(), c.shown);
        view->SaveToImage();
        EXPECT_EQ(bytesAt(RadioImage, c.at), hexBytes(c.bytes));
        view->LoadFromImage();
        EXPECT_EQ(c.edit(view.get())->text(), c.shown) << "and shows it again";
    }
    RadioImage.fill(0xFF);
}

// What the user changed is still brought onto its field before the store, even if never left.
TEST(UneditedFields, AnEditedFieldIsNormalisedAtTheStore)
{
    RegisterProgramPages();
    RadioImage = page_test::defaultImage();
    putBytes(RadioImage, dpmr::killCode.at.addr, "09 09 05 07 09 00 03");
    CDpmrParamView view;
    view.show();
    view.OnInitialUpdate();
    QLineEdit *kill = view.basicPage()->codeEdit(2);
    QLineEdit *all = view.basicPage()->codeEdit(1);
    kill->setText(QStringLiteral("9957904"));   // no usable ID: the kill code's fallback
    all->setText(QStringLiteral("12"));
    view.SaveToImage();
    EXPECT_EQ(readFieldDigits(RadioImage, dpmr::killCode), "9999990");
    EXPECT_EQ(readFieldDigits(RadioImage, dpmr::allCode), "0000012");
    RadioImage.fill(0xFF);
}

} // namespace
