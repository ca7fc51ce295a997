#include "link/model/identity_layout.h"

#include "variants/variant.h"

const IdentityLayout &identityLayout() { return variant().identityLayout(); }

namespace {

// The Model page rewrites the text fields; the firmware and the date only a radio or a write fills.
constexpr FieldSpec kSerial = noFactory(rawField("Serial number", identity::serial, 0xFF));
constexpr FieldSpec kModel = noFactory(rawField("Model", identity::model, 0xFF));
constexpr FieldSpec kMachineCode = noFactory(rawField("Machine code", identity::machineCode, 0xFF));
constexpr FieldSpec kFirmware = noFactory(rawField("Firmware version", identity::firmware, 0xFF));
constexpr FieldSpec kLastProgrammed = noFactory(rawField("Last program time", identity::lastProgrammed, 0xFF));

constexpr const FieldSpec *kIdentityFields[] = {&kSerial, &kModel, &kMachineCode, &kFirmware, &kLastProgrammed};
constexpr ImageField kIdentityExtent[] = {region::identity};

} // namespace

const RegionInfo identityRegion{
    .name = "Identity",
    .extent = kIdentityExtent,
    .fields = kIdentityFields,
};
