/*
 * Gives the picture shown while a key's field has the focus. loadKeyPicture uses the picture
 * folder's file when it exists and loads, and otherwise falls back to builtInKeyPicture. That
 * function paints a generic radio on a white image and marks the chosen key in red with its label.
 * No entry of kKeys has KeyPicture::Front, so the Front picture shows the radio with no key
 * marked.
 */
#include "settings/key/key_pictures_ui.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kBody(58, 62, 70);
const QColor kEdge(30, 32, 36);
const QColor kKey(96, 102, 112);
const QColor kMarked(220, 40, 30);

// One key as drawn: the picture that marks it, its outline, and where its label goes when it is
// marked.
struct KeyShape
{
    KeyPicture picture;
    QRect rect;
    const char *label;
    QRect labelRect;   // left of a side key, below a panel key
};

// Side keys on the left edge, the two panel keys below the display.
const KeyShape kKeys[] = {
    {KeyPicture::Sk1, {22, 150, 9, 26}, "SK1", {0, 150, 21, 26}},
    {KeyPicture::Sk2, {22, 184, 9, 26}, "SK2", {0, 184, 21, 26}},
    {KeyPicture::P1, {44, 140, 26, 11}, "P1", {44, 152, 26, 12}},
    {KeyPicture::P2, {80, 140, 26, 11}, "P2", {80, 152, 26, 12}},
};

// Paints everything except the four keys in kKeys; the caller draws those afterwards so they sit
// on top of the body. It changes the painter's pen, brush and font, so the caller sets its own
// font after this call.
void drawRadio(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kEdge, 2));
    // Antenna and volume knob.
    p.setBrush(QColor(40, 40, 44));
    p.drawRoundedRect(QRectF(44, 6, 14, 58), 5, 5);
    p.setBrush(kKey);
    p.drawRoundedRect(QRectF(92, 34, 16, 26), 3, 3);
    // Body.
    p.setBrush(kBody);
    p.drawRoundedRect(QRectF(30, 60, 90, 232), 12, 12);
    // PTT on the left edge.
    p.setBrush(kKey);
    p.drawRoundedRect(QRectF(22, 92, 9, 48), 3, 3);
    // Display.
    p.setBrush(QColor(170, 205, 160));
    p.drawRoundedRect(QRectF(42, 76, 66, 54), 4, 4);
    p.setPen(QColor(60, 90, 60));
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(10);
    p.setFont(font);
    p.drawText(QRectF(42, 76, 66, 54), Qt::AlignCenter, QStringLiteral("145.025"));
    // Keypad.
    p.setPen(QPen(kEdge, 1));
    p.setBrush(kKey);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRoundedRect(QRectF(46 + col * 21, 178 + row * 17, 16, 12), 3, 3);
    // Speaker grille.
    p.setPen(QPen(QColor(36, 38, 42), 2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(56, 256 + i * 8, 94, 256 + i * 8);
}

} // namespace

QPixmap builtInKeyPicture(KeyPicture picture)
{
    QImage image(kKeyPictureWidth, kKeyPictureHeight, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    drawRadio(p);
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    // Every key is drawn each time; only the one whose picture matches gets the red fill, the
    // darker red edge and its label.
    for (const KeyShape &k : kKeys) {
        const bool marked = k.picture == picture;
        p.setPen(QPen(marked ? kMarked.darker() : kEdge, 1));
        p.setBrush(marked ? kMarked : kKey);
        p.drawRoundedRect(QRectF(k.rect), 3, 3);
        if (marked) {
            p.setPen(kMarked);
            p.drawText(k.labelRect, Qt::AlignCenter, QString::fromLatin1(k.label));
        }
    }
    // Painting ends before the conversion, so the pixmap is made from the finished image.
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap loadKeyPicture(KeyPicture picture, const QString &folder)
{
    // An empty folder means no picture folder, so the drawn picture is used. The file name is
    // appended directly, which is why the folder must carry its trailing '/'.
    if (!folder.isEmpty()) {
        const QString path = folder + keyPictureFile(picture);
        if (QFileInfo(path).isFile()) {
            QPixmap pixmap(path);
            // A file that exists but fails to load falls back to the drawn picture, the same as a
            // missing file.
            if (!pixmap.isNull())
                return pixmap;
        }
    }
    return builtInKeyPicture(picture);
}
