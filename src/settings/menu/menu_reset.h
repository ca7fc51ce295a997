#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// The menu reset time's own rule: a time the radio takes is left exactly as typed ("05" stays
// "05"); anything else becomes the default.
QString menuResetTimeText(QStringView text);
// What the edit shows for the stored byte.
QString menuResetTimeTextToLoad(uint8_t stored);
// The byte a store writes for the edit's text (already brought onto the rule).
uint8_t menuResetTimeToStore(QStringView text);
