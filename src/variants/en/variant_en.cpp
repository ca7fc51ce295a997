#include "link/model/identity_layout.h"
#include "variants/variant.h"

namespace {

class EnglishVariant final : public Variant
{
public:
    const TextCodec &textCodec() const override { return m_codec; }
    QString translationFile() const override { return {}; }
    QString qtLocale() const override { return {}; }
    bool offersGps(int companyIndex) const override { return (companyIndex & 4) != 0; }
    bool usesImageDir() const override { return true; }
    bool validatesImage() const override { return true; }
    bool offersAdjust() const override { return false; }
    QString newFileCaption(const QString &modelName) const override { return modelName; }
    ImageField identityModelField() const override { return identity::model; }

private:
    TextCodec m_codec{"WINDOWS-1252"};
};

} // namespace

const Variant &variant()
{
    static const EnglishVariant instance;
    return instance;
}
