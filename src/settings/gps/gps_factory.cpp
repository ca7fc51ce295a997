/*
 * Writes the GPS defaults into an image: receiver on, list indexes for both zones, speed unit and
 * update time.
 */
#include "settings/gps/gps_layout.h"

void writeGpsFactoryValues(ImageBytes &image)
{
    setU8(image, gps::enabled, 1);
    setU8(image, gps::zone, 21);         // "GMT+8:00"
    setU8(image, gps::zoneSetting, 28);  // "GMT+9:00"
    setU8(image, gps::speedUnit, 0);     // "Km/h"
    setU8(image, gps::updateTime, 5);
}
