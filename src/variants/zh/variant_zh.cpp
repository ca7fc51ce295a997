#include "variants/variant.h"
#include "variants/zh/identity_zh.h"
#include "variants/zh/inbox_zh.h"
#include "variants/zh/link_plan_zh.h"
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
    const radiolink::LinkPlan &linkPlan() const override { return zhlink::chineseLinkPlan(); }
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
