#include "signalling/dtmf/dtmf_layout.h"

// The page's defaults; no own ID, kill code, PTT ID or code row is set.
void writeDtmfFactoryValues(ImageBytes &image)
{
    setU8(image, dtmf::txTime, 50);
    setU8(image, dtmf::firstDigitDelay, 9);  // 450 ms
    setU8(image, dtmf::firstDigit, 2);       // 100 ms
    setU8(image, dtmf::holdTime, 0);
    setU8(image, dtmf::groupCode, 14);       // "*"
    setU8(image, dtmf::delimiter, 13);       // "D"
    setU8(image, dtmf::pttIdTypes, 0);       // every PTT ID "On-line"
    setU8(image, dtmf::toneFlags, 0);
    setBits(image, dtmf::sideTone, 1);
    fillField(image, dtmf::selfId, 0xFF);
    fillField(image, dtmf::killCode, 0xFF);
    setU8(image, dtmf::killCodeEnd, 0xFF);
    setU8(image, dtmf::decodeResponse, 2);   // "Reply"
    setU8(image, dtmf::killType, 0);         // "Tx inhibit"
    setU8(image, dtmf::autoResetTime, 10);

    for (int n = 0; n < dtmf::kPttIdCount; ++n) {
        fillField(image, dtmf::onlineCode.record(n, dtmf::kPttIdStride), 0xFF);
        fillField(image, dtmf::offlineCode.record(n, dtmf::kPttIdStride), 0xFF);
    }
    for (int i = 0; i < dtmf::kCodeRowCount; ++i) {
        setU8(image, dtmf::codeType.record(i, 1), 0xFF);  // empty row
        fillField(image, dtmf::codeNumber.record(i, dtmf::codeNumber.size), 0xFF);
        fillField(image, dtmf::codeAlias.record(i, dtmf::codeAlias.size), 0xFF);
    }
}
