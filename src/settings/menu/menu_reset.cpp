/*
 * Text whose shown value falls within the field's min..max is kept verbatim. Any other text
 * becomes the field's default, written as a number.
 */
#include "settings/menu/menu_reset.h"

#include "image/field_value.h"
#include "settings/menu/menu_layout.h"

QString menuResetTimeText(QStringView text)
{
    const int32_t value = fieldShownValue(menu::resetTime, text);
    if (value >= menu::resetTime.min && value <= menu::resetTime.max)
        return text.toString();
    return QString::number(menu::resetTime.def);
}

// The stored byte goes through the same rule as typed text, so a byte outside the range shows as
// the default.
QString menuResetTimeTextToLoad(uint8_t stored) { return menuResetTimeText(QString::number(stored)); }

uint8_t menuResetTimeToStore(QStringView text)
{
    // The text is brought onto the rule first, so every text stores the byte of an accepted time.
    return uint8_t(fieldStoredValue(menu::resetTime, fieldShownValue(menu::resetTime, menuResetTimeText(text))));
}
