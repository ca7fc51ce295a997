#pragma once

#include <QString>

// The access codes of the hidden commands: settings of the program with their built-in defaults.
// They are only ever compared with what the user types; nothing shows, logs or writes them.
extern QString g_strProfessionCode;   // the Profession mode dialog and the Model page's edit
extern QString g_strWorkModeCode;     // the Work mode dialog
extern QString g_strBandEditCode;     // band editing in the Frequency range dialog

// Whether typed text is the code, letter case aside.
bool accessCodeMatches(const QString &typed, const QString &code);
