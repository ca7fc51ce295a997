/*
 * Gathers the DTMF fields into the region the page registers. The field list names each spec once,
 * the extent names the four image areas covered, and validation falls under the DTMF section.
 */
#include "signalling/dtmf/dtmf_layout.h"

#include "image/regions.h"

namespace {

using namespace dtmf;

constexpr const FieldSpec *kDtmfFields[] = {
    &txTime,       &firstDigitDelay, &firstDigit,   &holdTime,     &groupCode,    &delimiter,   &pttIdTypeFlags,
    &pttIdType[0], &pttIdType[1],    &pttIdType[2], &pttIdType[3], &toneFlags,    &sideTone,    &beep,
    &selfId,       &killCode,        &killCodeEnd,  &decodeResponse, &killType,   &autoResetTime, &onlineCode,
    &offlineCode,  &codeType,        &codeNumber,   &codeAlias,
};
constexpr ImageField kDtmfExtent[] = {region::dtmf, region::pttIds, region::dtmfCodes, region::dtmfAliases};

} // namespace

const RegionInfo dtmfRegion{
    .name = "DTMF",
    .extent = kDtmfExtent,
    .fields = kDtmfFields,
    .section = ValidationSection::Dtmf,
};
