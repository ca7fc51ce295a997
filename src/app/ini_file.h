#pragma once

#include <QString>

// Reads and writes single values of a settings file with the profile-file rules: sections and
// keys match without regard to case, a value comes back as at most 255 characters, and writing a
// value keeps every other line of the file, comments included.
class CIniFile
{
public:
    CIniFile();

    // The file is file name inside g_strAppDir.
    void SetFile(const QString &fileName);
    void SetPath(const QString &path) { m_path = path; }
    const QString &path() const { return m_path; }

    // Writes nothing and returns false when key or value is empty.
    bool WriteString(const QString &section, const QString &key, const QString &value) const;
    QString GetString(const QString &section, const QString &key, const QString &def) const;

private:
    QString m_path;
};

// Reads a number the way the settings have always been read: optional leading blanks, an optional
// sign, then the leading digits; anything after them is ignored, no digits give 0.
int ParseLeadingInt(const QString &text);

// The keyed, reversible scrambling of the stored mode values: a 4-character code becomes 8
// capital letters.
QString ScrambleIniValue(const QString &plain, quint16 key);
QString UnscrambleIniValue(const QString &scrambled, quint16 key);
