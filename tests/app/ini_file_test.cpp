/*
 * Tests the ini reader and writer and the start-up settings they fill. ReadProgramSettings sets
 * process-wide globals, so each test reads from its own temporary folder, and the last test clears
 * the port it sets. CIniFile must get SetPath before any read or write.
 */
#include "app/app_globals.h"
#include "app/ini_file.h"
#include "app/program_app.h"

#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

TEST(IniFile, MissingFileGivesDefaults)
{
    QTemporaryDir dir;
    ReadProgramSettings(dir.path());
    EXPECT_EQ(g_strPortName, QString());
    EXPECT_EQ(g_strModelName, QString());
    EXPECT_EQ(g_strDefaultFileName, QStringLiteral(".dat"));
    EXPECT_EQ(g_nCompanyIndex, 0);
    EXPECT_EQ(g_wIniKey, 0);
    EXPECT_EQ(g_bProfessionMode, 0);
    EXPECT_EQ(g_bDualMode, 0);
    // The data folder path has no trailing slash, while the image folder path ends in one.
    EXPECT_EQ(g_strDataDir, dir.path() + "/DATA");
    EXPECT_EQ(g_strImageDir, dir.path() + "/IMG/");
}

TEST(IniFile, StartUpValuesAreParsedLikeTheRadioSettingsAlwaysWere)
{
    struct Case { const char *text; int value; };
    // Leading blanks and a sign are accepted and parsing stops at the first non-digit, so " +4x"
    // gives 4 and "abc" or an empty text give 0; an overlong number gives INT_MAX.
    const Case cases[] = {{"6", 6}, {"-1", -1}, {"abc", 0}, {" +4x", 4}, {"", 0}, {"99999999999", INT_MAX}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseLeadingInt(QString::fromLatin1(c.text)), c.value);
    }

    QTemporaryDir dir;
    const QString model(300, u'M');
    // Section and key names differ from the reader's in case, and a comment line comes first.
    ASSERT_TRUE(writeTestFile(dir.filePath("Program.ini"),
              "; settings\r\n[setup]\r\nCOM=/dev/ttyUSB0\r\nMODEL=" + model.toLatin1()
                  + "\r\ncompanyindex = 6\r\nKey=70000\r\n"));
    ReadProgramSettings(dir.path());
    EXPECT_EQ(g_strPortName, QStringLiteral("/dev/ttyUSB0"));
    // The 300-character model is cut to its first 255.
    EXPECT_EQ(g_strModelName, model.left(255));
    EXPECT_EQ(g_nCompanyIndex, 6);
    // Key=70000 keeps only its low 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(g_wIniKey, 4464);
}

TEST(IniFile, WritingAValueKeepsEveryOtherLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Program.ini");
    ASSERT_TRUE(writeTestFile(path, "; radio settings\r\n[Setup]\r\nCOM=/dev/ttyS0\r\nModel=PX-1\r\n\r\n[About]\r\nVersion=1.0\r\n"));
    CIniFile ini;
    ini.SetPath(path);
    // The section matches regardless of case; the rewritten line takes the key as this call spells
    // it, "com".
    EXPECT_TRUE(ini.WriteString("SETUP", "com", "/dev/ttyUSB1"));
    EXPECT_EQ(readTestFile(path),
              "; radio settings\r\n[Setup]\r\ncom=/dev/ttyUSB1\r\nModel=PX-1\r\n\r\n[About]\r\nVersion=1.0\r\n");
    EXPECT_EQ(ini.GetString("Setup", "Model", "x"), QStringLiteral("PX-1"));

    // A new key goes at the end of its section; a new section at the end of the file.
    EXPECT_TRUE(ini.WriteString("About", "Company", "Halvern"));
    EXPECT_TRUE(ini.WriteString("Extra", "Key", "1"));
    EXPECT_EQ(ini.GetString("about", "company", ""), QStringLiteral("Halvern"));
    EXPECT_EQ(ini.GetString("Extra", "Key", ""), QStringLiteral("1"));
    // Adding the new key and section leaves the earlier lines byte for byte.
    EXPECT_TRUE(readTestFile(path).startsWith("; radio settings\r\n[Setup]\r\ncom=/dev/ttyUSB1\r\nModel=PX-1\r\n"));

    // Nothing is written for an empty key or value.
    const QByteArray before = readTestFile(path);
    // An empty key or empty value returns false and leaves the file unchanged.
    EXPECT_FALSE(ini.WriteString("Setup", "", "x"));
    EXPECT_FALSE(ini.WriteString("Setup", "COM", ""));
    EXPECT_EQ(readTestFile(path), before);
    EXPECT_EQ(ini.GetString("Setup", "", "dflt"), QStringLiteral("dflt"));
}

TEST(IniFile, ScrambledModeValuesNeedTheSameKey)
{
    // The keys cover both ends of the 16-bit range; for 65535, key + 1 wraps to 0.
    for (quint16 key : {quint16(0), quint16(4464), quint16(65535)}) {
        for (const QString &code : {kProfessionCode, kAmateurCode, kDualCode, kSingleCode}) {
            const QString scrambled = ScrambleIniValue(code, key);
            // Each scrambled value is eight capital letters.
            EXPECT_EQ(scrambled.size(), 8);
            for (QChar c : scrambled)
                EXPECT_TRUE(c >= u'A' && c <= u'Z');
            EXPECT_EQ(UnscrambleIniValue(scrambled, key), code);
            EXPECT_NE(UnscrambleIniValue(scrambled, quint16(key + 1)), code);
        }
    }

    QTemporaryDir dir;
    ASSERT_TRUE(writeTestFile(dir.filePath("Program.ini"),
              "[Setup]\nKey=12\nProfession=" + ScrambleIniValue(kProfessionCode, 12).toLatin1()
                  + "\nDaul=" + ScrambleIniValue(kDualCode, 13).toLatin1() + "\n"));
    // The file's Key is 12, so only the Profession value unscrambles to its code.
    ReadProgramSettings(dir.path());
    EXPECT_EQ(g_bProfessionMode, 1);
    EXPECT_EQ(g_bDualMode, 0); // scrambled with another key
}

TEST(IniFile, WritingLeavesTextInOtherEncodingsAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Program.ini");
    // The About texts as a Windows program saved them: code-page bytes, no final line break.
    const QByteArray about = "[About]\r\nCompany=Halvern \xA9\r\nVersion=\xBA\xA3\xC4\xC9";
    ASSERT_TRUE(writeTestFile(path, "[Setup]\r\nModel=PX\r\n" + about));
    CIniFile ini;
    ini.SetPath(path);
    EXPECT_EQ(ini.GetString("About", "Company", ""), QStringLiteral("Halvern \u00A9"));
    EXPECT_TRUE(ini.WriteString("Setup", "COM", "/dev/ttyUSB0"));
    // The new key goes at the end of [Setup], before [About].
    EXPECT_EQ(readTestFile(path), "[Setup]\r\nModel=PX\r\nCOM=/dev/ttyUSB0\r\n" + about);
    EXPECT_TRUE(ini.WriteString("Extra", "Key", "1"));
    // The file had no final line break, so one is written before the new section, in the file's
    // own CRLF style.
    EXPECT_EQ(readTestFile(path), "[Setup]\r\nModel=PX\r\nCOM=/dev/ttyUSB0\r\n" + about + "\r\n[Extra]\r\nKey=1\r\n");
}

TEST(IniFile, WritingTheSameValueAgainChangesNothing)
{
    // Files as other editors leave them: no final line break, old Mac line breaks, the key last.
    struct Case { const char *file; const char *written; };
    // Each case checks that a write keeps the file's line-break style and adds a missing final
    // break before appending, while a key on the last line is replaced in place with no break
    // added. An empty file gets "\n" breaks.
    const Case cases[] = {
        {"[Setup]\nModel=PX\nCOM=/dev/ttyS0", "[Setup]\nModel=PX\nCOM=/dev/ttyUSB1"},
        {"[Setup]\nCOM=/dev/ttyS0\nModel=PX", "[Setup]\nCOM=/dev/ttyUSB1\nModel=PX"},
        {"[Setup]\rModel=PX\rCOM=/dev/ttyS0\r", "[Setup]\rModel=PX\rCOM=/dev/ttyUSB1\r"},
        {"[Setup]\rModel=PX", "[Setup]\rModel=PX\rCOM=/dev/ttyUSB1\r"},
        {"[Setup]\r\nModel=PX", "[Setup]\r\nModel=PX\r\nCOM=/dev/ttyUSB1\r\n"},
        {"[About]\rVersion=1", "[About]\rVersion=1\r[Setup]\rCOM=/dev/ttyUSB1\r"},
        {"", "[Setup]\nCOM=/dev/ttyUSB1\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QByteArray(c.file).replace('\r', "\\r").replace('\n', "\\n").toStdString());
        QTemporaryDir dir;
        const QString path = dir.filePath("Program.ini");
        ASSERT_TRUE(writeTestFile(path, c.file));
        CIniFile ini;
        ini.SetPath(path);
        EXPECT_TRUE(ini.WriteString("Setup", "COM", "/dev/ttyUSB1"));
        EXPECT_EQ(readTestFile(path).toStdString(), std::string(c.written));
        EXPECT_EQ(ini.GetString("Setup", "COM", "").toStdString(), "/dev/ttyUSB1");
        // Writing the same value a second time must leave the file byte for byte as the first
        // write left it.
        EXPECT_TRUE(ini.WriteString("Setup", "COM", "/dev/ttyUSB1"));
        EXPECT_EQ(readTestFile(path).toStdString(), std::string(c.written)) << "the second write changes nothing";
    }
}

TEST(ProgramApp, ExitWritesThePortBackOnlyWhenThereIsOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeTestFile(dir.filePath("Program.ini"), "[Setup]\nModel=PX\n"));
    ReadProgramSettings(dir.path());
    CProgramApp app;
    // With no port name, ExitInstance leaves the file exactly as it was.
    app.ExitInstance();
    EXPECT_EQ(readTestFile(dir.filePath("Program.ini")), "[Setup]\nModel=PX\n");
    g_strPortName = QStringLiteral("/dev/ttyUSB3");
    app.ExitInstance();
    EXPECT_EQ(readTestFile(dir.filePath("Program.ini")), "[Setup]\nModel=PX\nCOM=/dev/ttyUSB3\n");
    // The port name is global, so it is cleared to keep later tests from seeing it.
    g_strPortName.clear();
}
