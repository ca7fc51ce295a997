#pragma once

#include <QIcon>

// The program's own icon (a hand-held radio) in the sizes window systems ask for.
QIcon programIcon();
