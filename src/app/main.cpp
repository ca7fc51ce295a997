/*
 * Runs start-up, then the event loop, then the exit steps, and returns the loop's code.
 */
#include "app/program_app.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    CProgramApp theApp;
    if (!theApp.InitInstance())
        return 0;
    const int rc = QApplication::exec();
    theApp.ExitInstance();
    return rc;
}
