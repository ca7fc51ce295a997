#pragma once

// The main window's command ids. Each is also the help context of its command, and the dialogs a
// command opens answer F1 with it.
namespace command {

constexpr int kFileNew = 57600;
constexpr int kFileOpen = 57601;
constexpr int kFileSave = 57603;
constexpr int kFileSaveAs = 57604;
constexpr int kPrintSetup = 57606;
constexpr int kPrint = 57607;
constexpr int kPrintPreview = 57609;
constexpr int kExit = 57665;
constexpr int kFrequencyRange = 32791;
constexpr int kRead = 32774;
constexpr int kWrite = 32773;
constexpr int kAdjust = 32777;
constexpr int kStatusBar = 32771;
constexpr int kPort = 32772;
constexpr int kArrange = 57649;
constexpr int kCascade = 57650;
constexpr int kTile = 57651;
constexpr int kHelp = 32779;
constexpr int kAbout = 57664;

} // namespace command
