#pragma once

#include "app/app_globals.h"
#include "support/test_files.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// A program folder for a test, as the program finds it beside its executable: Program.ini
// holding ini and the built Default.dat; its settings are read and its folders made.
// Call it through ASSERT_NO_FATAL_FAILURE.
inline void setUpProgramFolder(const QString &dir, const QByteArray &ini, bool withImageDir = true)
{
    ASSERT_TRUE(writeTestFile(dir + QStringLiteral("/Program.ini"), ini));
    QFile::remove(dir + QStringLiteral("/Default.dat"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_BIN_DIR "/Default.dat"), dir + QStringLiteral("/Default.dat")));
    ReadProgramSettings(dir);
    CreateProgramFolders(withImageDir);
}
