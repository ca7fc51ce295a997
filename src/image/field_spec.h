#pragma once

#include "image/image.h"

#include <cstdint>
#include <span>

// Everything known about one field of the image stands in one FieldSpec: where its bytes are,
// what kind of value they hold, the range, step and list texts a page offers, the value of the
// factory files, and the rule the validation applies. The validation, the factory images and the
// page bindings all read the same declaration, so a page's range cannot drift from the
// validation's.
//
// Declarations are constexpr and checked as they are compiled: a factory value outside the
// field's own range, a bit field wider than its byte or a list default without an entry does not
// build.

enum class Block : uint8_t { Image, Param };

enum class FieldKind : uint8_t {
    Number,     // an unsigned number of 1 or 2 bytes (little-endian) or of bits in a byte
    List,       // an index (or the code of an entry) of a list of texts
    Flag,       // one bit, or a byte with an "off" and an "on" value
    Text,       // name field: text in the build's code page, 0xFF after it
    Digits,     // digit string: one digit per byte, 0xFF after the last
    Raw,        // bytes no control shows; declared for the factory images and the validation
};

// What a page does with a typed number outside the field's range.
enum class OutOfRange : uint8_t {
    Default,    // the field's default (the common normaliser)
    Clamp,      // the nearer end of the range
};

// The digits of a digit string.
enum class DigitSet : uint8_t {
    Dtmf,       // "0".."9", "A".."D", "*" (14), "#" (15)
    Number,     // "0".."9", "*" (10)
    Hex,        // "0".."9", "A".."F"
    Ascii,      // the characters "0".."9" stored as themselves
};

// The validation's rule for a field of 1 or 2 bytes (or its bits).
struct FieldCheck
{
    enum Kind : uint8_t {
        None,      // not checked
        Range,     // min..max, then a multiple of step (when not 0); restored from the defaults
        OneOf,     // one of values; restored from the defaults
        NoThree,   // a 2-bit list of three entries: 3 becomes 0
        Force,     // always set to forced
    };
    Kind kind = None;
    uint16_t min = 0;
    uint16_t max = 0;
    uint16_t step = 0;
    bool hasMarker = false;   // Range: marker passes too (a "none" the pages write)
    uint16_t marker = 0;
    uint8_t forced = 0;
    std::span<const uint16_t> values;
};

struct FieldSpec
{
    const char *label = "";      // the page's label, or a plain description
    Block block = Block::Image;
    ImageField at{};             // bytes
    uint8_t shift = 0;           // bits of the first byte; width 0: the whole field
    uint8_t width = 0;
    FieldKind kind = FieldKind::Raw;

    // ---- what a page offers (shown units: stored value x scale; tenths where decimals is 1)
    int32_t min = 0;
    int32_t max = 0;
    int32_t step = 1;
    int32_t def = 0;             // the page's default, in shown units (a list: the entry index)
    int32_t scale = 1;
    uint8_t decimals = 0;        // 1: shown with one decimal, the value counts tenths
    OutOfRange outOfRange = OutOfRange::Default;
    bool hasSpecial = false;     // special value shown as specialText ("Off", "None")
    int32_t special = 0;
    const char *specialText = "";
    bool specialOnLoad = true;   // false: a load shows the special value as a number, until edited
    std::span<const char *const> texts;   // List: the entries; Flag: off and on texts
    const char *textContext = "Field";    // the translation context of texts and specialText
    std::span<const uint16_t> codes;      // List: the value stored for each entry (empty: its index)
    uint16_t offValue = 0;       // Flag of a whole byte: the stored values
    uint16_t onValue = 1;
    DigitSet digits = DigitSet::Dtmf;

    // ---- the factory images
    bool hasFactory = false;
    uint16_t factory = 0;        // stored value; Text/Digits/Raw of more bytes: every byte

    // ---- the validation
    FieldCheck check{};

    // ---- arrays of records: record i lies stride bytes after record i - 1
    uint16_t count = 1;
    uint16_t stride = 0;

    // The same field of record i (0-based).
    constexpr FieldSpec record(int i) const
    {
        FieldSpec f = *this;
        f.at = at.record(i, stride);
        f.count = 1;
        f.stride = 0;
        return f;
    }
    // The field moved by a whole block of records (the analog alarm block after the digital one).
    constexpr FieldSpec moved(int bytes) const
    {
        FieldSpec f = *this;
        f.at = {uint16_t(at.addr + bytes), at.size};
        return f;
    }
    constexpr bool isBits() const { return width != 0; }
    constexpr uint32_t bitMask() const { return ((1u << width) - 1u) << shift; }
    // The largest value the bytes or bits can hold.
    constexpr uint32_t capacity() const
    {
        return isBits() ? (1u << width) - 1u : at.size == 1 ? 0xFFu : 0xFFFFu;
    }
    // Number of list entries (List) or 2 (Flag).
    constexpr int entryCount() const { return int(texts.size()); }
    // The stored value of list entry i.
    constexpr uint16_t entryCode(int i) const { return codes.empty() ? uint16_t(i) : codes[std::size_t(i)]; }
};

// ---- Building declarations ------------------------------------------------------------------
//
// Each builder checks what it is given; in a constexpr declaration a failed check stops the build
// (a throw cannot be evaluated at compile time).

namespace fieldspec_detail {

constexpr void require(bool ok, const char *why)
{
    if (!ok)
        throw why;
}

constexpr FieldSpec located(const char *label, ImageField at, FieldKind kind)
{
    require(at.size >= 1, "a field has at least one byte");
    FieldSpec f;
    f.label = label;
    f.at = at;
    f.kind = kind;
    return f;
}

constexpr uint32_t rawCapacity(ImageField at) { return at.size == 1 ? 0xFFu : 0xFFFFu; }

} // namespace fieldspec_detail

// A number of shown values min..max on step, stored as shown / scale (scale 1: as shown).
// def is the page's default (shown units); factory the stored value of the factory images.
constexpr FieldSpec numberField(const char *label, ImageField at, int32_t min, int32_t max, int32_t step,
                                int32_t def, uint16_t factory, int32_t scale = 1)
{
    using namespace fieldspec_detail;
    FieldSpec f = located(label, at, FieldKind::Number);
    require(at.size <= 2, "a number has one or two bytes");
    require(min <= max && step >= 1 && scale >= 1, "a number has a range, a step and a scale");
    require(max / scale <= int32_t(rawCapacity(at)), "the range fits the bytes");
    require(int32_t(factory) * scale >= min && int32_t(factory) * scale <= max, "the factory value lies in the range");
    f.min = min;
    f.max = max;
    f.step = step;
    f.def = def;
    f.scale = scale;
    f.hasFactory = true;
    f.factory = factory;
    return f;
}

// A number in tenths, shown with one decimal ("%.1f").
constexpr FieldSpec tenthsField(const char *label, ImageField at, int32_t min, int32_t max, int32_t def,
                                uint16_t factory)
{
    FieldSpec f = numberField(label, at, min, max, 1, def, factory);
    f.decimals = 1;
    return f;
}

// A list whose entry i is stored as i (or as codes[i]); def is the entry selected for a value
// outside the list and stored when nothing is selected.
constexpr FieldSpec listField(const char *label, ImageField at, std::span<const char *const> texts, int32_t def,
                              uint16_t factory, std::span<const uint16_t> codes = {})
{
    using namespace fieldspec_detail;
    FieldSpec f = located(label, at, FieldKind::List);
    require(at.size <= 2, "a list value has one or two bytes");
    require(!texts.empty(), "a list has entries");
    require(codes.empty() || codes.size() == texts.size(), "one code per entry");
    require(def >= 0 && def < int32_t(texts.size()), "the default is an entry");
    f.texts = texts;
    f.codes = codes;
    f.def = def;
    f.min = 0;
    f.max = int32_t(texts.size()) - 1;
    bool factoryListed = false;
    for (std::size_t i = 0; i < texts.size(); ++i)
        factoryListed = factoryListed || f.entryCode(int(i)) == factory;
    require(factoryListed, "the factory value is an entry");
    f.hasFactory = true;
    f.factory = factory;
    return f;
}

// An on/off byte: offValue and onValue stored, texts[0] and texts[1] shown (may be empty for a
// check box).
constexpr FieldSpec flagField(const char *label, ImageField at, uint16_t factory,
                              std::span<const char *const> texts = {}, uint16_t offValue = 0, uint16_t onValue = 1)
{
    using namespace fieldspec_detail;
    FieldSpec f = located(label, at, FieldKind::Flag);
    require(at.size == 1, "a flag byte is one byte");
    require(texts.empty() || texts.size() == 2, "a flag has an off and an on text");
    require(factory == offValue || factory == onValue, "the factory value is off or on");
    f.texts = texts;
    f.offValue = offValue;
    f.onValue = onValue;
    f.min = 0;
    f.max = 1;
    f.hasFactory = true;
    f.factory = factory;
    return f;
}

// A field of bits inside the first byte of at. The kind is that of the field it is made from:
// bitsOf(listField(...), shift, width) or bitsOf(flagField(...), shift, 1).
constexpr FieldSpec bitsOf(FieldSpec f, uint8_t shift, uint8_t width)
{
    using namespace fieldspec_detail;
    require(f.at.size == 1, "bits lie in one byte");
    require(width >= 1 && shift + width <= 8, "the bits lie in the byte");
    f.shift = shift;
    f.width = width;
    require(f.factory <= f.capacity(), "the factory value fits the bits");
    if (f.kind == FieldKind::List)
        for (int i = 0; i < f.entryCount(); ++i)
            require(f.entryCode(i) <= f.capacity(), "every entry fits the bits");
    if (f.kind == FieldKind::Flag)
        require(f.onValue <= f.capacity(), "on fits the bits");
    return f;
}

// A name field of at.size bytes (0xFF padded, no terminator).
constexpr FieldSpec textField(const char *label, ImageField at)
{
    FieldSpec f = fieldspec_detail::located(label, at, FieldKind::Text);
    f.max = at.size;
    f.hasFactory = true;
    f.factory = 0xFF;
    return f;
}

// A digit string of at most at.size digits (0xFF padded).
constexpr FieldSpec digitsField(const char *label, ImageField at, DigitSet digits)
{
    FieldSpec f = fieldspec_detail::located(label, at, FieldKind::Digits);
    f.digits = digits;
    f.max = at.size;
    f.hasFactory = true;
    f.factory = 0xFF;
    return f;
}

// Bytes no control shows (a byte of packed flags, a reserved byte): declared for their factory
// value (every byte) and, where it has one, the validation's rule.
constexpr FieldSpec rawField(const char *label, ImageField at, uint16_t factory)
{
    FieldSpec f = fieldspec_detail::located(label, at, FieldKind::Raw);
    fieldspec_detail::require(factory <= 0xFF || at.size == 2, "a byte holds 0..255");
    f.hasFactory = true;
    f.factory = factory;
    return f;
}

// ---- Modifiers --------------------------------------------------------------------------------

// Shows special as specialText ("Off" for 0, "Unlimited" for 255).
constexpr FieldSpec withSpecial(FieldSpec f, int32_t special, const char *specialText)
{
    f.hasSpecial = true;
    f.special = special;
    f.specialText = specialText;
    return f;
}

// A field whose special value a load shows as its number ("0"); the special text appears once the
// field is edited, spun or left.
constexpr FieldSpec specialAfterEdit(FieldSpec f)
{
    f.specialOnLoad = false;
    return f;
}

// The texts are translated in their own context, not "Field": for a list whose words another list
// uses with another meaning.
constexpr FieldSpec textsIn(FieldSpec f, const char *context)
{
    f.textContext = context;
    return f;
}

// Typed values outside the range go to the nearer end instead of the default.
constexpr FieldSpec clamped(FieldSpec f)
{
    f.outOfRange = OutOfRange::Clamp;
    return f;
}

// The field repeated count times, stride bytes apart; record(i) is the i-th one.
constexpr FieldSpec repeated(FieldSpec f, int count, int stride)
{
    fieldspec_detail::require(count >= 1 && (count == 1 || stride >= f.at.size), "records do not overlap");
    f.count = uint16_t(count);
    f.stride = uint16_t(stride);
    return f;
}

constexpr FieldSpec inParamBlock(FieldSpec f)
{
    f.block = Block::Param;
    return f;
}

// No factory value of its own (another declaration or a region's table writes it).
constexpr FieldSpec noFactory(FieldSpec f)
{
    f.hasFactory = false;
    return f;
}

// ---- Validation rules ------------------------------------------------------------------------

namespace fieldspec_detail {

// A field's own factory value must pass its validation.
constexpr void requireFactoryPasses(const FieldSpec &f)
{
    if (!f.hasFactory || f.kind == FieldKind::Text || f.kind == FieldKind::Digits)
        return;
    const FieldCheck &c = f.check;
    const bool inRange = f.factory >= c.min && f.factory <= c.max && (c.step == 0 || f.factory % c.step == 0);
    require((c.hasMarker && f.factory == c.marker) || inRange, "the factory value passes the validation");
}

} // namespace fieldspec_detail

constexpr FieldSpec checkRange(FieldSpec f, uint16_t min, uint16_t max, uint16_t step = 0)
{
    fieldspec_detail::require(min <= max && max <= f.capacity(), "the checked range fits the field");
    f.check.kind = FieldCheck::Range;
    f.check.min = min;
    f.check.max = max;
    f.check.step = step;
    fieldspec_detail::requireFactoryPasses(f);
    return f;
}

// A range that lets marker (a "none" the pages write) pass as well.
constexpr FieldSpec checkRangeOrMarker(FieldSpec f, uint16_t min, uint16_t max, uint16_t marker)
{
    f.check.hasMarker = true;
    f.check.marker = marker;
    return checkRange(f, min, max);
}

constexpr FieldSpec checkOneOf(FieldSpec f, std::span<const uint16_t> values)
{
    using namespace fieldspec_detail;
    bool listed = !f.hasFactory;
    for (uint16_t v : values)
        listed = listed || v == f.factory;
    require(listed, "the factory value passes the validation");
    f.check.kind = FieldCheck::OneOf;
    f.check.values = values;
    return f;
}

// The validation checks the entries of a list: the stored values of its entries pass.
constexpr FieldSpec checkEntries(FieldSpec f)
{
    fieldspec_detail::require(f.kind == FieldKind::List && !f.codes.empty(), "a coded list");
    return checkOneOf(f, f.codes);
}

constexpr FieldSpec checkNoThree(FieldSpec f)
{
    fieldspec_detail::require(f.isBits() && f.width == 2, "a 2-bit field");
    f.check.kind = FieldCheck::NoThree;
    return f;
}

constexpr FieldSpec checkForced(FieldSpec f, uint8_t value)
{
    fieldspec_detail::require(value <= f.capacity(), "the forced value fits");
    f.check.kind = FieldCheck::Force;
    f.check.forced = value;
    return f;
}
