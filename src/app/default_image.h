#pragma once

// Start-up and File > New: the image becomes 0xFF, then Default.dat beside the executable; the
// default copy is kept where the build validates; then the model name is stored.
void LoadDefaultImage();
