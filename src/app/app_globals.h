#pragma once

#include "app/ini_file.h"

#include <QString>

// Process-wide values, set at start-up from Program.ini.
extern QString g_strAppDir;          // the executable's folder, with a trailing '/'
extern CIniFile g_IniFile;           // Program.ini beside the executable
extern QString g_strPortName;        // [Setup] COM: the serial device
extern QString g_strHelpFile;        // start page of the HTML help
extern QString g_strModelName;       // [Setup] Model
extern QString g_strDefaultFileName; // model name + ".dat"
extern int g_nCompanyIndex;          // [Setup] CompanyIndex: feature bits
extern quint16 g_wIniKey;            // [Setup] Key: key of the scrambled mode values
extern unsigned char g_bProfessionMode; // 1 = Profession, 0 = Amateur
extern unsigned char g_bDualMode;       // 1 = Dual, 0 = Single
extern QString g_strDataDir;         // DATA beside the executable (no trailing '/')
extern QString g_strImageDir;        // IMG/ beside the executable; empty where the build has none

// The 4-character codes of the two stored mode flags.
inline const QString kProfessionCode = QStringLiteral("PROF");
inline const QString kAmateurCode = QStringLiteral("AMAT");
inline const QString kDualCode = QStringLiteral("DUAL");
inline const QString kSingleCode = QStringLiteral("SNGL");

// Sets every value above from the settings file in appDir (steps 3 to 10 of start-up).
void ReadProgramSettings(const QString &appDir);

// Creates DATA (and IMG where the build uses it) beside the executable when missing.
void CreateProgramFolders(bool withImageDir);
