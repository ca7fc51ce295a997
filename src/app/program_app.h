#pragma once

class CMainFrame;

// Start-up and exit of the program.
class CProgramApp
{
public:
    // Reads Program.ini, creates the folders and the main window. False ends the program.
    bool InitInstance();
    // Writes the port name back to Program.ini.
    int ExitInstance();

    CMainFrame *mainFrame() const { return m_pMainWnd; }

private:
    CMainFrame *m_pMainWnd = nullptr;
};
