#include "app/ini_file.h"

#include "app/app_globals.h"

#include <QFile>
#include <QStringList>

#include <climits>

namespace {

constexpr int kMaxValue = 255;

QString sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        if (close > 0)
            return t.mid(1, close - 1).trimmed();
    }
    return {};
}

bool isSection(const QString &line) { return line.trimmed().startsWith(u'[') && line.contains(u']'); }

// Splits "key = value"; false for lines that hold no key.
bool splitKey(const QString &line, QString &key, QString &value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';'))
        return false;
    const qsizetype eq = t.indexOf(u'=');
    if (eq <= 0)
        return false;
    key = t.left(eq).trimmed();
    value = t.mid(eq + 1).trimmed();
    if (value.size() >= 2 && ((value.startsWith(u'"') && value.endsWith(u'"'))
                              || (value.startsWith(u'\'') && value.endsWith(u'\''))))
        value = value.mid(1, value.size() - 2);
    return true;
}

QStringList readLines(const QString &path, bool *exists = nullptr)
{
    QFile f(path);
    if (exists)
        *exists = f.exists();
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A key in the file ends at its first line break; keep the file's own lines intact.
QString oneLine(const QString &s)
{
    QString t = s;
    t.replace(u'\r', u' ').replace(u'\n', u' ');
    return t;
}

} // namespace

CIniFile::CIniFile() : m_path(QStringLiteral("./Program.ini")) {}

void CIniFile::SetFile(const QString &fileName) { m_path = g_strAppDir + fileName; }

QString CIniFile::GetString(const QString &section, const QString &key, const QString &def) const
{
    if (key.isEmpty())
        return def;
    bool inSection = false;
    for (const QString &line : readLines(m_path)) {
        if (isSection(line)) {
            inSection = sectionName(line).compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString k, v;
        if (inSection && splitKey(line, k, v) && k.compare(key, Qt::CaseInsensitive) == 0)
            return v.left(kMaxValue);
    }
    return def;
}

bool CIniFile::WriteString(const QString &section, const QString &key, const QString &value) const
{
    if (key.isEmpty() || value.isEmpty())
        return false;
    QStringList lines = readLines(m_path);
    const QString entry = oneLine(key) + u'=' + oneLine(value);

    qsizetype sectionStart = -1, insertAt = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (isSection(lines[i])) {
            if (sectionStart >= 0)
                break;
            if (sectionName(lines[i]).compare(section, Qt::CaseInsensitive) == 0) {
                sectionStart = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (sectionStart < 0)
            continue;
        QString k, v;
        if (splitKey(lines[i], k, v) && k.compare(key, Qt::CaseInsensitive) == 0) {
            lines[i] = entry;
            insertAt = -1;
            break;
        }
        if (!lines[i].trimmed().isEmpty())
            insertAt = i + 1;
    }
    if (sectionStart < 0) {
        lines << (u'[' + oneLine(section) + u']') << entry;
    } else if (insertAt >= 0) {
        lines.insert(insertAt, entry);
    }

    QFile f(m_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray data = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    return f.write(data) == data.size() && f.flush();
}

int ParseLeadingInt(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return int(negative ? -value : value);
}

namespace {

// A small keyed stream: each position gets its own byte from the key.
uint8_t keyStream(quint16 key, int position)
{
    quint32 s = quint32(key) * 2654435761u + quint32(position + 1) * 40503u;
    s ^= s >> 13;
    s *= 0x5BD1E995u;
    s ^= s >> 15;
    return uint8_t(s);
}

} // namespace

QString ScrambleIniValue(const QString &plain, quint16 key)
{
    const QByteArray bytes = plain.toLatin1();
    QString out;
    for (int i = 0; i < bytes.size(); ++i) {
        const uint8_t v = uint8_t(bytes[i]) ^ keyStream(key, i);
        out += QChar(u'A' + (v >> 4));
        out += QChar(u'A' + (v & 0x0F));
    }
    return out;
}

QString UnscrambleIniValue(const QString &scrambled, quint16 key)
{
    if (scrambled.size() % 2 != 0)
        return {};
    QByteArray out;
    for (qsizetype i = 0; i < scrambled.size(); i += 2) {
        const int hi = scrambled[i].unicode() - u'A';
        const int lo = scrambled[i + 1].unicode() - u'A';
        if (hi < 0 || hi > 15 || lo < 0 || lo > 15)
            return {};
        out.append(char(((hi << 4) | lo) ^ keyStream(key, int(i / 2))));
    }
    return QString::fromLatin1(out);
}
