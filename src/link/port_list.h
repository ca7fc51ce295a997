#pragma once

#include <QString>
#include <QStringList>

// The machine's serial devices that the port dialog offers: the ttyUSB*, ttyACM* and ttyS* entries
// of devDir that exist, USB adapters first, each family in numeric order, at most maxCount.
QStringList listSerialPorts(const QString &devDir = QStringLiteral("/dev"), int maxCount = 16);

// The port's name as the status bar and the port dialog show it: the path below /dev.
QString portShortName(const QString &path);
