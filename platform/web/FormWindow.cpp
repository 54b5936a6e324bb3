#include "FormWindow.h"

#include "Bridge.h"
#include "WebControls.h"

#include <string>

namespace {

// The form's markup (FormMarkup.h) was written from the same description
// when the page was built: each control is found by its name.
class WebFormWindow : public TFormWindow, private FormVisitor {
public:
    explicit WebFormWindow(const FormLayout& layout) { WalkForm(layout, *this); }

    // The page shows the form from the start.
    void Show() override {}

private:
    void Button(const ButtonSpec& button, int) override {
        Add(std::make_unique<WebButton>(PageForm::Find(button.name), button.name));
    }
    void Box(const GridSpec& grid, int box, int) override {
        const std::string name = BoxName(grid, box);
        Add(std::make_unique<WebEdit>(PageForm::Find(name), name));
    }
    void Label(const LabelSpec& label) override {
        Add(std::make_unique<WebLabel>(PageForm::Find(label.name), label.name));
    }
    void Shape(const ShapeSpec& marker) override {
        Add(std::make_unique<WebShape>(PageForm::Find(marker.name), marker.name));
    }
};

} // namespace

std::unique_ptr<TFormWindow> CreateWebFormWindow(const FormLayout& layout) {
    return std::make_unique<WebFormWindow>(layout);
}
