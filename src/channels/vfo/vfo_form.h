#pragma once

#include "channels/channel_form/channel_form.h"

#include <vector>

// The VFO page's fields as plain values: the channel fields it shares with the channel edit dialog,
// and the settings only a VFO has (offset and its direction, step, VFO scan range). The transmit
// frequency is never typed: it follows the receive frequency and the offset.

namespace vfoform {
QStringList stepTexts();        // "5", "6.25", "10", "12.5", "25", "50", "100" (kHz)
QStringList scanRangeTexts();   // "1MHz", "2MHz", "5MHz", "Whole"
QStringList directionTexts();   // "Off", "+", "-"
} // namespace vfoform

struct VfoForm
{
    ChannelForm channel;
    int direction = -1;       // 0 Off, 1 +, 2 -
    int lastDirection = -1;   // the direction the transmit frequency was last worked out for
    QString offset;
    int step = -1;
    int scanRange = -1;

    // The offset is typed only while the transmit frequency leaves the receive one.
    bool offsetEnabled() const { return direction != 0; }
    friend bool operator==(const VfoForm &, const VfoForm &) = default;
};

// The VFO records a tab offers (0 = A, 1 = B): both in dual work mode; in single work mode the one
// the boot settings make the main one.
std::vector<int> vfoTabRecords(bool dualMode, const ImageBytes &image);

// Record rec (a VfoRecord) into the form: like a channel, but a record without a receive frequency
// is shown as it is (nothing is disabled), and the offset, direction, step and scan range come in.
void loadVfoForm(VfoForm &f, const uint8_t *rec, const ChannelFormLists &lists);
// The form into r (the record as the image holds it): an empty receive field stores no frequency
// (the record is never reset); an empty offset stores none, one outside 0..50 MHz 0.6 MHz.
void storeVfoForm(const VfoForm &f, const ChannelFormLists &lists, ChannelRecord &r);

// The offset as its field shows it after a commit: 0..50 MHz onto the 5 kHz or 6.25 kHz raster;
// anything else (an empty text reads 0) is 0.6 MHz.
QString normalisedVfoOffset(const QString &text);

// The transmit frequency worked out from receive frequency, direction and offset; an offset that
// would leave the receive frequency's band turns the direction to "Off". False (nothing changed)
// when the receive frequency lies in no configured band.
bool ApplyVfoOffset(VfoForm &f, const BandTable &bands);

// The receive field left: onto the bands and the raster; new values for a VFO that had no receive
// frequency; an emptied field gets its frequency back (or the first band's lower limit when it had
// none). Then the transmit frequency follows.
void commitVfoRx(VfoForm &f, const ChannelFormLists &lists, const BandTable &bands);
// The offset field (or the direction list) left: the offset normalised, then the transmit
// frequency follows.
void commitVfoOffset(VfoForm &f, const BandTable &bands);
// A direction chosen: the transmit frequency follows when the direction changed.
void vfoDirectionChanged(VfoForm &f, const BandTable &bands);
