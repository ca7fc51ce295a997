#pragma once

// Registers every page of the program with the main frame. A new page adds its line here; the
// rest of it lives in its own folder.
void RegisterProgramPages();
