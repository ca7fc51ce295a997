#pragma once

#include "image/image.h"

#include <QString>

// Parameter files (".dat"): ParamBlock followed by RadioImage, no header, no checksum.

struct FileResult
{
    bool ok = false;
    // The system's reason for a failure, empty when it gave none.
    QString reason;
};

// Reads a parameter file as it is: up to 4,096 bytes into param, then up to 32,768 into image.
// Bytes a short file does not supply keep their values; bytes after 36,864 are ignored.
// Nothing changes when the file cannot be opened.
FileResult readParamFile(const QString &path, ParamBytes &param, ImageBytes &image);

// Writes exactly 36,864 bytes. The data goes to a temporary file in the target's folder, which
// replaces the target only once everything is written and flushed: a failure keeps the old file.
// A symbolic link stays a link: the file it points to is replaced. The replacement keeps the old
// file's owner, group and permissions. Where a replacement would lose something the file has (other
// hard links, an owner we cannot give it) or cannot be made (a folder we may not write into), the
// file is rewritten in place instead, and a failure part-way reports the system's reason. A file
// the user may not write is refused, as opening it for writing would be.
FileResult writeParamFile(const QString &path, const ParamBytes &param, const ImageBytes &image);
