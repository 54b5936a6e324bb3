#ifndef PLATFORM_FORMLAYOUT_H
#define PLATFORM_FORMLAYOUT_H

// What a form description says, from which each platform creates the window
// and its controls: positions and sizes in pixels at 96 dots per inch,
// relative to the client area, captions, default texts, fonts, colours and
// initial states.

#include <array>
#include <span>
#include <string>
#include <string_view>

struct Rgb {
    int red, green, blue;
    bool operator==(const Rgb&) const = default;
};

struct FontSpec {
    int pixelHeight;
    bool bold;
};

struct FormSpec {
    const char* caption;
    int clientWidth, clientHeight;
    std::array<const char*, 4> fontFamilies; // the first that is installed
    FontSpec font;
};

struct LabelSpec {
    const char* name;
    int left, top;
    const char* caption;
    FontSpec font;
    bool teal;
};

struct ButtonSpec {
    const char* name;
    int left, top, width, height;
    const char* caption;
    bool enabled;
};

// Nine edit boxes, 3 x 3, box 1 to 9 row by row.
struct GridSpec {
    const char* name;       // the boxes are name + "_" + box number
    const char* accessible; // what a screen reader calls the grid
    int left, top;          // box 1
    bool enabled;
    std::array<const char*, 9> defaults; // box order 1 to 9
};

struct BoxSpec {
    int width, height, spacing; // spacing: from one box's left (top) to the next
    // The input-method editor the boxes are typed with: where a platform has
    // it, a box with the focus switches to it.
    const char* inputMethod;
};

struct ShapeSpec {
    const char* name;
    int left, top, width, height;
    Rgb fill;
    bool visible;
};

struct FormLayout {
    FormSpec form;
    Rgb teal; // the colour of labels marked teal
    std::span<const LabelSpec> labels;
    std::span<const ButtonSpec> buttons;
    BoxSpec box;
    std::span<const GridSpec> grids;
    ShapeSpec marker;
    // Tab chain by control name; a grid's name stands for its nine boxes.
    std::span<const char* const> tabOrder;
};

// Box b (1 to 9) of a grid: its control name, what a screen reader calls it
// ("x2, box 5"), and its place.
std::string BoxName(std::string_view grid, int box);
std::string BoxName(const GridSpec& grid, int box);
std::string BoxAccessibleName(const GridSpec& grid, int box);
int BoxLeft(const GridSpec& grid, const BoxSpec& boxes, int box);
int BoxTop(const GridSpec& grid, const BoxSpec& boxes, int box);

// What a front end does with each control of a form description: the walk
// below calls it once for every control.
class FormVisitor {
public:
    // The controls Tab walks, in its order; `tabPlace` counts them from 1.
    virtual void Button(const ButtonSpec& button, int tabPlace) = 0;
    virtual void Box(const GridSpec& grid, int box, int tabPlace) = 0;
    // Then those that take no focus.
    virtual void Label(const LabelSpec& label) = 0;
    virtual void Shape(const ShapeSpec& shape) = 0;

protected:
    ~FormVisitor() = default;
};

// Visits the buttons and boxes in the description's tab order, a grid's name
// standing for its nine boxes in box order, then the labels in their order,
// then the marker: the order in which a window whose child order is its tab
// order (Windows') creates them. The tab order names every button and grid.
void WalkForm(const FormLayout& layout, FormVisitor& visitor);

#endif
