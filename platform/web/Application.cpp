#include "Toolkit.h"

#include "FormWindow.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, page_run, (), { Page.run(); });
// clang-format on

class WebToolkit : public TToolkit {
public:
    std::unique_ptr<TFormWindow> CreateWindow(const FormLayout& layout) override {
        return CreateWebFormWindow(layout);
    }

    // The browser runs the page's events: main ends here without returning,
    // so that the application and the form stay for the handlers the events
    // call.
    int Run() override {
        page_run();
        emscripten_exit_with_live_runtime();
        return 0;
    }
};

} // namespace

std::unique_ptr<TToolkit> StartToolkit(int&, char**) {
    return std::make_unique<WebToolkit>();
}
