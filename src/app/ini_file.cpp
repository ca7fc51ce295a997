#include "app/ini_file.h"

#include "app/app_globals.h"
#include "variants/variant.h"

#include <QFile>
#include <QStringDecoder>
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

// The file's lines as bytes, each with its own line break, so that a write leaves every line it
// does not change exactly as it was, whatever its encoding.
struct IniLines
{
    QList<QByteArray> raw;
    QStringList text;
    bool utf8 = true;       // every line is valid UTF-8 (else text in the build's code page)
    QByteArray lineBreak = "\n";
};

QString decodeLine(const QByteArray &bytes, bool *isUtf8)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    *isUtf8 = !utf8.hasError();
    return *isUtf8 ? text : variant().textCodec().decode(bytes);
}

// The line break that ends a raw line ("\r\n", "\n", "\r"), empty for a last line without one.
QByteArray lineEnding(const QByteArray &raw)
{
    qsizetype n = 0;
    while (n < raw.size() && (raw[raw.size() - 1 - n] == '\n' || raw[raw.size() - 1 - n] == '\r'))
        ++n;
    return raw.right(n);
}

IniLines readLines(const QString &path)
{
    IniLines lines;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return lines;
    const QByteArray data = f.readAll();
    qsizetype pos = 0;
    bool breakSeen = false;
    while (pos < data.size()) {
        // Lines end at "\r\n", "\n" or a lone "\r", whichever editor wrote the file.
        qsizetype end = pos;
        while (end < data.size() && data[end] != '\n' && data[end] != '\r')
            ++end;
        qsizetype next = end;
        if (next < data.size())
            next += (data[next] == '\r' && next + 1 < data.size() && data[next + 1] == '\n') ? 2 : 1;
        const QByteArray raw = data.mid(pos, next - pos);
        const QByteArray content = data.mid(pos, end - pos);
        if (!breakSeen && next > end) {
            lines.lineBreak = raw.mid(content.size());
            breakSeen = true;
        }
        bool isUtf8 = true;
        lines.text << decodeLine(content, &isUtf8);
        lines.utf8 = lines.utf8 && isUtf8;
        lines.raw << raw;
        pos = next;
    }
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
    for (const QString &line : readLines(m_path).text) {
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
    IniLines lines = readLines(m_path);
    const QByteArray original = lines.raw.join();
    // New lines follow the file's encoding: UTF-8, or the build's code page for a file written in it.
    auto encode = [&lines](const QString &text) {
        return (lines.utf8 ? text.toUtf8() : variant().textCodec().encode(text)) + lines.lineBreak;
    };
    const QByteArray entry = encode(oneLine(key) + u'=' + oneLine(value));

    qsizetype sectionStart = -1, insertAt = -1;
    for (qsizetype i = 0; i < lines.text.size(); ++i) {
        const QString &line = lines.text[i];
        if (isSection(line)) {
            if (sectionStart >= 0)
                break;
            if (sectionName(line).compare(section, Qt::CaseInsensitive) == 0) {
                sectionStart = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (sectionStart < 0)
            continue;
        QString k, v;
        if (splitKey(line, k, v) && k.compare(key, Qt::CaseInsensitive) == 0) {
            // The line keeps its own ending, or its lack of one at the end of the file.
            lines.raw[i] = entry.chopped(lines.lineBreak.size()) + lineEnding(lines.raw[i]);
            insertAt = -1;
            break;
        }
        if (!line.trimmed().isEmpty())
            insertAt = i + 1;
    }
    // The line before an addition at the end of the file may lack its line break.
    auto endLastLine = [&lines](qsizetype before) {
        if (before > 0 && lineEnding(lines.raw[before - 1]).isEmpty())
            lines.raw[before - 1] += lines.lineBreak;
    };
    if (sectionStart < 0) {
        endLastLine(lines.raw.size());
        lines.raw << encode(u'[' + oneLine(section) + u']') << entry;
    } else if (insertAt >= 0) {
        endLastLine(insertAt);
        lines.raw.insert(insertAt, entry);
    }

    const QByteArray data = lines.raw.join();
    if (data == original)
        return true;
    QFile f(m_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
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
