#pragma once

// Parameter files generated from the field declarations: every field of the regions a page edits
// holds a random value its declaration accepts (in the page's range, on its step, passing the
// validation), names are in the build's code page, and the records that reference each other
// (channels, VFOs, One Key entries, contacts, group lists, keys, outbox messages) name only records
// in use. What a page shows of such a file is what it stores, so opening and saving it must give
// it back byte for byte.

#include "app/program_regions.h"
#include "app/app_globals.h"
#include "channels/boot/boot_layout.h"
#include "channels/channel_record.h"
#include "image/param_file.h"
#include "link/model/identity_layout.h"
#include "channels/scan/scan_layout.h"
#include "settings/one_key/one_key_layout.h"
#include "settings/one_key/one_key_rows.h"
#include "settings/option/option_layout.h"
#include "signalling/dpmr/contact_repair.h"
#include "signalling/dtmf/dtmf_layout.h"
#include "signalling/two_tone/two_tone_layout.h"
#include "image/derived_data.h"
#include "image/band_table.h"
#include "image/field_value.h"
#include "image/image_blocks.h"
#include "image/region_info.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/five_tone/five_tone_layout.h"
#include "variants/variant.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>

namespace generated {

class Generator
{
public:
    explicit Generator(unsigned seed) : m_rng(seed) {}

    int below(int n) { return n <= 1 ? 0 : int(m_rng() % unsigned(n)); }
    bool chance(int percent) { return below(100) < percent; }

    // A value of a 1- or 2-byte field the page offers and the validation keeps; the factory value
    // when none is found.
    uint16_t value(const FieldSpec &f)
    {
        for (int tries = 0; tries < 64; ++tries) {
            uint16_t v = 0;
            switch (f.kind) {
            case FieldKind::Number: {
                const int32_t steps = (f.max - f.min) / f.step;
                const int32_t shown = f.min + below(steps + 1) * f.step;
                if (shown % f.scale != 0)
                    continue;
                v = uint16_t(shown / f.scale);
                if (normaliseFieldText(f, fieldNumberText(f, v)) != fieldNumberText(f, v))
                    continue;
                break;
            }
            case FieldKind::List: v = f.entryCode(below(f.entryCount())); break;
            case FieldKind::Flag: v = chance(50) ? f.onValue : f.offValue; break;
            default: return f.factory;
            }
            if (fieldValuePasses(f, v))
                return v;
        }
        return f.factory;
    }

    // A name of 1..bytes bytes in the build's code page: letters, digits, a space, and in the
    // Chinese build some characters of two bytes.
    QString name(int bytes)
    {
        static const QString latin = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -");
        static const QString chinese = QStringLiteral("中文频道组呼个人");
        const TextCodec &codec = variant().textCodec();
        const bool wide = codec.encode(chinese.left(1)).size() == 2;
        const int length = 1 + below(bytes);
        QString text;
        while (codec.encode(text).size() < length) {
            const QString c = wide && chance(30) ? chinese.mid(below(int(chinese.size())), 1)
                                                 : latin.mid(below(int(latin.size())), 1);
            if (codec.encode(text + c).size() > length)
                break;
            text += c;
        }
        if (text.trimmed() != text || text.isEmpty())
            text = QStringLiteral("N") + text.trimmed();
        return text;
    }

    // A digit string of 1..size digits of the field's set.
    QString digits(const FieldSpec &f, int minLength = 1)
    {
        const QString set = fieldDigitChars(f);
        const int length = minLength + below(f.at.size - minLength + 1);
        QString text;
        for (int i = 0; i < length; ++i)
            text += set[below(int(set.size()))];
        return text;
    }

    std::mt19937 &rng() { return m_rng; }

private:
    std::mt19937 m_rng;
};

// Every record of field a random accepted value.
inline void randomiseField(Generator &g, ImageBlocks blocks, const FieldSpec &field)
{
    for (int r = 0; r < field.count; ++r) {
        const FieldSpec f = field.count > 1 ? field.record(r) : field;
        switch (f.kind) {
        case FieldKind::Number:
        case FieldKind::List:
        case FieldKind::Flag: writeField(blocks, f, g.value(f)); break;
        case FieldKind::Text: writeFieldText(blocks, f, g.name(f.at.size)); break;
        case FieldKind::Digits: writeFieldDigits(blocks, f, g.digits(f)); break;
        default: break;
        }
    }
}

// Every field of region, but those skip names.
inline void randomiseRegion(Generator &g, ImageBlocks blocks, const RegionInfo &region,
                            const std::function<bool(const FieldSpec &)> &skip = {})
{
    for (const FieldSpec *field : region.fields)
        if (!skip || !skip(*field))
            randomiseField(g, blocks, *field);
}

} // namespace generated

namespace generated {

// Contacts: records 1..count-1 in use (record 0 deleted, so contact number 1 names nobody), each
// with its own name and number, some groups; the display order sorted by name as the Contact page
// stores it; the group lists name group contacts only.
inline void writeContacts(Generator &g, ImageBytes &image, int count)
{
    fillField(image, contacts::displayOrder.at, 0xFF);
    struct Entry { QByteArray encoded; int k; };
    std::vector<Entry> entries;
    std::vector<int> groups;
    const TextCodec &codec = variant().textCodec();
    for (int k = 0; k < contacts::kCount; ++k) {
        fillField(image, contacts::record.record(k).at, 0xFF);
        if (k == 0 || k >= count)
            continue;
        const QString name = QStringLiteral("C%1 ").arg(k, 2, 10, QLatin1Char('0')) + g.name(10);
        writeFieldText(image, contacts::name.record(k), name);
        writeFieldDigits(image, contacts::number.record(k), QString::number(1000000 + 37 * k));
        const bool group = g.chance(60);
        setU8(image, contacts::typeByte.record(k).at, uint8_t((g.below(64) << 2) | (group ? 1 : 0)));
        if (group)
            groups.push_back(k + 1);
        entries.push_back({codec.encode(readFieldText(image, contacts::name.record(k))), k});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.encoded < b.encoded; });
    for (std::size_t i = 0; i < entries.size(); ++i)
        setU8(image, contacts::displayOrder.at.byte(int(i)), uint8_t(entries[i].k));
    for (int list = 0; list < contacts::kGroupListCount; ++list) {
        const ImageField at = contacts::groupList.record(list).at;
        fillField(image, at, 0xFF);
        const int members = list == 0 ? 1 + g.below(8) : g.below(9);
        std::vector<int> pool = groups;
        std::shuffle(pool.begin(), pool.end(), g.rng());
        for (int m = 0; m < members && m < int(pool.size()); ++m)
            setU8(image, at.byte(m), uint8_t(pool[std::size_t(m)]));
    }
}

// The dPMR codes: a usable ID, the others seven digits, some above 9000000.
inline void writeDpmrCodes(Generator &g, ImageBytes &image)
{
    for (const auto &code : dpmr::kCodes) {
        const bool id = &code == &dpmr::kCodes[0];
        const int value = id ? 1 + g.below(8999999) : g.chance(50) ? 9000001 + g.below(999999) : g.below(10000000);
        writeFieldDigits(image, code.field, QString::number(value).rightJustified(7, QLatin1Char('0')));
    }
}

// More channels in use: copies of Default.dat's channels at other numbers, on other frequencies of
// the UHF band, with other tones where they have analog settings, and aliases in the code page.
inline void writeChannels(Generator &g, ImageBytes &image, int count)
{
    static const ToneCode tones[] = {{0x70, 0x06}, {0x85, 0x08}, {0x00, 0x10}, {0x30, 0x12}, {0x23, 0x80},
                                     {0x14, 0xC1}, {0x54, 0x80}, {0x50, 0x25}};
    const auto tone = [&] { return g.chance(30) ? kNoTone : tones[g.below(int(std::size(tones)))]; };
    for (int i = 0; i < count; ++i) {
        const int n = 9 + g.below(chan::kChannelCount - 8);
        const int from = 1 + g.below(8);
        std::copy_n(channelRecord(image, from), chan::kRecordSize, channelRecord(image, n));
        ChannelRecord r = readChannel(image, n);
        r.rxFreq = uint32_t(40000000 + 2500 * g.below(2800));
        r.txFreq = g.chance(50) ? r.rxFreq : uint32_t(40000000 + 2500 * g.below(2800));
        // Shift and offset follow the two frequencies.
        const int64_t d = int64_t(*r.rxFreq) - int64_t(*r.txFreq);
        r.offsetDirection = d < 0 ? 1 : d > 0 ? 2 : 0;
        r.offset = uint32_t(std::llabs(d));
        if (chan::hasAnalogSettings(r.channelType) && r.squelchMode == 0 && r.analogBusyLock != 2) {
            r.rxTone = tone();
            r.txTone = tone();
        }
        writeChannel(image, n, r);
        writeFieldText(image, textField("Alias", chan::aliasField(n)), g.name(chan::aliasField(n).size));
    }
}

// Keys as the Encrypt page stores them: a run of 0..16 keys from slot 0, each slot's key in bytes
// 0 and 1 and zeros after it.
inline void writeKeys(Generator &g, ImageBytes &image)
{
    const int count = g.below(dpmr::kKeySlotCount + 1);
    for (int s = 0; s < count; ++s) {
        const ImageField slot = dpmr::keySlot.record(s).at;
        fillField(image, slot, 0x00);
        setU8(image, slot.byte(0), uint8_t(g.below(256)));
        setU8(image, slot.byte(1), uint8_t(g.below(256)));
    }
    writeField(image, dpmr::keyMask, uint16_t((1u << count) - 1u));
}

// Outbox messages as the Outbox page stores them: 1..16 messages in shuffled slots, each text with
// 0x00 after it and in the slot's last byte; slots not in the order all 0xFF.
inline void writeOutbox(Generator &g, ImageBytes &image)
{
    std::vector<int> order(messages::kOutboxCount);
    for (int s = 0; s < messages::kOutboxCount; ++s)
        order[std::size_t(s)] = s;
    std::shuffle(order.begin(), order.end(), g.rng());
    order.resize(std::size_t(1 + g.below(messages::kOutboxCount)));
    fillField(image, messages::outboxOrder.at, 0xFF);
    for (int s = 0; s < messages::kOutboxCount; ++s)
        fillField(image, messages::outboxMessage.record(s).at, 0xFF);
    for (std::size_t i = 0; i < order.size(); ++i) {
        setU8(image, messages::outboxOrder.at.byte(int(i)), uint8_t(order[i]));
        const ImageField at = messages::outboxMessage.record(order[i]).at;
        const QByteArray text = variant().textCodec().encode(g.name(40));
        std::copy(text.begin(), text.end(), fieldPtr(image, at));
        setU8(image, at.byte(int(text.size())), 0x00);
        setU8(image, at.byte(at.size - 1), 0x00);
    }
}

// References of the channels in use and of the VFOs to records in use: contacts, group lists
// that have members, keys of the key mask.
inline void writeChannelReferences(Generator &g, ImageBytes &image)
{
    std::vector<int> contactsInUse{0};
    for (int k : readContactDisplayOrder(image))
        contactsInUse.push_back(k + 1);
    std::vector<int> lists{0};
    for (int list = 1; list <= contacts::kGroupListCount; ++list)
        if (getU8(image, contacts::groupList.record(list - 1).at) != 0xFF)
            lists.push_back(list);
    std::vector<int> keys{0};
    const uint16_t mask = readField(image, dpmr::keyMask);
    for (int k = 0; k < dpmr::kKeySlotCount && (mask >> k) & 1; ++k)
        keys.push_back(k + 1);
    const auto pick = [&](const std::vector<int> &from) { return uint8_t(from[std::size_t(g.below(int(from.size())))]); };
    const auto refer = [&](uint8_t *rec) {
        rec[chan::contact.addr] = pick(contactsInUse);
        rec[chan::rxGroupList.addr] = pick(lists);
        rec[chan::encryptKey.addr] = pick(keys);
    };
    forEachChannelAndVfo(image, refer);
}

// DTMF code rows: "None" or "ANI" with a number, or empty (0xFF, no alias); an ANI number holds no
// delimiter.
inline void writeDtmfRows(Generator &g, ImageBytes &image)
{
    const QChar delimiter = fieldEntryTexts(dtmf::delimiter)[fieldEntryIndex(dtmf::delimiter, readField(image, dtmf::delimiter))][0];
    for (int row = 0; row < dtmf::kCodeRowCount; ++row) {
        const int type = row == 0 ? g.below(2) : g.below(3) - 1;   // -1: empty
        fillField(image, dtmf::codeType.record(row).at, 0xFF);
        if (type < 0) {
            fillField(image, dtmf::codeNumber.record(row).at, 0xFF);
            fillField(image, dtmf::codeAlias.record(row).at, 0xFF);
            continue;
        }
        setU8(image, dtmf::codeType.record(row).at, uint8_t(type));
        QString number = g.digits(dtmf::codeNumber.record(row));
        if (type == 1)
            number.remove(delimiter);
        writeFieldDigits(image, dtmf::codeNumber.record(row), number.isEmpty() ? QStringLiteral("1") : number);
    }
}

// The One Key slots: free, analog calls naming a DTMF code row with an alias (or none), digital
// calls naming a contact in use (or none) and, for a message call, an outbox message (or none);
// the message use mask as the One Key page rebuilds it.
inline void writeOneKeyEntries(Generator &g, ImageBytes &image)
{
    std::vector<int> codeRows{0};
    for (int row = 0; row < dtmf::kCodeRowCount; ++row)
        if (getU8(image, dtmf::codeAlias.record(row).at) != 0xFF)
            codeRows.push_back(row + 1);
    std::vector<int> contactsInUse{0};
    for (int k : readContactDisplayOrder(image))
        contactsInUse.push_back(k + 1);
    std::vector<int> sent{0};
    for (int i = 0; i < messages::kOutboxCount; ++i) {
        const int slot = getU8(image, messages::outboxOrder.at.byte(i));
        if (slot >= messages::kOutboxCount)
            break;
        sent.push_back(slot + 1);
    }
    const auto pick = [&](const std::vector<int> &from) { return uint8_t(from[std::size_t(g.below(int(from.size())))]); };
    for (int i = 0; i < oneKey::kEntryCount; ++i) {
        const ImageField at = oneKey::entry.record(i).at;
        fillField(image, at, 0xFF);
        const int kind = g.below(4);   // free, analog, two chances of digital
        uint8_t bytes[4] = {oneKey::kFree, 0, 0, 0};
        if (kind == 1) {
            bytes[0] = oneKey::kAnalog;
            bytes[1] = pick(codeRows);
            bytes[2] = uint8_t(g.below(int(oneKey::kAnalogCallTypeTexts.size())));
        } else if (kind >= 2) {
            bytes[0] = oneKey::kDigital;
            bytes[1] = pick(contactsInUse);
            bytes[2] = g.chance(50) ? oneKey::kMessageCall : uint8_t(g.below(int(oneKey::kDigitalCallTypeTexts.size())));
            bytes[3] = bytes[2] == oneKey::kMessageCall ? pick(sent) : 0;
        }
        std::copy_n(bytes, 4, fieldPtr(image, at));
    }
    UpdateMessageMask(image);
}

// A parameter file over Default.dat with every field of the pages' regions generated.
inline QByteArray generatedFile(unsigned seed)
{
    Generator g(seed);
    ParamBytes param{};
    ImageBytes image{};
    loadDefaultFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), param, image, nullptr);
    const ImageBlocks blocks{image, param};
    const std::set<const RegionInfo *> byHand{&bandLimitsRegion, &identityRegion, &bootRegion, &contactRegion,
                                              &messageRegion, &oneKeyRegion, &fiveToneStandardsRegion};
    // Bits no control shows, which the pages clear.
    const std::set<const FieldSpec *> unused{&options::lockKeysSpare, &options::lockPanelSpare};
    for (const RegionInfo *region : installedRegions())
        if (!byHand.count(region))
            randomiseRegion(g, blocks, *region, [&](const FieldSpec &f) { return unused.count(&f) > 0; });
    // The fields whose limits the build sets on the page.
    const twoTone::TwoToneRules &twoTone = variant().twoToneRules();
    for (const FieldSpec *f : {&twoTone.firstToneDuration, &twoTone.secondToneDuration, &twoTone.autoResetTime})
        randomiseField(g, blocks, *f);
    writeDpmrCodes(g, image);
    writeContacts(g, image, 2 + g.below(contacts::kCount - 1));
    writeKeys(g, image);
    writeOutbox(g, image);
    writeChannels(g, image, 8 + g.below(24));
    writeChannelReferences(g, image);
    writeDtmfRows(g, image);
    writeOneKeyEntries(g, image);
    // Side tone and beep exclude each other; two distinct keys; the scan's special and priority
    // channels in use.
    if (readField(image, dtmf::sideTone) && readField(image, dtmf::beep))
        writeField(image, dtmf::beep, 0);
    while (readField(image, dtmf::groupCode) == readField(image, dtmf::delimiter))
        writeField(image, dtmf::groupCode, g.value(dtmf::groupCode));
    writeField(image, scan::specialChannel, uint16_t(1 + g.below(8)));
    writeField(image, scan::priorityChannel, uint16_t(1 + g.below(8)));

    const BandTable bands = bandLimitsFromImage(image);
    DeriveImageMaps(image, {bands, g_bProfessionMode == 1, g_bDualMode == 1});
    QByteArray file(reinterpret_cast<const char *>(param.data()), qsizetype(param.size()));
    file.append(reinterpret_cast<const char *>(image.data()), qsizetype(image.size()));
    return file;
}

} // namespace generated
