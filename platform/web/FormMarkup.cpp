#include "FormMarkup.h"

#include <algorithm>
#include <vector>

namespace {

// After the description's families, faces that the systems a page meets
// have: macOS, ChromeOS and Android, then the Hangul faces of Windows, macOS,
// Android and Linux for the hints.
constexpr const char* WebFontFamilies[] = {
    "Microsoft Sans Serif", "Helvetica",           "Roboto",       "Noto Sans",
    "Malgun Gothic",        "Apple SD Gothic Neo", "Noto Sans KR", "Noto Sans CJK KR",
    "NanumGothic",          "NanumBarunGothic",    "UnDotum",
};

// Works one character at a time, so an ampersand it has just written is not escaped again.
// Apostrophes pass through unchanged, so the result belongs in element text or in attributes with
// double quotes.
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

// Names stand in single quotes because the list goes inside a style attribute that double quotes
// delimit. Each name brings its own comma, and the generic family closes the list without one.
std::string FontFamilies(const FormSpec& form) {
    std::string list;
    auto add = [&](const char* family) { list += "'" + std::string(family) + "', "; };
    for (const char* family : form.fontFamilies)
        add(family);
    for (const char* family : WebFontFamilies)
        add(family);
    return list + "sans-serif";
}

// Ends without a semicolon, so whatever follows must begin with one: Place(8, 16) gives
// left:8px;top:16px.
std::string Place(int left, int top) {
    return "left:" + Px(left) + ";top:" + Px(top);
}

std::string Place(int left, int top, int width, int height) {
    return Place(left, top) + ";width:" + Px(width) + ";height:" + Px(height);
}

// Hangul, in which a screen reader must read the text as Korean: the
// syllables and the jamo.
bool HasHangul(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if ((byte & 0xF0) != 0xE0 || i + 2 >= utf8.size())
            continue;
        const unsigned code = (byte & 0x0Fu) << 12 |
                              (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6 |
                              (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
        if ((code >= 0xAC00 && code <= 0xD7A3) || (code >= 0x1100 && code <= 0x11FF) ||
            (code >= 0x3130 && code <= 0x318F))
            return true;
    }
    return false;
}

// A label without a caption of its own shows what the program writes into
// it, a result: an <output>, which the page's one live region speaks for
// (aria-live off), so that a screen reader hears the answer once.
std::string LabelElement(const LabelSpec& label, Rgb teal) {
    std::string style = Place(label.left, label.top) + ";font-size:" + Px(label.font.pixelHeight);
    if (label.font.bold)
        style += ";font-weight:bold";
    if (label.teal)
        style += ";color:" + Css(teal);
    const bool result = *label.caption == '\0';
    const std::string tag = result ? "output" : "div";
    return "<" + tag + " id=\"" + std::string(label.name) + "\" class=\"label" +
           (label.teal ? " teal" : "") + "\"" + (result ? " aria-live=\"off\"" : "") +
           (HasHangul(label.caption) ? " lang=\"ko\"" : "") + " style=\"" + style + "\">" +
           Escaped(label.caption) + "</" + tag + ">\n";
}

std::string ButtonElement(const ButtonSpec& button) {
    return "<button id=\"" + std::string(button.name) + "\" type=\"button\" style=\"" +
           Place(button.left, button.top, button.width, button.height) + "\"" +
           (button.enabled ? "" : " disabled") + ">" + Escaped(button.caption) + "</button>\n";
}

// The first box of the chain has the focus when the page opens, as the
// window's first control has (given by start.js once the form is painted).
std::string BoxElement(const FormLayout& layout, const GridSpec& grid, int box, bool first) {
    return "<input id=\"" + BoxName(grid, box) + "\" aria-label=\"" +
           Escaped(BoxAccessibleName(grid, box)) + "\" value=\"" + Escaped(grid.defaults[box - 1]) +
           "\" inputmode=\"decimal\" autocomplete=\"off\" spellcheck=\"false\" style=\"" +
           Place(BoxLeft(grid, layout.box, box), BoxTop(grid, layout.box, box), layout.box.width,
                 layout.box.height) +
           "\"" + (grid.enabled ? "" : " disabled") + (first ? " data-first-focus" : "") + ">\n";
}

// The marker is a picture, named by the program for the pattern it marks.
std::string ShapeElement(const ShapeSpec& shape) {
    return "<div id=\"" + std::string(shape.name) + "\" class=\"shape\" role=\"img\" style=\"" +
           Place(shape.left, shape.top, shape.width, shape.height) +
           ";background-color:" + Css(shape.fill) + "\"" + (shape.visible ? "" : " hidden") +
           "></div>\n";
}

// An element and the rows of the form it takes.
struct Piece {
    int top, bottom, left;
    std::string markup;
};

// Whether `later` is read after `piece`: it starts below it, or beside it
// on its right.
bool ReadAfter(const Piece& later, const Piece& piece) {
    const bool sameRows = later.top < piece.bottom && piece.top < later.bottom;
    return sameRows ? later.left > piece.left : later.top >= piece.bottom;
}

// The controls' elements in the page's order, which is the order a reader
// reads the form in: the buttons and boxes in the order Tab walks them (the
// browser's Tab then needs no tabindex, and skips the disabled ones), each
// label and the marker before the first of them that is read after it.
class ControlElements : public FormVisitor {
public:
    explicit ControlElements(const FormLayout& layout) : layout(layout) {}

    void Button(const ButtonSpec& button, int) override {
        tabStops.push_back(
            {button.top, button.top + button.height, button.left, ButtonElement(button)});
    }
    void Box(const GridSpec& grid, int box, int tabPlace) override {
        const int top = BoxTop(grid, layout.box, box);
        tabStops.push_back({top, top + layout.box.height, BoxLeft(grid, layout.box, box),
                            BoxElement(layout, grid, box, tabPlace == 1)});
    }
    // A line of a label is 1.2 times its font's height (the style sheet's).
    void Label(const LabelSpec& label) override {
        others.push_back({label.top, label.top + label.font.pixelHeight * 6 / 5, label.left,
                          LabelElement(label, layout.teal)});
    }
    void Shape(const ShapeSpec& shape) override {
        others.push_back({shape.top, shape.top + shape.height, shape.left, ShapeElement(shape)});
    }

    std::string Markup() {
        std::stable_sort(others.begin(), others.end(), [](const Piece& a, const Piece& b) {
            return a.top != b.top ? a.top < b.top : a.left < b.left;
        });
        std::string markup;
        auto other = others.begin();
        for (const Piece& stop : tabStops) {
            for (; other != others.end() && ReadAfter(stop, *other); ++other)
                markup += other->markup;
            markup += stop.markup;
        }
        for (; other != others.end(); ++other)
            markup += other->markup;
        return markup;
    }

private:
    const FormLayout& layout;
    std::vector<Piece> tabStops, others;
};

// Replaces the first occurrence only; a text without the placeholder stays as it is.
void Replace(std::string& text, std::string_view placeholder, const std::string& by) {
    const auto at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, placeholder.size(), by);
}

} // namespace

std::string FormMarkup(const FormLayout& layout) {
    const FormSpec& form = layout.form;
    std::string markup = "<div id=\"Window\" style=\"font-family:" + FontFamilies(form) +
                         "\">\n<h1 id=\"Caption\">" + Escaped(form.caption) +
                         "</h1>\n<div id=\"Form1\" style=\"width:" + Px(form.clientWidth) +
                         ";height:" + Px(form.clientHeight) +
                         ";font-size:" + Px(form.font.pixelHeight) + "\">\n";
    ControlElements controls(layout);
    WalkForm(layout, controls);
    return markup + controls.Markup() + "</div>\n</div>";
}

std::string PageShell(const std::string& shell, const FormLayout& layout) {
    std::string page = shell;
    Replace(page, "{{{ CAPTION }}}", Escaped(layout.form.caption));
    // Goes in as it is, since the helpers have already escaped the captions and values; escaping
    // here would show the tags as text.
    Replace(page, "{{{ FORM }}}", FormMarkup(layout));
    return page;
}
