/*
 * Tests the GPS view on its five-byte block, which holds GPS on, zone, zone setting, speed unit
 * and update time. Marker bytes A5 and 5A placed just outside the block must survive a close,
 * which shows nothing beyond the block is written. The zone setting list is enabled only with the
 * Custom zone, and its value is kept while it is disabled. The update time is brought back into
 * range when the focus leaves, and it wraps when stepped.
 */
#include "settings/gps/gps_view.h"

#include "settings/gps/gps_layout.h"
#include "shell/field_normaliser.h"
#include "support/page_test_image.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using namespace page_test;

struct GpsCase
{
    const char *what;
    const char *bytes;
    const char *shown;   // GPS, zone, zone setting, speed unit, update time
    bool zoneSettingOn;
    const char *stored;
};

// Worked numbers: zone 1A (26) is past the list and comes back as 15, shown as GMT+8:00. Zone
// setting 22 comes back as 1C, while 21 is kept. An update time of 0 becomes 5.
constexpr GpsCase gpsCases[] = {
    {"erased", "FF FF FF FF FF", "1|GMT+8:00|GMT+9:00|Km/h|5", false, "01 15 1C 00 05"},
    {"custom zone, the last detailed zone", "02 00 21 02 3C", "1|Custom|GMT+13:00|Sea mile/h|60", true, "01 00 21 02 3C"},
    {"off, zone past the list, update time 0", "00 1A 22 03 00", "0|GMT+8:00|GMT+9:00|Km/h|5", false, "00 15 1C 00 05"},
    {"zone setting kept while not used", "01 0D 08 01 01", "1|GMT|GMT-4:30|Mile/h|1", false, "01 0D 08 01 01"},
};

TEST(GpsView, LoadsAndStoresTheBlock)
{
    for (const GpsCase &c : gpsCases) {
        SCOPED_TRACE(c.what);
        ImageBytes image = defaultImage();
        putBytes(image, region::gps.addr, c.bytes);
        // Markers on each side of the block must survive the close unchanged.
        putBytes(image, region::gps.addr - 1, "A5");
        putBytes(image, region::gps.end(), "5A");
        RadioImage = image;
        CGpsView view;
        view.show();
        view.OnInitialUpdate();
        const QStringList shown{view.gpsBox()->isChecked() ? "1" : "0", view.zoneList()->currentText(),
                                view.zoneSettingList()->currentText(), view.speedUnitList()->currentText(),
                                view.updateTimeSpin()->edit()->text()};
        EXPECT_EQ(shown.join(u'|').toStdString(), c.shown);
        EXPECT_EQ(view.zoneSettingList()->isEnabled(), c.zoneSettingOn);
        view.OnDestroy();
        // The compared range runs from one byte before the block to one byte after it, so it
        // covers both markers.
        EXPECT_EQ(bytesAt(RadioImage, {uint16_t(region::gps.addr - 1), uint16_t(region::gps.size + 2)}),
                  hexBytes((std::string("A5 ") + c.stored + " 5A").c_str()));
    }
}

TEST(GpsView, ZoneSettingFollowsTheChosenZone)
{
    RadioImage = defaultImage();
    CGpsView view;
    view.show();
    view.OnInitialUpdate();
    // The zone setting is changed first so the test can check it is kept once its list is
    // disabled. activated is emitted by hand because setCurrentIndex does not emit it.
    view.zoneSettingList()->setCurrentIndex(5);
    view.zoneList()->setCurrentIndex(gps::kCustomZone);
    emit view.zoneList()->activated(gps::kCustomZone);
    EXPECT_TRUE(view.zoneSettingList()->isEnabled());
    view.zoneList()->setCurrentIndex(3);
    emit view.zoneList()->activated(3);
    EXPECT_FALSE(view.zoneSettingList()->isEnabled());
    view.SaveToImage();
    EXPECT_EQ(readField(RadioImage, gps::zoneSetting), 5) << "kept while disabled";
}

TEST(GpsView, UpdateTimeComesBackIntoItsRange)
{
    RadioImage = defaultImage();
    CGpsView view;
    view.show();
    view.OnInitialUpdate();
    CSpinEdit *spin = view.updateTimeSpin();
    // A value below the range, one above it, and an empty edit each come back as 5 when the focus
    // leaves.
    for (const char *typed : {"0", "75", ""}) {
        spin->edit()->setText(QString::fromLatin1(typed));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(spin, &out);
        EXPECT_EQ(spin->edit()->text(), QStringLiteral("5")) << typed;
    }
    spin->edit()->setText(QStringLiteral("60"));
    // One step up from 60 wraps to 1.
    emit spin->DeltaPos(1);
    EXPECT_EQ(spin->edit()->text(), QStringLiteral("1"));
}

} // namespace
