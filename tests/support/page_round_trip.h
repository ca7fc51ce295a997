#pragma once

// Every page the program registers, opened on crafted images: a load and a store change nothing
// outside the regions the page declares it writes (the derived data aside), and a second load and
// store change nothing at all. A new page is covered as soon as it registers. Each test program
// runs it with its own variant (the Chinese build validates nothing, so its pages meet every byte
// as it is).

#include "app/program_pages.h"
#include "app/program_regions.h"
#include "image/band_table.h"
#include "image/derived_data.h"
#include "image/image_blocks.h"
#include "shell/base_form_view.h"
#include "shell/page_kinds.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace page_round_trip {

// Default.dat's image; its program-side block goes into ParamBlock, as start-up puts it there.
inline ImageBytes defaultDat()
{
    ImageBytes image{};
    EXPECT_TRUE(loadDefaultFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), ParamBlock, image, nullptr));
    return image;
}

// Every byte of image random but the band limits, so that some channels lie in a band.
inline void randomiseOutsideBandLimits(ImageBytes &image, std::mt19937 &rng)
{
    const ImageField bands = region::bandLimits;
    for (std::size_t i = 0; i < image.size(); ++i)
        if (i < bands.addr || i >= bands.end())
            image[i] = uint8_t(rng());
}

// Random bytes over Default.dat's band limits.
inline ImageBytes randomImage(unsigned seed)
{
    std::mt19937 rng(seed);
    ImageBytes image = defaultDat();
    randomiseOutsideBandLimits(image, rng);
    return image;
}

inline ImageBytes derived(ImageBytes image)
{
    const BandTable bands = bandLimitsFromImage(image);
    DeriveImageMaps(image, {bands, false, false});
    return image;
}

inline bool inRegions(std::size_t addr, const PageRegistration &page)
{
    for (const RegionInfo *region : page.regions)
        for (const ImageField &f : region->extent)
            if (region->block == Block::Image && addr >= f.addr && addr < f.end())
                return true;
    return false;
}

inline std::string changed(const ImageBytes &a, const ImageBytes &b, const PageRegistration *outsideOf = nullptr)
{
    std::string out;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && !(outsideOf && inRegions(i, *outsideOf)))
            out += QString::asprintf("%04zX:%02X/%02X ", i, a[i], b[i]).toStdString();
    return out.substr(0, 400);
}

class PageRoundTrip : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterProgramPages(); }
    void TearDown() override
    {
        resetBandTable();
        RadioImage.fill(0xFF);
    }

    static void check(const PageRegistration &page, const ImageBytes &image)
    {
        resetBandTable();
        ReadBandLimits(image);
        RadioImage = image;
        std::unique_ptr<CBaseFormView> view(page.view());
        view->resize(900, 650);
        view->show();
        view->OnInitialUpdate();
        view->SaveToImage();
        const ImageBytes once = RadioImage;
        EXPECT_EQ(changed(derived(image), derived(once), &page), "") << "bytes outside the page's regions";

        view->LoadFromImage();
        view->SaveToImage();
        EXPECT_EQ(changed(once, RadioImage), "") << "a second load and store";
    }

    // Every registered page on Default.dat and on seeds random images.
    static void checkEveryRegisteredPage(unsigned seeds = 12)
    {
        ASSERT_FALSE(registeredPages().empty());
        for (const PageRegistration &page : registeredPages()) {
            SCOPED_TRACE(pageInfo(page.kind).title);
            {
                SCOPED_TRACE("Default.dat");
                check(page, defaultDat());
            }
            for (unsigned seed = 1; seed <= seeds; ++seed) {
                SCOPED_TRACE(seed);
                check(page, randomImage(seed));
            }
        }
    }

    // Default.dat is what every page shows when nothing was edited: every page open on it, stored
    // and derived, gives its bytes back, so a save right after start-up is Default.dat whatever is
    // open.
    static void checkDefaultDatIsWhatEveryPageStores()
    {
        const ImageBytes image = defaultDat();
        resetBandTable();
        ReadBandLimits(image);
        RadioImage = image;
        std::vector<std::unique_ptr<CBaseFormView>> views;
        for (const PageRegistration &page : registeredPages()) {
            views.emplace_back(page.view());
            views.back()->show();
            views.back()->OnInitialUpdate();
        }
        for (auto &view : views)
            view->SaveToImage();
        EXPECT_EQ(changed(image, derived(RadioImage)), "");
    }
};

} // namespace page_round_trip
