/*
 * Converts between device text bytes and QString through iconv, keeping the bytes that do not
 * convert. decode maps bytes it cannot convert to U+F700 plus the byte. encodeEach turns that
 * range back into the original bytes, and encode joins the pieces within a byte limit.
 */
#include "variants/text_codec.h"

#include <iconv.h>

#include <cerrno>

namespace {

constexpr char16_t kEscapeBase = 0xF700;

class Iconv
{
public:
    Iconv(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Iconv()
    {
        if (valid())
            iconv_close(m_cd);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts one unit; returns the bytes consumed (0 when the input does not convert).
    size_t convert(const char *in, size_t inLen, char *out, size_t &outLen)
    {
        // Resets the conversion state so that each unit converts on its own.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char *src = const_cast<char *>(in);
        size_t left = inLen;
        char *dst = out;
        size_t room = outLen;
        const size_t rc = iconv(m_cd, &src, &left, &dst, &room);
        // Failure counts only when nothing was consumed; a partial conversion reports what it
        // used, and callers compare that with the full length.
        if (rc == static_cast<size_t>(-1) && src == in)
            return 0;
        outLen = outLen - room;
        return inLen - left;
    }

private:
    iconv_t m_cd;
};

// Length of the character that starts at p: one byte, or two for a GBK lead byte.
size_t charLength(const char *charset, const unsigned char *p, size_t left)
{
    const bool doubleByte = qstrcmp(charset, "GBK") == 0;
    if (doubleByte && p[0] >= 0x81 && p[0] <= 0xFE && left >= 2)
        return 2;
    return 1;
}

} // namespace

TextCodec::TextCodec(const char *charset) : m_charset(charset) {}

QString TextCodec::decode(QByteArrayView bytes) const
{
    Iconv cd("UTF-16LE", m_charset);
    QString out;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const size_t len = charLength(m_charset, p, left);
        char16_t buf[4];
        size_t outLen = sizeof buf;
        size_t used = 0;
        // Bytes below 0x20 are not treated as ASCII here and go through iconv.
        if (p[0] >= 0x20 && p[0] < 0x7F) {
            // Plain ASCII needs no conversion.
            out.append(QChar(p[0]));
            ++p;
            --left;
            continue;
        }
        if (cd.valid())
            used = cd.convert(reinterpret_cast<const char *>(p), len, reinterpret_cast<char *>(buf), outLen);
        if (used == len && outLen >= 2) {
            out.append(QString::fromUtf16(buf, qsizetype(outLen / 2)));
            p += len;
            left -= len;
        } else {
            // A byte that fails becomes U+F700 + byte (0x9D becomes U+F79D), and only that byte is
            // consumed.
            out.append(QChar(char16_t(kEscapeBase + p[0])));
            ++p;
            --left;
        }
    }
    return out;
}

QByteArray TextCodec::encode(const QString &text, int maxBytes) const
{
    QByteArray out;
    for (const EncodedChar &c : encodeEach(text)) {
        // A character that has no bytes is written as '?'.
        const QByteArray piece = c.bytes.isEmpty() ? QByteArray(1, '?') : c.bytes;
        // A negative maxBytes means no limit. Otherwise the loop stops before the first piece that
        // does not fit, so a character is never cut: with maxBytes 3 and pieces of 1, 2 and 2
        // bytes, 3 bytes are kept.
        if (maxBytes >= 0 && out.size() + piece.size() > maxBytes)
            break;
        out.append(piece);
    }
    return out;
}

std::vector<TextCodec::EncodedChar> TextCodec::encodeEach(QStringView text) const
{
    Iconv cd(m_charset, "UTF-16LE");
    std::vector<EncodedChar> out;
    out.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        EncodedChar piece;
        piece.pos = i;
        const QChar c = text.at(i);
        if (c.unicode() >= kEscapeBase && c.unicode() <= kEscapeBase + 0xFF) {
            piece.bytes.append(char(c.unicode() - kEscapeBase));
        } else if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            piece.bytes.append(char(c.unicode()));
        } else {
            // A surrogate pair converts as one four-byte input and counts as two units.
            const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            const char16_t units[2] = {c.unicode(), pair ? text.at(i + 1).unicode() : u'\0'};
            const size_t inLen = pair ? 4 : 2;
            char buf[8];
            size_t outLen = sizeof buf;
            const size_t used = cd.valid()
                ? cd.convert(reinterpret_cast<const char *>(units), inLen, buf, outLen)
                : 0;
            if (used == inLen)
                piece.bytes.append(buf, qsizetype(outLen));
            if (pair) {
                piece.units = 2;
                ++i;
            }
        }
        out.push_back(std::move(piece));
    }
    return out;
}
