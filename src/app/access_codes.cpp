#include "app/access_codes.h"

QString g_strProfessionCode = QStringLiteral("KRW561");
QString g_strWorkModeCode = QStringLiteral("MDJ305");
QString g_strBandEditCode = QStringLiteral("QVT947");

bool accessCodeMatches(const QString &typed, const QString &code)
{
    return typed.compare(code, Qt::CaseInsensitive) == 0;
}
