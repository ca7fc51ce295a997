#pragma once

struct DeriveContext;

// Installs the program's regions in the order the factory images, the validation and the
// derived-data passes run them. Every program (and every tool and test program) calls it once at
// start-up, before the image is used.
void InstallProgramRegions();

// The derived-data passes' view of the program's current state: the band table and the two work
// modes of Program.ini.
DeriveContext programDeriveContext();
