#include "Toolkit.h"

#include "FormWindow.h"
#include "MessageLoop.h"
#include "Windows.h"
#include "WorkingFolder.h"

#include <commctrl.h>

namespace {

class Win32Toolkit : public TToolkit {
public:
    Win32Toolkit() {
        ChooseWorkingFolder();
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&classes);
    }

    std::unique_ptr<TFormWindow> CreateWindow(const FormLayout& layout) override {
        return CreateWin32FormWindow(layout);
    }
    int Run() override { return RunMessageLoop(); }
};

} // namespace

// The command line means nothing to the program.
std::unique_ptr<TToolkit> StartToolkit(int&, char**) {
    return std::make_unique<Win32Toolkit>();
}
