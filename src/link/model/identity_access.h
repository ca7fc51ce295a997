#pragma once

#include <QString>

// The access code that unlocks the identity block's own transfer on the Model page. It is the
// Profession mode's code, a setting of the program (KRW561 unless set otherwise), compared without
// regard to the case of letters.
QString identityAccessCode();
bool identityAccessCodeMatches(const QString &entry);
