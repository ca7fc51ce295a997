/*
 * Builds the GPS page as a form of five bound controls, stacked in a vertical layout with a
 * stretch below. Zone Setting is enabled only while Zone shows Custom. That state is rechecked
 * after every load and after each user choice in Zone.
 */
#include "settings/gps/gps_view.h"

#include "settings/gps/gps_layout.h"
#include "shell/field_normaliser.h"
#include "shell/page_kinds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

CGpsView::CGpsView(QWidget *parent) : CBaseFormView(parent)
{
    auto *form = new QFormLayout;
    form->addRow(QString(), m_gps = bind(new QCheckBox(tr("GPS")), gps::enabled));
    form->addRow(tr("Zone"), m_zone = bind(new QComboBox, gps::zone));
    form->addRow(tr("Zone Setting"), m_zoneSetting = bind(new QComboBox, gps::zoneSetting));
    form->addRow(tr("Speed uint"), m_speedUnit = bind(new QComboBox, gps::speedUnit));
    form->addRow(tr("Update time"), m_updateTime = bind(new CSpinEdit, gps::updateTime));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    // activated fires only on a user's choice, so LoadFromImage refreshes the enable state itself.
    connect(m_zone, &QComboBox::activated, this, &CGpsView::UpdateZoneSettingEnable);
}

void CGpsView::LoadFromImage()
{
    loadBoundFields();
    UpdateZoneSettingEnable();
}

// Custom is index 0 of the zone list, so index 21 ("GMT+8:00"), for example, disables Zone
// Setting.
void CGpsView::UpdateZoneSettingEnable() { m_zoneSetting->setEnabled(m_zone->currentIndex() == gps::kCustomZone); }

void registerGpsPage()
{
    RegisterPage({PageKind::Gps, [] { return new CGpsView; }, {{CGpsView::kHelpContext, "gps.html"}}, {&gpsRegion}});
}
