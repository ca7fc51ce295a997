#pragma once

#include "image/image.h"

#include <QString>

// Fills both blocks with the factory values of every region (0xFF where a region has none).
// Default.dat (what start-up and File > New load) holds both blocks; Factory.dat (what the channel
// list's Factory button loads) holds the same image.
void WriteFactoryValues(ParamBytes &param, ImageBytes &image);

// Factory.dat is a bare radio image of 32,768 bytes, no program-side block in front.
// Reading takes the file's first 32,768 bytes; bytes a short file does not supply keep their
// values. False, with the image unchanged, when the file cannot be read.
bool readFactoryFile(const QString &path, ImageBytes &image);
// Writes the image as Factory.dat; an existing file is replaced only once all of it is written.
bool writeFactoryFile(const QString &path, const ImageBytes &image);
