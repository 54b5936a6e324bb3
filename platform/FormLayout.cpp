/*
 * Derives each grid box's name and position from its number, and walks a form description so that
 * a visitor can create the controls in tab order.
 */
#include "FormLayout.h"

std::string BoxName(std::string_view grid, int box) {
    return std::string(grid) + "_" + std::to_string(box);
}

std::string BoxName(const GridSpec& grid, int box) {
    return BoxName(grid.name, box);
}

std::string BoxAccessibleName(const GridSpec& grid, int box) {
    return std::string(grid.accessible) + ", box " + std::to_string(box);
}

// Box 6 has zero-based index 5, so column 5 % 3 = 2 and, in BoxTop, row 5 / 3 = 1.
int BoxLeft(const GridSpec& grid, const BoxSpec& boxes, int box) {
    return grid.left + (box - 1) % 3 * boxes.spacing;
}

int BoxTop(const GridSpec& grid, const BoxSpec& boxes, int box) {
    return grid.top + (box - 1) / 3 * boxes.spacing;
}

void WalkForm(const FormLayout& layout, FormVisitor& visitor) {
    int tabPlace = 0;
    // As a string_view the name is compared by its characters, not by pointer; one that matches
    // nothing uses up no tab place.
    for (const std::string_view name : layout.tabOrder) {
        for (const ButtonSpec& button : layout.buttons)
            if (name == button.name)
                visitor.Button(button, ++tabPlace);
        for (const GridSpec& grid : layout.grids)
            if (name == grid.name)
                for (int box = 1; box <= 9; ++box)
                    visitor.Box(grid, box, ++tabPlace);
    }
    for (const LabelSpec& label : layout.labels)
        visitor.Label(label);
    visitor.Shape(layout.marker);
}
