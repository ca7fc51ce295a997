#include "app/factory_values.h"

#include "image/band_table.h"
#include "image/derived_data.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

void WriteFactoryValues(ParamBytes &param, ImageBytes &image)
{
    param.fill(0xFF);
    image.fill(0xFF);
    writeRegionFactories({image, param});
    // The derived regions as every store pass leaves them (Amateur, Single), so that a file saved
    // from the factory settings is Default.dat itself.
    const BandTable bands = bandLimitsFromImage(image);
    DeriveImageMaps(image, {bands, false, false});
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
