/*
 * Returns the fixed access code and tells whether an entry equals it, ignoring the case of
 * letters.
 */
#include "link/model/identity_access.h"

namespace {
const QString kDefaultProfessionCode = QStringLiteral("KRW561");
} // namespace

QString identityAccessCode() { return kDefaultProfessionCode; }

bool identityAccessCodeMatches(const QString &entry)
{
    return entry.compare(identityAccessCode(), Qt::CaseInsensitive) == 0;
}
