#pragma once

#include <QString>
#include <QStringView>

// A dPMR code as the Basic tab takes it when its edit is left: padded with leading zeros (or cut)
// to seven digits; a code that is no usable ID (CheckSevenDigitId) becomes fallback.
QString normaliseDpmrCode(QStringView text, const QString &fallback);
