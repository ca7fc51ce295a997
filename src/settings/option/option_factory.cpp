/*
 * Writes the Option region's factory values into an image. Each shared flag byte is first written
 * whole as 0, and its bit fields are set after that, so any bit not named stays clear. The
 * power-on password's allow byte and digits are also filled with 0xFF.
 */
#include "settings/option/option_layout.h"

void writeOptionFactoryValues(ImageBytes &image)
{
    setU8(image, options::sql, 5);
    setU8(image, options::batterySaver, 4);      // "1:4"
    setU8(image, options::saverDelay, 10);
    setU8(image, options::lampTime, 5);
    setU8(image, options::lampBrightness, 2);    // shown "3"
    setU8(image, options::autoLockTime, 10);
    setU8(image, options::lockListKeys, 0);
    setU8(image, options::lockListPanel, 0);
    setU8(image, options::apo, 0);
    setU8(image, options::dualTime, 10);         // 100 ms

    setU8(image, options::lockLampFlags, 0);
    setBits(image, options::ste, 3);             // "240 degree"
    setBits(image, options::keyLock, 0);
    setBits(image, options::lampMode, 2);        // "Timer"

    setU8(image, options::powerOnFlags, 0);
    setBits(image, options::powerOnType, 0);
    setBits(image, options::fmMonitor, 0);
    setBits(image, options::ani, 0);
    setBits(image, options::dualTxChannel, 0);
    setBits(image, options::dualMode, 1);        // "Open"

    // Language 0 is "English"; the 16 power-on text bytes are filled with 0xFF.
    setU8(image, options::language, 0);
    fillField(image, options::powerOnText, 0xFF);
    setU16(image, options::tot, 0);              // "Off"
    setU8(image, options::totPreAlert, 0);
    setU8(image, options::totRekey, 0);
    setU8(image, options::totReset, 0);
    setU8(image, options::vox, 0);
    // 5 is the index of the digit "5".
    setU8(image, options::voxSense, 5);
    setU8(image, options::voxDelay, 10);         // 1.0 s

    // No power-on password.
    setU8(image, bootPassword::allow, 0xFF);
    fillField(image, bootPassword::digits, 0xFF);
}
