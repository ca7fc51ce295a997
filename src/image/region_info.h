#pragma once

#include "image/field_value.h"

#include <span>

struct BandTable;

// The section checker of the validation a region's fields belong to; ValidateImage runs the
// sections in this order.
enum class ValidationSection : uint8_t { None, Basic, DigitalBasic, Scan, Gps, Dtmf, TwoTone, FiveTone, Alarms, FmList };

// What the derived-data steps may know besides the image: the band table and the two work modes.
struct DeriveContext
{
    const BandTable &bands;
    bool professionMode = false;
    bool dualMode = false;
};

// A region of the image as its folder declares it: its bytes, its fields, and the steps the
// generic passes (factory images, validation, derived data) run for it. Each region folder
// defines one RegionInfo beside its layout; the program's ordered list installs them.
struct RegionInfo
{
    const char *name = "";
    // The bytes the region owns; every field of fields lies inside one of them.
    std::span<const ImageField> extent{};
    Block block = Block::Image;
    // In declaration order: the factory images write them in it, the validation checks them in it.
    std::span<const FieldSpec *const> fields{};
    ValidationSection section = ValidationSection::None;
    // Rules that span fields, run after the region's single-field rules.
    void (*validate)(ImageBytes &image, const ImageBytes &defaults) = nullptr;
    // Factory data no single field declares (tables, records), written after the fields.
    void (*factory)(ImageBlocks blocks) = nullptr;
    // Derived data and reference repairs: at the end of every store of the channel list, and at
    // every store pass over all pages (after the channel-store steps of every region).
    void (*deriveOnChannelStore)(ImageBytes &image, const DeriveContext &context) = nullptr;
    void (*deriveOnStorePass)(ImageBytes &image, const DeriveContext &context) = nullptr;
};

// The regions of the program, in the order the passes run them. Start-up (and every tool and
// test program) installs the list once before the image is used.
void InstallRegions(std::span<const RegionInfo *const> regions);
std::span<const RegionInfo *const> installedRegions();

// Whether f (every record of it) lies inside the extent of its region.
bool fieldInsideRegion(const RegionInfo &region, const FieldSpec &f);

// The factory values of every installed region: each region's fields in declaration order, then
// its own factory data.
void writeRegionFactories(ImageBlocks blocks);
