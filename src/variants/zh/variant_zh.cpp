#include "variants/variant.h"

#include <QCoreApplication>

namespace {

// The Chinese radios keep a 16-character model at the head of the identity block.
constexpr ImageField kIdentityModel{0x7F00, 16};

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
    QString newFileCaption(const QString &) const override
    {
        return QCoreApplication::translate("CMainFrame", "Warning");
    }
    ImageField identityModelField() const override { return kIdentityModel; }

private:
    TextCodec m_codec{"GBK"};
};

} // namespace

const Variant &variant()
{
    static const ChineseVariant instance;
    return instance;
}
