#include "FormWindow.h"

#include "Bridge.h"
#include "WebControls.h"

#include <string>

namespace {

// The form's markup (FormMarkup.h) was written from the same description
// when the page was built: each control is found by its name.
class WebFormWindow : public TFormWindow {
public:
    explicit WebFormWindow(const FormLayout& layout) { FindControls(layout); }

    // The page shows the form from the start.
    void Show() override {}

private:
    void FindControls(const FormLayout& layout);
};

void WebFormWindow::FindControls(const FormLayout& layout) {
    for (const LabelSpec& label : layout.labels)
        Add(std::make_unique<WebLabel>(PageForm::Find(label.name), label.name));
    for (const ButtonSpec& button : layout.buttons)
        Add(std::make_unique<WebButton>(PageForm::Find(button.name), button.name));
    for (const GridSpec& grid : layout.grids) {
        for (int b = 1; b <= 9; ++b) {
            const std::string name = BoxName(grid, b);
            Add(std::make_unique<WebEdit>(PageForm::Find(name), name, BoxAccessibleName(grid, b)));
        }
    }
    Add(std::make_unique<WebShape>(PageForm::Find(layout.marker.name), layout.marker.name));
}

} // namespace

std::unique_ptr<TFormWindow> CreateWebFormWindow(const FormLayout& layout) {
    return std::make_unique<WebFormWindow>(layout);
}
