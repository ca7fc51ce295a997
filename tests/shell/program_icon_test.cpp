/*
 * Checks that programIcon holds square images at 16, 32, 48 and 256 pixels, each with a clear
 * corner and an opaque lower middle, and that the about box shows that icon.
 */
#include "shell/about_dlg.h"
#include "shell/program_icon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

TEST(ProgramIcon, DrawnInEverySizeAndShownByTheAboutBox)
{
    const QIcon icon = programIcon();
    for (int size : {16, 32, 48, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        // Something is drawn: the corners are clear, the middle is not.
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_GT(qAlpha(image.pixel(size / 2, size * 3 / 4)), 200);
    }

    // The icon is made the window icon before the dialog is built, and the last label holding a
    // pixmap must then match it at 32 pixels; the icon is cleared at the end so later tests start
    // without it.
    QApplication::setWindowIcon(icon);
    CAboutDlg about;
    QLabel *picture = nullptr;
    for (QLabel *label : about.findChildren<QLabel *>())
        if (!label->pixmap().isNull())
            picture = label;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixmap().toImage(), icon.pixmap(32, 32).toImage());
    QApplication::setWindowIcon(QIcon());
}
