#include "app/factory_values.h"

#include "channels/channel_record.h"
#include "channels/scan/scan_layout.h"
#include "image/band_table.h"
#include "image/derived_data.h"
#include "image/fm_broadcast_layout.h"
#include "settings/alarm/alarm_layout.h"
#include "settings/gps/gps_layout.h"
#include "settings/key/key_layout.h"
#include "settings/one_key/one_key_layout.h"
#include "settings/option/option_layout.h"
#include "settings/tone_light/tone_light_layout.h"
#include "signalling/dpmr/dpmr_layout.h"
#include "signalling/dtmf/dtmf_layout.h"
#include "signalling/five_tone/five_tone_layout.h"
#include "signalling/two_tone/two_tone_layout.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

// Each region keeps its factory values beside its layout; this only calls them in turn.
void WriteFactoryValues(ParamBytes &param, ImageBytes &image, FactorySet set)
{
    (void)set;
    param.fill(0xFF);
    image.fill(0xFF);
    writeChannelFactoryValues(image);
    writeBandFactoryValues(image);
    writeOptionFactoryValues(image);
    writeToneLightFactoryValues(image);
    writeKeyFactoryValues(image);
    writeOneKeyFactoryValues(image);
    writeScanFactoryValues(image);
    writeGpsFactoryValues(image);
    writeAlarmFactoryValues(image);
    writeDpmrFactoryValues(image);
    writeDtmfFactoryValues(image);
    writeTwoToneFactoryValues(param, image);
    writeFiveToneFactoryValues(param, image);
    writeFmBroadcastFactoryValues(image);

    // The derived regions as every store pass leaves them (Amateur, Single), so that a file saved
    // from the factory settings is Default.dat itself.
    ReadBandLimits(image);
    DeriveImageMaps(image, false, false);
}

bool readFactoryFile(const QString &path, ImageBytes &image)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(qint64(image.size()));
    if (file.error() != QFileDevice::NoError)
        return false;
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return true;
}

bool writeFactoryFile(const QString &path, const ImageBytes &image)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char *>(image.data()), qint64(image.size())) == qint64(image.size())
        && file.commit();
}
