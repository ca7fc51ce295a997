#include "app/program_app.h"

bool CProgramApp::InitInstance() { return true; }
int CProgramApp::ExitInstance() { return 0; }
