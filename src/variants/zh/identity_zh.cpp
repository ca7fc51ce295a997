/*
 * Builds the Chinese radios' identity layout once, from the fields in identity_zh.h.
 */
#include "variants/zh/identity_zh.h"

namespace zhIdentity {

const IdentityLayout &layout()
{
    static const IdentityLayout zh{serial, kSerialChars, model, ImageField{serial.addr, 0}, firmware, lastProgrammed};
    return zh;
}

} // namespace zhIdentity
