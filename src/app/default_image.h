#pragma once

// Start-up and File > New: the image becomes 0xFF, then Default.dat beside the executable; the
// default copy is kept where the build validates; the stock 5-tone tables are written (also when
// the file is missing or short); then the model name is stored.
void LoadDefaultImage();
