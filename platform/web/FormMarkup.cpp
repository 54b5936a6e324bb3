#include "FormMarkup.h"

namespace {

// After the description's families, faces that the systems a page meets
// have: macOS, ChromeOS and Android, then the Hangul faces of Windows, macOS,
// Android and Linux for the hints.
constexpr const char* WebFontFamilies[] = {
    "Microsoft Sans Serif", "Helvetica",           "Roboto",       "Noto Sans",
    "Malgun Gothic",        "Apple SD Gothic Neo", "Noto Sans KR", "Noto Sans CJK KR",
    "NanumGothic",          "NanumBarunGothic",    "UnDotum",
};

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string Px(int value) {
    return std::to_string(value) + "px";
}

std::string Css(Rgb colour) {
    return "rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
           std::to_string(colour.blue) + ")";
}

std::string FontFamilies(const FormSpec& form) {
    std::string list;
    auto add = [&](const char* family) { list += "'" + std::string(family) + "', "; };
    for (const char* family : form.fontFamilies)
        add(family);
    for (const char* family : WebFontFamilies)
        add(family);
    return list + "sans-serif";
}

std::string Place(int left, int top) {
    return "left:" + Px(left) + ";top:" + Px(top);
}

std::string Place(int left, int top, int width, int height) {
    return Place(left, top) + ";width:" + Px(width) + ";height:" + Px(height);
}

std::string LabelElement(const LabelSpec& label, Rgb teal) {
    std::string style = Place(label.left, label.top) + ";font-size:" + Px(label.font.pixelHeight);
    if (label.font.bold)
        style += ";font-weight:bold";
    if (label.teal)
        style += ";color:" + Css(teal);
    return "<div id=\"" + std::string(label.name) + "\" class=\"label\" style=\"" + style + "\">" +
           Escaped(label.caption) + "</div>\n";
}

std::string ButtonElement(const ButtonSpec& button, int tabPlace) {
    return "<button id=\"" + std::string(button.name) + "\" type=\"button\" tabindex=\"" +
           std::to_string(tabPlace) + "\" style=\"" +
           Place(button.left, button.top, button.width, button.height) + "\"" +
           (button.enabled ? "" : " disabled") + ">" + Escaped(button.caption) + "</button>\n";
}

// The first box of the chain has the focus when the page opens, as the
// window's first control has.
std::string BoxElement(const FormLayout& layout, const GridSpec& grid, int box, int tabPlace) {
    return "<input id=\"" + BoxName(grid, box) + "\" aria-label=\"" +
           Escaped(BoxAccessibleName(grid, box)) + "\" tabindex=\"" + std::to_string(tabPlace) +
           "\" value=\"" + Escaped(grid.defaults[box - 1]) +
           "\" inputmode=\"decimal\" autocomplete=\"off\" spellcheck=\"false\" style=\"" +
           Place(BoxLeft(grid, layout.box, box), BoxTop(grid, layout.box, box), layout.box.width,
                 layout.box.height) +
           "\"" + (grid.enabled ? "" : " disabled") + (tabPlace == 1 ? " autofocus" : "") + ">\n";
}

std::string ShapeElement(const ShapeSpec& shape) {
    return "<div id=\"" + std::string(shape.name) + "\" class=\"shape\" style=\"" +
           Place(shape.left, shape.top, shape.width, shape.height) +
           ";background-color:" + Css(shape.fill) + "\"" + (shape.visible ? "" : " hidden") +
           "></div>\n";
}

// The controls' elements in the walk's order, the buttons and boxes each with
// its place in the tab chain; the browser's Tab skips the disabled ones.
class ControlElements : public FormVisitor {
public:
    explicit ControlElements(const FormLayout& layout) : layout(layout) {}

    void Button(const ButtonSpec& button, int tabPlace) override {
        markup += ButtonElement(button, tabPlace);
    }
    void Box(const GridSpec& grid, int box, int tabPlace) override {
        markup += BoxElement(layout, grid, box, tabPlace);
    }
    void Label(const LabelSpec& label) override { markup += LabelElement(label, layout.teal); }
    void Shape(const ShapeSpec& shape) override { markup += ShapeElement(shape); }

    std::string markup;

private:
    const FormLayout& layout;
};

void Replace(std::string& text, std::string_view placeholder, const std::string& by) {
    const auto at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, placeholder.size(), by);
}

} // namespace

std::string FormMarkup(const FormLayout& layout) {
    const FormSpec& form = layout.form;
    std::string markup = "<div id=\"Window\" style=\"font-family:" + FontFamilies(form) +
                         "\">\n<div id=\"Caption\">" + Escaped(form.caption) +
                         "</div>\n<div id=\"Form1\" style=\"width:" + Px(form.clientWidth) +
                         ";height:" + Px(form.clientHeight) +
                         ";font-size:" + Px(form.font.pixelHeight) + "\">\n";
    ControlElements controls(layout);
    WalkForm(layout, controls);
    return markup + controls.markup + "</div>\n</div>";
}

std::string PageShell(const std::string& shell, const FormLayout& layout) {
    std::string page = shell;
    Replace(page, "{{{ CAPTION }}}", Escaped(layout.form.caption));
    Replace(page, "{{{ FORM }}}", FormMarkup(layout));
    return page;
}
