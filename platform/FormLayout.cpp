/*
 * Derives each box's names and position from its grid's description, and flattens the tab order
 * into single controls.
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

// Boxes count from 1, so box - 1 splits into column (remainder by 3) and row (quotient): box 6
// gives 5, hence column 2, row 1, both from 0.
int BoxLeft(const GridSpec& grid, const BoxSpec& boxes, int box) {
    return grid.left + (box - 1) % 3 * boxes.spacing;
}

int BoxTop(const GridSpec& grid, const BoxSpec& boxes, int box) {
    return grid.top + (box - 1) / 3 * boxes.spacing;
}

std::vector<TabStop> TabChain(const FormLayout& layout) {
    std::vector<TabStop> chain;
    // A name matching neither a button nor a grid adds nothing. The stops point into the arrays
    // behind the layout's spans, which must outlive the chain.
    for (const std::string_view name : layout.tabOrder) {
        for (const ButtonSpec& button : layout.buttons)
            if (name == button.name)
                chain.push_back({button.name, &button, nullptr, 0});
        for (const GridSpec& grid : layout.grids)
            if (name == grid.name)
                for (int box = 1; box <= 9; ++box)
                    chain.push_back({BoxName(grid, box), nullptr, &grid, box});
    }
    return chain;
}
