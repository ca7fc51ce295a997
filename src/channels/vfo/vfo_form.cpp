/*
 * Moves a VFO record between the image and the VFO page's form state, and applies the page's
 * commit rules. Loading and storing wrap the shared channel form with offset, direction, step and
 * scan range. Each commit ends in ApplyVfoOffset, which derives the transmit text from receive,
 * offset and direction. lastRx and lastDirection hold the last accepted values, so a rejected
 * receive entry can be restored and an unchanged direction skipped.
 */
#include "channels/vfo/vfo_form.h"

#include "channels/boot/boot_layout.h"
#include "channels/channel_rules.h"
#include "channels/frequency_entry.h"
#include "image/encodings.h"
#include "image/field_value.h"

#include <algorithm>

namespace {

// Numbers need no translation; the list index is the stored step code.
const char *const kStepTexts[] = {"5", "6.25", "10", "12.5", "25", "50", "100"};
const char *const kScanRangeTexts[] = {QT_TRANSLATE_NOOP("VfoForm", "1MHz"), QT_TRANSLATE_NOOP("VfoForm", "2MHz"),
                                       QT_TRANSLATE_NOOP("VfoForm", "5MHz"), QT_TRANSLATE_NOOP("VfoForm", "Whole")};
const char *const kDirectionTexts[] = {QT_TRANSLATE_NOOP("VfoForm", "Off"), "+", "-"};

constexpr int kDirectionOff = 0;
constexpr int kDirectionPlus = 1;
constexpr int kDirectionMinus = 2;
constexpr uint32_t kMaxOffset = 5000000;   // 50 MHz

QStringList texts(std::span<const char *const> list) { return translatedTexts("VfoForm", list); }

// A stored code outside the list, such as 9 with seven step texts, shows the fallback entry
// instead.
int entryOr(int count, int code, int fallback) { return code >= 0 && code < count ? code : fallback; }

// An offset text in 10 Hz, 0 for an empty or unreadable one; nothing when it does not fit.
std::optional<int64_t> offsetValue(const QString &text)
{
    // Five decimals of a MHz text give 10 Hz units: "0.6" reads as 60000.
    const ScaledNumber n = parseScaledDecimal(text, 5);
    if (!n.ok())
        return std::nullopt;
    return n.value;
}

// The offset a text stands for, as the page stores and commits it: outside 0..50 MHz it is 0.6 MHz.
uint32_t boundedOffset(const QString &text)
{
    const std::optional<int64_t> v = offsetValue(text);
    return v && *v >= 0 && *v <= int64_t(kMaxOffset) ? uint32_t(*v) : chan::kDefaultOffset;
}

} // namespace

namespace vfoform {
QStringList stepTexts() { return texts(kStepTexts); }
QStringList scanRangeTexts() { return texts(kScanRangeTexts); }
QStringList directionTexts() { return texts(kDirectionTexts); }
} // namespace vfoform

std::vector<int> vfoTabRecords(bool dualMode, const ImageBytes &image)
{
    if (dualMode)
        return {0, 1};
    // In single mode only the main side's record is shown; a nonzero mainSide picks record 1.
    return {readField(image, boot::mainSide) ? 1 : 0};
}

void loadVfoForm(VfoForm &f, const uint8_t *rec, const ChannelFormLists &lists)
{
    const ChannelRecord r = shownChannelRecord(rec);
    loadChannelForm(f.channel, r, QString(), lists);
    f.direction = entryOr(int(vfoform::directionTexts().size()), r.offsetDirection, kDirectionOff);
    // Starting equal means vfoDirectionChanged does nothing until the user picks another
    // direction.
    f.lastDirection = f.direction;
    const uint8_t *offset = rec + chan::offset.addr;
    // An absent offset shows as empty text, which storeVfoForm turns back into an absent offset.
    f.offset = IsFrequencyAbsent(offset) ? QString() : frequencyToText(DecodeBcdFrequency(offset));
    f.step = entryOr(int(vfoform::stepTexts().size()), r.step, chan::kDefaultStep);
    f.scanRange = entryOr(int(vfoform::scanRangeTexts().size()), r.vfoScanRange, 0);
}

void storeVfoForm(const VfoForm &f, const ChannelFormLists &lists, ChannelRecord &r)
{
    storeChannelForm(f.channel, lists, r);
    if (f.offset.isEmpty())
        r.offset.reset();
    else
        r.offset = boundedOffset(f.offset);
    // A negative index (no selection) stores code 0; a missing step stores the default step.
    r.offsetDirection = std::max(0, f.direction);
    r.step = f.step < 0 ? chan::kDefaultStep : f.step;
    r.vfoScanRange = std::max(0, f.scanRange);
}

QString normalisedVfoOffset(const QString &text)
{
    const std::optional<int64_t> v = offsetValue(text);
    uint32_t offset = chan::kDefaultOffset;
    if (v && *v >= 0 && *v <= int64_t(kMaxOffset)) {
        offset = uint32_t(*v);
        RoundToRaster(offset);
    }
    return frequencyToText(offset);
}

bool ApplyVfoOffset(VfoForm &f, const BandTable &bands)
{
    // An unreadable receive text or offset reads as 0.
    const int64_t rx = textToFrequency(f.channel.rx).value_or(0);
    const int64_t off = offsetValue(f.offset).value_or(0);
    const int b = bands.findBand(int(rx));
    // A receive frequency outside every band leaves the transmit text untouched.
    if (b < 0)
        return false;
    // With rx 14500000 in a band ending at 14600000, a plus offset of 500000 would reach 15000000,
    // so the direction falls back to Off and tx equals rx.
    if ((f.direction == kDirectionPlus && rx + off > bands.high[b])
        || (f.direction == kDirectionMinus && rx - off < bands.low[b])) {
        // The list, the remembered direction and the offset field all follow the fallback.
        f.direction = kDirectionOff;
        f.lastDirection = kDirectionOff;
    }
    const int64_t tx = f.direction == kDirectionPlus ? rx + off : f.direction == kDirectionMinus ? rx - off : rx;
    f.channel.tx = frequencyToText(uint32_t(tx));
    return true;
}

void commitVfoRx(VfoForm &f, const ChannelFormLists &lists, const BandTable &bands)
{
    ChannelForm &c = f.channel;
    if (!c.rx.isEmpty()) {
        const std::optional<uint32_t> rx = bandedFrequencyText(c.rx, bands);
        // Nothing comes back only when no band is configured and the text cannot be stored.
        if (!rx) {
            c.rx = c.lastRx;   // no band to fall back on and nothing a record can hold
        } else if (!c.lastRx.isEmpty()) {
            c.rx = frequencyToText(*rx);
        } else {
            // New VFO values, the squelch mode back at "Carrier" with the rebuilt lists; talk
            // around and the transmit colour code stay.
            const int txColor = c.txColor;
            applyNewChannelDefaults(c, 0, lists);
            c.txColor = txColor;
            c.rx = c.tx = frequencyToText(*rx);
            f.step = chan::kDefaultStep;
            f.scanRange = 0;
            f.direction = f.lastDirection = kDirectionOff;
            f.offset = frequencyToText(chan::kDefaultOffset);
        }
    } else if (!c.lastRx.isEmpty()) {
        c.rx = c.lastRx;   // a VFO keeps its receive frequency
    } else if (const std::optional<int> low = bands.firstBandLow()) {
        c.rx = frequencyToText(uint32_t(*low));
    }
    // This runs on every path, so tx follows even a restored rx; lastRx is taken afterwards, from
    // the final rx.
    ApplyVfoOffset(f, bands);
    c.lastRx = c.rx;
}

void commitVfoOffset(VfoForm &f, const BandTable &bands)
{
    // An unreadable or out-of-range offset becomes the default offset; an accepted one is rounded
    // onto the raster.
    f.offset = normalisedVfoOffset(f.offset);
    ApplyVfoOffset(f, bands);
}

void vfoDirectionChanged(VfoForm &f, const BandTable &bands)
{
    if (f.direction == f.lastDirection)
        return;
    ApplyVfoOffset(f, bands);
    // Taken after ApplyVfoOffset, so a fallback to Off is what gets remembered.
    f.lastDirection = f.direction;
}
