/*
 * Keeps the three hidden-command access codes, each set during static initialisation from the
 * build's defaults, and compares typed text with them without regard to case.
 */
#include "app/access_codes.h"

#include "variants/variant.h"

QString g_strProfessionCode = QString::fromLatin1(variant().accessCodeDefaults().profession);
QString g_strWorkModeCode = QString::fromLatin1(variant().accessCodeDefaults().workMode);
QString g_strBandEditCode = QString::fromLatin1(variant().accessCodeDefaults().bandEdit);

bool accessCodeMatches(const QString &typed, const QString &code)
{
    return typed.compare(code, Qt::CaseInsensitive) == 0;
}
