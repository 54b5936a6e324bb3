#include "FormWindow.h"

#include "PageElements.h"
#include "WebControls.h"

#include <cstring>
#include <map>
#include <string>

namespace {

// After the description's families, faces that the systems a page meets
// have: macOS, ChromeOS and Android, then the Hangul faces of Windows, macOS,
// Android and Linux for the hints.
constexpr const char* WebFontFamilies[] = {
    "Microsoft Sans Serif", "Helvetica",           "Roboto",       "Noto Sans",
    "Malgun Gothic",        "Apple SD Gothic Neo", "Noto Sans KR", "Noto Sans CJK KR",
    "NanumGothic",          "NanumBarunGothic",    "UnDotum",
};

std::string FontFamilies(const FormSpec& form) {
    std::string list;
    auto add = [&](const char* family) {
        list += '"';
        list += family;
        list += "\", ";
    };
    for (const char* family : form.fontFamilies)
        add(family);
    for (const char* family : WebFontFamilies)
        add(family);
    return list + "sans-serif";
}

class WebFormWindow : public TFormWindow {
public:
    explicit WebFormWindow(const FormLayout& layout) { CreateControls(layout); }

    // The page shows the form from the start.
    void Show() override {}

private:
    void CreateControls(const FormLayout& layout);
    void ChainTabs(const FormLayout& layout);

    std::map<std::string, int> elements; // by control name, for the tab chain
};

void WebFormWindow::CreateControls(const FormLayout& layout) {
    PageElements::CreateForm(layout.form, FontFamilies(layout.form));
    for (const LabelSpec& label : layout.labels) {
        const int element = PageElements::CreateLabel(label, layout.teal);
        Add(std::make_unique<WebLabel>(element, label.name));
    }
    for (const ButtonSpec& button : layout.buttons) {
        const int element = PageElements::CreateButton(button);
        elements.emplace(button.name, element);
        Add(std::make_unique<WebButton>(element, button.name));
    }
    for (const GridSpec& grid : layout.grids) {
        for (int b = 1; b <= 9; ++b) {
            const std::string name = BoxName(grid, b);
            const std::string accessible = BoxAccessibleName(grid, b);
            const int element = PageElements::CreateBox(
                name, accessible, BoxLeft(grid, layout.box, b), BoxTop(grid, layout.box, b),
                layout.box, grid.defaults[b - 1], grid.enabled);
            elements.emplace(name, element);
            Add(std::make_unique<WebEdit>(element, name, accessible));
        }
    }
    const int marker = PageElements::CreateShape(layout.marker);
    Add(std::make_unique<WebShape>(marker, layout.marker.name));
    ChainTabs(layout);
}

// The browser's tab order follows the tabindex values, skipping disabled
// controls; the page's other elements come after the form.
void WebFormWindow::ChainTabs(const FormLayout& layout) {
    int position = 0;
    int first = -1;
    auto chain = [&](const std::string& name) {
        const int element = elements.at(name);
        PageElements::SetTabPlace(element, ++position);
        if (first < 0)
            first = element;
    };
    for (const char* name : layout.tabOrder) {
        if (elements.count(name)) {
            chain(name);
            continue;
        }
        for (const GridSpec& grid : layout.grids)
            if (std::strcmp(grid.name, name) == 0)
                for (int b = 1; b <= 9; ++b)
                    chain(BoxName(grid, b));
    }
    if (first >= 0)
        PageElements::FocusAndSelectAll(first);
}

} // namespace

std::unique_ptr<TFormWindow> CreateWebFormWindow(const FormLayout& layout) {
    return std::make_unique<WebFormWindow>(layout);
}
