#pragma once

#include "image/image.h"

#include <QString>
#include <QStringList>

// The printed channel list as texts, in the print-line format of shell/print_layout.h. The page
// hands these lines to File > Print through its registration.

// Twelve lines for every channel in use (receive byte 3 other than 0xFF), the last one empty.
constexpr int kPrintLinesPerChannel = 12;
QStringList BuildPrintLines(const ImageBytes &image);
