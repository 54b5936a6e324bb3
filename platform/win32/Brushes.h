#ifndef PLATFORM_WIN32_BRUSHES_H
#define PLATFORM_WIN32_BRUSHES_H

#include "FormLayout.h"
#include "Windows.h"

#include <map>

inline COLORREF ToColorRef(Rgb colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

// One solid brush per colour, made when first asked for and kept until the
// cache goes: a window's painted boxes come back to the same few greys.
class BrushCache {
public:
    BrushCache() = default;
    ~BrushCache();
    BrushCache(const BrushCache&) = delete;
    BrushCache& operator=(const BrushCache&) = delete;

    HBRUSH Get(Rgb colour);

private:
    std::map<COLORREF, HBRUSH> brushes;
};

#endif
