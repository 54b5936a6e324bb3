#ifndef TESTS_WIN32_PIXELS_H
#define TESTS_WIN32_PIXELS_H

#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

// What a window shows, read back from its own surface (client area, or the
// whole window with its frame), row by row.
class WindowPixels {
public:
    WindowPixels(HWND window, bool frame = false) {
        RECT area{};
        if (frame) {
            GetWindowRect(window, &area);
            OffsetRect(&area, -area.left, -area.top);
        } else {
            GetClientRect(window, &area);
        }
        width = area.right;
        height = area.bottom;
        const HDC dc = frame ? GetWindowDC(window) : GetDC(window);
        pixels.resize(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[static_cast<std::size_t>(y) * width + x] = GetPixel(dc, x, y);
        ReleaseDC(window, dc);
    }

    COLORREF At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // The largest difference in grey from `background` inside `area`: close
    // to the text's own colour where a stroke covers a whole pixel.
    int StrongestInk(const RECT& area, int background) const {
        int strongest = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                strongest = std::max(strongest, std::abs(GetGValue(At(x, y)) - background));
        return strongest;
    }

    int width = 0, height = 0;

private:
    std::vector<COLORREF> pixels;
};

// An icon drawn at `size` over white, sampled where the tool's drawing has
// the light top-left cell, the black top-right one and the pink marker.
struct IconSamples {
    COLORREF light, black, marker;
};

inline IconSamples SampleIcon(HICON icon, int size) {
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    const RECT all{0, 0, size, size};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    auto at = [&](int x, int y) { return GetPixel(dc, x * size / 64, y * size / 64); };
    const IconSamples samples{at(15, 15), at(49, 15), at(32, 60)};
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return samples;
}

inline void ExpectToolsDrawing(const IconSamples& samples) {
    EXPECT_EQ(samples.light, RGB(0xe1, 0xe1, 0xe1));
    EXPECT_EQ(samples.black, RGB(0, 0, 0));
    EXPECT_EQ(samples.marker, RGB(0xff, 0x00, 0x80));
}

#endif
