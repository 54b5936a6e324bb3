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

int BoxLeft(const GridSpec& grid, const BoxSpec& boxes, int box) {
    return grid.left + (box - 1) % 3 * boxes.spacing;
}

int BoxTop(const GridSpec& grid, const BoxSpec& boxes, int box) {
    return grid.top + (box - 1) / 3 * boxes.spacing;
}
