#include "settings/option/option_dlg.h"

#include "settings/basic/page_fixture.h"
#include "settings/option/lock_list.h"
#include "support/text_entry.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

using OptionPageZhTest = BasicPageTest;

// The lock boxes by the company index as a number: 1 and 2 hide the keys their radios lack, any
// other value (0, a missing key, bit patterns the English build reads) shows all eleven. Hidden or
// not, every box keeps its bit.
TEST_F(OptionPageZhTest, LockBoxesByCompanyIndex)
{
    struct Case
    {
        int company;
        const char *shown;
    };
    const Case cases[] = {
        {1, "PTT SK1 SK2 Keypad Knobs"},
        {2, "PTT SK1 SK2 P1 P2 Keypad Knobs"},
        {0, "PTT SK1 SK2 SK3 TK P1 P2 P3 P4 Keypad Knobs"},
        {3, "PTT SK1 SK2 SK3 TK P1 P2 P3 P4 Keypad Knobs"},
        {6, "PTT SK1 SK2 SK3 TK P1 P2 P3 P4 Keypad Knobs"},
        {-1, "PTT SK1 SK2 SK3 TK P1 P2 P3 P4 Keypad Knobs"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.company);
        g_nCompanyIndex = c.company;
        RadioImage = defaultImage();
        RadioImage[0x2286] = 0x1A;   // SK1, SK3, TK
        RadioImage[0x2287] = 0x2D;   // P1, P3, P4, Knobs
        COptionDlg page;
        page.OnInitDialog();
        QStringList shown;
        for (std::size_t i = 0; i < page.lockBoxes().size(); ++i)
            if (!page.lockBoxes()[i]->isHidden())
                shown << QString::fromLatin1(lockBoxes()[i].field->label);
        EXPECT_EQ(shown.join(u' ').toStdString(), c.shown);
        page.SaveToImage();
        EXPECT_EQ(RadioImage[0x2286], 0x1A);
        EXPECT_EQ(RadioImage[0x2287], 0x2D);
    }
}

// Three characters: a fourth cannot be typed, but a loaded 25.5 is shown whole and kept.
TEST_F(OptionPageZhTest, VoxDelayTakesThreeCharacters)
{
    COptionDlg page;
    page.OnInitDialog();
    QLineEdit *vox = page.voxDelaySpin()->edit();
    vox->clear();
    text_entry::typeText(vox, QStringLiteral("2.55"));
    EXPECT_EQ(vox->text(), QStringLiteral("2.5"));

    RadioImage[0x22AA] = 255;
    page.LoadFromImage();
    EXPECT_EQ(vox->text(), QStringLiteral("25.5"));
    page.SaveToImage();
    EXPECT_EQ(RadioImage[0x22AA], 255);
}

} // namespace
