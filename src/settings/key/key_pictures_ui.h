#pragma once

#include "settings/key/key_functions.h"

#include <QPixmap>
#include <QString>

// The key pictures: the file of the picture folder where it loads, else the picture the program
// draws itself (150 x 300 pixels).
constexpr int kKeyPictureWidth = 150;
constexpr int kKeyPictureHeight = 300;

QPixmap builtInKeyPicture(KeyPicture picture);
// folder: the picture folder (with its trailing '/'); empty for none.
QPixmap loadKeyPicture(KeyPicture picture, const QString &folder);
