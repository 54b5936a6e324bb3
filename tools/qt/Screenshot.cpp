// Builds the real window offscreen, walks it through a run with its default
// patterns and saves a picture of it: pca-screenshot FILE.PNG
#include "Application.h"
#include "Unit1.h"
#include "qt/FormWindow.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pca-screenshot FILE.PNG\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    const QString target = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));

    // The run writes its result files; they go to a folder of their own.
    QTemporaryDir work;
    if (!work.isValid() || !QDir::setCurrent(work.path()))
        return 1;
    TForm1 form(application);
    form.Window().Show();
    for (TButton* button :
         {form.BtnNew, form.BtnInit, form.BtnPCA, form.BtnInput, form.BtnDistance})
        button->Click();
    return WidgetOf(form.Window()).grab().save(target) ? 0 : 1;
}
