#include "Toolkit.h"

#include "Bridge.h"
#include "FormWindow.h"

namespace {

class WebToolkit : public TToolkit {
public:
    std::unique_ptr<TFormWindow> CreateWindow(const FormLayout& layout) override {
        return CreateWebFormWindow(layout);
    }

    // The browser runs the page's events: main ends here without returning,
    // so that the application and the form stay for the handlers the events
    // call.
    int Run() override { PageForm::Run(); }
};

} // namespace

std::unique_ptr<TToolkit> StartToolkit(int&, char**) {
    return std::make_unique<WebToolkit>();
}
