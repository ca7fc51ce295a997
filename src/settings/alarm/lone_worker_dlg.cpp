/*
 * Builds three lone-worker alarm pages as forms bound to image fields: Work alone, Auto contact
 * and Rewind. Only Work alone overrides load and store, because its two times belong to m_raw and
 * have to be loaded and stored next to the bound fields. The other two pages bind every field
 * normally and leave load and store to CBasePageDlg. All three pass each key to swallowPageKey
 * before the base class sees it.
 */
#include "settings/alarm/lone_worker_dlg.h"

#include "image/image.h"
#include "settings/alarm/alarm_layout.h"
#include "settings/alarm/alarm_pages_ui.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>

CWorkAloneDlg::CWorkAloneDlg(QWidget *parent) : CBasePageDlg(parent), m_raw(this)
{
    auto *form = new QFormLayout(this);
    form->addRow(tr("Work alone"), m_enabled = bind(new QComboBox, workAlone::enabled));
    // m_raw owns the wiring of these two spins and loads and stores them itself.
    form->addRow(tr("Work alone time(min)"), m_aloneTime = m_raw.bind(new CSpinEdit, workAlone::aloneTime));
    form->addRow(tr("Pre-alert time(s)"), m_preAlert = m_raw.bind(new CSpinEdit, workAlone::preAlertTime));
}

void CWorkAloneDlg::LoadFromImage()
{
    loadBoundFields();
    // The times are read from the parameter block and shown exactly as stored.
    m_raw.load({RadioImage, ParamBlock});
}

void CWorkAloneDlg::SaveToImage()
{
    storeBoundFields();
    m_raw.store({RadioImage, ParamBlock});
}

void CWorkAloneDlg::keyPressEvent(QKeyEvent *event)
{
    if (!swallowPageKey(event))
        CBasePageDlg::keyPressEvent(event);
}

// Every field here is a plain binding, so no load or store override is needed.
CAutoContactDlg::CAutoContactDlg(QWidget *parent) : CBasePageDlg(parent)
{
    auto *form = new QFormLayout(this);
    form->addRow(tr("Auto contact"), bind(new QComboBox, autoContact::enabled));
    form->addRow(tr("Tx interval(s)"), bind(new CSpinEdit, autoContact::txInterval));
    form->addRow(tr("Query interval(min)"), bind(new CSpinEdit, autoContact::queryInterval));
}

void CAutoContactDlg::keyPressEvent(QKeyEvent *event)
{
    if (!swallowPageKey(event))
        CBasePageDlg::keyPressEvent(event);
}

CRewindDlg::CRewindDlg(QWidget *parent) : CBasePageDlg(parent)
{
    auto *form = new QFormLayout(this);
    form->addRow(tr("Rewind"), bind(new QComboBox, rewindAlarm::enabled));
    form->addRow(tr("Enter delay(s)"), bind(new CSpinEdit, rewindAlarm::enterDelay));
    form->addRow(tr("Rewind pre-alert(s)"), bind(new CSpinEdit, rewindAlarm::preAlert));
    // Kept so that exitDelaySpin can hand out the exit delay control.
    form->addRow(tr("Exit delay(s)"), m_exitDelay = bind(new CSpinEdit, rewindAlarm::exitDelay));
    form->addRow(tr("Rewind angle"), bind(new CSpinEdit, rewindAlarm::rewindAngle));
    form->addRow(tr("Recovery angle"), bind(new CSpinEdit, rewindAlarm::recoveryAngle));
}

void CRewindDlg::keyPressEvent(QKeyEvent *event)
{
    if (!swallowPageKey(event))
        CBasePageDlg::keyPressEvent(event);
}
