/*
 * Copies the view into a QString so FitString can change it in place, then returns the fitted code
 * or, when CheckSevenDigitId rejects it, the fallback.
 */
#include "signalling/dpmr/basic/dpmr_codes.h"

#include "image/encodings.h"
#include "signalling/dpmr/dpmr_layout.h"

QString normaliseDpmrCode(QStringView text, const QString &fallback)
{
    QString code = text.toString();
    FitString(code, u'0', dpmr::kCodeDigits, true);
    return CheckSevenDigitId(code) ? code : fallback;
}
