#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

// Converts text bytes of the image to and from Unicode in one legacy code page (over iconv).
// Bytes that do not decode are carried as private-use characters U+F700 + byte, so a load and
// a store give the same bytes back.
class TextCodec
{
public:
    explicit TextCodec(const char *charset);

    const char *charset() const { return m_charset; }

    // Decodes all of bytes.
    QString decode(QByteArrayView bytes) const;

    // Encodes text, whole characters only, at most maxBytes bytes (-1: no limit). A character the
    // code page cannot hold becomes '?'.
    QByteArray encode(const QString &text, int maxBytes = -1) const;

    // One character of a text (a surrogate pair is one character) and its bytes in the code page;
    // bytes is empty when the code page cannot hold it.
    struct EncodedChar
    {
        qsizetype pos = 0;     // index of its first UTF-16 unit in the text
        qsizetype units = 1;   // UTF-16 units it takes (2 for a surrogate pair)
        QByteArray bytes;
    };
    // Every character of text in order, each with its bytes.
    std::vector<EncodedChar> encodeEach(QStringView text) const;

private:
    const char *m_charset;
};
