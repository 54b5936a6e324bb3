#include "Application.h"
#include "Conversions.h"
#include "Unit1.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    LoadRegionalSettings();
    try {
        TForm1 form;
        form.show();
        return application.exec();
    } catch (...) {
        ShowCurrentException();
        return 1;
    }
}
