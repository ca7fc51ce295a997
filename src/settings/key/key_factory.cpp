#include "settings/key/key_layout.h"

// Codes of KeyFunctionNames; the keys the page does not offer do nothing.
void writeKeyFactoryValues(ImageBytes &image)
{
    setU8(image, key::longPressTime, 10);  // 1.0 s
    fillField(image, key::functions, 0);   // "None"
    setU8(image, key::sk1Short, 5);        // "Power"
    setU8(image, key::sk2Short, 6);        // "Sql"
    setU8(image, key::p1Short, 12);        // "Contact"
    setU8(image, key::p2Short, 29);        // "Rewind"
}
