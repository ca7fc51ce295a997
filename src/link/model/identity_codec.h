#pragma once

#include "image/image.h"
#include "link/model/identity_layout.h"

#include <QString>

// What the Model page shows of the identity block, and how its edits go back into it.
struct IdentityTexts
{
    QString serial;
    QString model;
    QString machineCode;
    QString firmware;
    QString lastProgrammed;
    friend bool operator==(const IdentityTexts &, const IdentityTexts &) = default;
};

// The block as the page shows it: the serial and the machine code read while they are letters or
// digits and '0'-padded on the left to their widths (empty stays empty); the model while it is
// letters, digits or "-", else modelName; the firmware while it is printable; the date
// "2024-3-14", or empty.
IdentityTexts readIdentityTexts(const ImageBytes &image, const IdentityLayout &layout, const QString &modelName);

// Writes back each text field whose text differs from the one loaded, so that looking at the page
// never changes the serial or the machine code of a file or a radio. A serial or machine code is
// '0'-padded on the left (or cut) to its width and copied while it is letters and digits; an empty
// one is stored as spaces. The model (modelName when empty) is stored as a name field of the
// build's code page. The firmware and the date are never written.
void writeIdentityTexts(ImageBytes &image, const IdentityLayout &layout, const IdentityTexts &shown,
                        const IdentityTexts &loaded, const QString &modelName);

// The date of four BCD bytes (year mod 100, year / 100, month, day) as "%d-%d-%d"; empty when a
// byte is not BCD or the date is not on the calendar.
QString identityDateText(const uint8_t *bcd);
