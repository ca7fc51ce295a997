#include "variants/variant.h"
#include "variants/zh/identity_zh.h"
#include "variants/zh/inbox_zh.h"
#include "variants/zh/link_plan_zh.h"
#include "variants/zh/page_rules_zh.h"
#include "variants/zh/two_tone_zh.h"

namespace {

class ChineseVariant final : public Variant
{
public:
    const TextCodec &textCodec() const override { return m_codec; }
    QString translationFile() const override { return QStringLiteral(":/i18n/program_zh.qm"); }
    QString qtLocale() const override { return QStringLiteral("zh_CN"); }
    // The Chinese build compares the whole number, not a bit.
    bool offersGps(int companyIndex) const override { return companyIndex == 2; }
    bool usesImageDir() const override { return false; }
    bool validatesImage() const override { return false; }
    bool offersAdjust() const override { return true; }
    // The Chinese build asks its question under this English caption, not the model name.
    QString newFileCaption(const QString &) const override { return QStringLiteral("Warning"); }
    ImageField identityModelField() const override { return zhIdentity::model; }
    const IdentityLayout &identityLayout() const override { return zhIdentity::layout(); }
    const radiolink::LinkPlan &linkPlan() const override { return zhlink::chineseLinkPlan(); }
    // The band code is a model name of the range, typed in its own letter case.
    AccessCodeDefaults accessCodeDefaults() const override { return {"tK4772", "817264", "HT720", true}; }
    // The Basic page stays open; its dual-watch rows follow the new mode at its next load.
    bool closesBasicPageAfterWorkMode() const override { return false; }
    const KeyRules &keyRules() const override { return zhpages::keyRules(); }
    const OptionRules &optionRules() const override { return zhpages::optionRules(); }
    const AlarmPageRules &alarmRules() const override { return zhpages::alarmRules(); }
    const ChannelListRules &channelListRules() const override { return zhpages::channelListRules(); }
    const ChannelGridRules &channelGridRules() const override { return zhpages::channelGridRules(); }
    const BandDialogRules &bandDialogRules() const override { return zhpages::bandDialogRules(); }
    QString helpStartPage() const override { return QStringLiteral("help/zh/index.html"); }
    const twoTone::TwoToneRules &twoToneRules() const override { return zhTwoTone::kTwoToneRules; }
    const InboxRules &inboxRules() const override { return zhInbox::inboxRules(); }

private:
    TextCodec m_codec{"GBK"};
};

} // namespace

const Variant &variant()
{
    static const ChineseVariant instance;
    return instance;
}
