#pragma once

#include "app/app_globals.h"
#include "image/image.h"
#include "image/image_blocks.h"
#include "shell/field_normaliser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

// The Basic page's tests start from Default.dat with the feature bits and work mode they set, and
// leave the process-wide values as they found them.
class BasicPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_company = g_nCompanyIndex;
        m_dual = g_bDualMode;
        m_imageDir = g_strImageDir;
        g_nCompanyIndex = 3;
        g_bDualMode = 1;
        g_strImageDir.clear();
        RadioImage = defaultImage();
    }
    void TearDown() override
    {
        g_nCompanyIndex = m_company;
        g_bDualMode = m_dual;
        g_strImageDir = m_imageDir;
        RadioImage.fill(0xFF);
    }

    static ImageBytes defaultImage()
    {
        ParamBytes param{};
        ImageBytes image{};
        EXPECT_TRUE(loadDefaultFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), param, image, nullptr));
        return image;
    }

private:
    int m_company = 0;
    unsigned char m_dual = 0;
    QString m_imageDir;
};

// The focus leaves edit (or the spin box it belongs to), as a click elsewhere would.
inline void leave(QLineEdit *edit)
{
    // The edit of a spin box passes its focus events to the spin box.
    QWidget *target = edit->focusProxy() ? edit->focusProxy() : edit;
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(target, &out);
}

// Replaces the edit's text as the user would: select all, then type.
inline void retype(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    edit->del();
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}
