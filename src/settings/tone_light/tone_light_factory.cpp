/*
 * Writes the Tone Light factory values. Each shared byte is zeroed whole before its bits are set,
 * so bits with no field stay 0. Voice broadcast is Off, and the menu reset time from another
 * region is set here as well.
 */
#include "settings/tone_light/tone_light_layout.h"

// Every prompt tone and event light on, as the radio ships.
void writeToneLightFactoryValues(ImageBytes &image)
{
    setU8(image, toneLight::voiceFlags, 0);
    setBits(image, toneLight::voiceBroadcast, 0);
    setBits(image, toneLight::tone, 1);

    setU8(image, toneLight::toneFlags1, 0);
    setBits(image, toneLight::keyTone, 1);
    setBits(image, toneLight::signalSideTone, 1);
    setBits(image, toneLight::lowVoltageTone, 1);
    setBits(image, toneLight::powerOnTone, 1);

    setU8(image, toneLight::toneFlags2, 0);
    setBits(image, toneLight::talkEndTone, 1);
    setBits(image, toneLight::callEndTone, 1);
    setBits(image, toneLight::groupCallTone, 1);
    setBits(image, toneLight::privateCallTone, 1);
    setBits(image, toneLight::callTone, 1);
    setBits(image, toneLight::messageTone, 1);
    setBits(image, toneLight::callToneMode, 3);  // "On"

    setU8(image, toneLight::lightFlags, 0);
    setBits(image, toneLight::lowVoltageLight, 1);
    setBits(image, toneLight::scanLight, 1);
    setBits(image, toneLight::rxLight, 1);
    setBits(image, toneLight::txLight, 1);
    setBits(image, toneLight::light, 1);

    // 20, within the volume's 1 to 32.
    setU8(image, toneLight::volume, 20);
    setU8(image, toneLight::vibrate.byte, 0);

    // A field of the menu region, written with these values.
    setU8(image, menu::resetTime, 10);
}
