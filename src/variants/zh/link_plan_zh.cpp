#include "variants/zh/link_plan_zh.h"

#include "image/encodings.h"
#include "variants/zh/identity_zh.h"

namespace zhlink {

namespace {

constexpr int kLowerLimitByte = 12;
constexpr int kUpperLimitByte = 14;
constexpr uint32_t kMaxBandMHz = 999;  // eight BCD digits of 10 Hz hold 999.99999 MHz
constexpr uint32_t kUnitsPerMHz = 100000;

uint32_t littleEndian16(const radiolink::IdentReply &ident, int at) { return uint32_t(ident[at] | ident[at + 1] << 8); }

} // namespace

std::optional<RadioBand> radioBandFromIdent(const radiolink::IdentReply &ident, int identLength)
{
    // A short reply leaves the limits unknown: what fills the rest is not the radio's.
    if (identLength != radiolink::kIdentReplySize)
        return std::nullopt;
    const uint32_t lower = littleEndian16(ident, kLowerLimitByte);
    const uint32_t upper = littleEndian16(ident, kUpperLimitByte);
    // Checked before scaling, so that no 16-bit value can overflow the product.
    if (lower == 0 || lower > upper || upper > kMaxBandMHz)
        return std::nullopt;
    return RadioBand{lower * kUnitsPerMHz, upper * kUnitsPerMHz};
}

void fillRadioBandLimits(ImageBytes &image, const radiolink::IdentReply &ident, int identLength)
{
    if (!IsFrequencyAbsent(fieldPtr(image, zhIdentity::radioLowerLimit)))
        return;
    const std::optional<RadioBand> band = radioBandFromIdent(ident, identLength);
    if (!band)
        return;
    EncodeBcdFrequency(image, zhIdentity::radioLowerLimit, band->lower);
    EncodeBcdFrequency(image, zhIdentity::radioUpperLimit, band->upper);
}

const radiolink::LinkPlan &chineseLinkPlan()
{
    // The whole identity block goes out with the blocks; no frames follow and no date is stamped.
    static const radiolink::LinkPlan plan{
        {radiolink::kReadAll},
        {radiolink::kWriteLow, radiolink::kWriteMiddle, radiolink::kWriteFromIdentity},
        {},
        false,
        fillRadioBandLimits,
        QStringLiteral("无法打开串口"),
        QStringLiteral("通信出錯"),
        QStringLiteral("读数据成功"),
        QStringLiteral("写数据成功"),
    };
    return plan;
}

} // namespace zhlink
