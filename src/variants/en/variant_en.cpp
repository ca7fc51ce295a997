/*
 * Supplies the English build's Variant. One EnglishVariant is created on the first call to
 * variant(), and it answers each per-build question with a fixed value or with the English rule
 * tables. It reads and writes text as Windows-1252, and it returns the link plan and the two-tone
 * rules as shared objects by reference.
 */
#include "channels/channel_rules.h"
#include "link/link_transfer.h"
#include "link/model/identity_layout.h"
#include "settings/alarm/alarm_rules.h"
#include "settings/key/key_functions.h"
#include "settings/option/lock_list.h"
#include "signalling/dpmr/inbox/inbox_messages.h"
#include "signalling/two_tone/two_tone_layout.h"
#include "variants/variant.h"

namespace {

const radiolink::LinkPlan &englishLinkPlan()
{
    using namespace radiolink;
    // Built on first use and kept, so every call returns the same plan.
    static const LinkPlan plan{
        {kReadAll},
        {kWriteLow, kWriteMiddle, kWriteFromBandLimits},
        {identity::serialFrame, identity::dateFrame},
        true,
        nullptr,
        QStringLiteral("Cound not open the port"),
        QStringLiteral("Communication error"),
        QStringLiteral("Read successfully"),
        QStringLiteral("Write successfully"),
    };
    return plan;
}

class EnglishVariant final : public Variant
{
public:
    const TextCodec &textCodec() const override { return m_codec; }
    QString translationFile() const override { return {}; }
    QString qtLocale() const override { return {}; }
    // Only bit 2 of the company index counts: index 5 offers GPS, and index 3 does not.
    bool offersGps(int companyIndex) const override { return (companyIndex & 4) != 0; }
    bool usesImageDir() const override { return true; }
    bool validatesImage() const override { return true; }
    bool offersAdjust() const override { return false; }
    QString newFileCaption(const QString &modelName) const override { return modelName; }
    ImageField identityModelField() const override { return identity::model; }
    const IdentityLayout &identityLayout() const override { return kIdentityLayout; }
    const radiolink::LinkPlan &linkPlan() const override { return englishLinkPlan(); }
    AccessCodeDefaults accessCodeDefaults() const override { return {"KRW561", "MDJ305", "QVT947", false}; }
    bool closesBasicPageAfterWorkMode() const override { return true; }
    const KeyRules &keyRules() const override { return englishKeyRules(); }
    const OptionRules &optionRules() const override { return englishOptionRules(); }
    const AlarmPageRules &alarmRules() const override { return englishAlarmRules(); }
    const ChannelListRules &channelListRules() const override { return englishChannelListRules(); }
    const ChannelGridRules &channelGridRules() const override { return englishChannelGridRules(); }
    const BandDialogRules &bandDialogRules() const override { return englishBandDialogRules(); }
    QString helpStartPage() const override { return QStringLiteral("help/index.html"); }
    // These are the shared rules: call system bytes start at 1, and the Second cell of a
    // single-tone call stays closed.
    const twoTone::TwoToneRules &twoToneRules() const override { return twoTone::kTwoToneRules; }
    const InboxRules &inboxRules() const override { return kInboxRules; }

private:
    // Windows-1252 is single-byte, so charLength never takes its two-byte path here.
    TextCodec m_codec{"WINDOWS-1252"};
};

} // namespace

const Variant &variant()
{
    static const EnglishVariant instance;
    return instance;
}
