/*
 * Fills the process-wide settings from Program.ini at start-up and creates the folders they name.
 * ReadProgramSettings must run before CreateProgramFolders, because the folder paths are built
 * from the settings it reads.
 */
#include "app/app_globals.h"

#include "variants/variant.h"

#include <QDir>
#include <QFileInfo>

QString g_strAppDir;
CIniFile g_IniFile;
QString g_strPortName;
QString g_strHelpFile;
QString g_strModelName;
QString g_strDefaultFileName;
int g_nCompanyIndex = 0;
quint16 g_wIniKey = 0;
unsigned char g_bProfessionMode = 0;
unsigned char g_bDualMode = 0;
QString g_strDataDir;
QString g_strImageDir;

void ReadProgramSettings(const QString &appDir)
{
    // The trailing '/' must be in place before SetFile, which joins this folder with the file
    // name.
    g_strAppDir = appDir.endsWith(u'/') ? appDir : appDir + u'/';
    g_IniFile.SetFile(QStringLiteral("Program.ini"));
    const QString setup = QStringLiteral("Setup");
    g_strPortName = g_IniFile.GetString(setup, QStringLiteral("COM"), QString());
    g_strHelpFile = g_strAppDir + variant().helpStartPage();
    g_strModelName = g_IniFile.GetString(setup, QStringLiteral("Model"), QString());
    g_strDefaultFileName = g_strModelName + QStringLiteral(".dat");
    g_nCompanyIndex = ParseLeadingInt(g_IniFile.GetString(setup, QStringLiteral("CompanyIndex"), QString()));
    // The key is read before the two mode values it unscrambles. Only its low 16 bits are kept, so
    // 70000 becomes 4464 and -1 becomes 65535.
    g_wIniKey = quint16(ParseLeadingInt(g_IniFile.GetString(setup, QStringLiteral("Key"), QString())) & 0xFFFF);
    const QString profession = g_IniFile.GetString(setup, QStringLiteral("Profession"), QString());
    // A missing or mangled value, or one scrambled with another key, does not unscramble to the
    // code, so the program stays in Amateur mode.
    g_bProfessionMode = UnscrambleIniValue(profession, g_wIniKey) == kProfessionCode ? 1 : 0;
    const QString dual = g_IniFile.GetString(setup, QStringLiteral("Daul"), QString());
    g_bDualMode = UnscrambleIniValue(dual, g_wIniKey) == kDualCode ? 1 : 0;
    g_strDataDir = g_strAppDir + QStringLiteral("DATA");
    // A build without the picture folder draws its key pictures itself.
    g_strImageDir = variant().usesImageDir() ? g_strAppDir + QStringLiteral("IMG/") : QString();
}

void CreateProgramFolders(bool withImageDir)
{
    // Failures stay silent: the file dialogs then start elsewhere.
    if (!QFileInfo::exists(g_strDataDir))
        QDir().mkpath(g_strDataDir);
    if (withImageDir && !QFileInfo::exists(g_strImageDir))
        QDir().mkpath(g_strImageDir);
}
