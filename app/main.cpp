/*
 * Loads the regional settings, then shows the form and runs the event loop; an exception caught on
 * the way is shown and gives exit code 1.
 */
#include "Application.h"
#include "Dialogs.h"
#include "RegionalSettings.h"
#include "Unit1.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    LoadRegionalSettings();
    try {
        TForm1 form(application);
        form.Window().Show();
        return application.Run();
    } catch (...) {
        ShowCurrentException();
        return 1;
    }
}
