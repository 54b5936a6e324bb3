/*
 * Finds or makes brushes by COLORREF; callers only borrow them, as the map hands the same handle
 * out again.
 */
#include "Brushes.h"

BrushCache::~BrushCache() {
    for (const auto& [colour, brush] : brushes)
        DeleteObject(brush);
}

HBRUSH BrushCache::Get(Rgb colour) {
    const COLORREF key = ToColorRef(colour);
    auto found = brushes.find(key);
    if (found == brushes.end())
        found = brushes.emplace(key, CreateSolidBrush(key)).first;
    return found->second;
}
