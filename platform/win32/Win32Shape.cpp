/*
 * Draws a filled rectangle with a black outline as a child window of a window class of its own.
 * The constructor asks ShapeClass for the class name, which registers the class on first use.
 * Paint messages reach the static Procedure, which finds the object behind the window and lets it
 * paint itself.
 */
#include "Win32Shape.h"

#include "Guard.h"

const wchar_t* Win32Shape::ShapeClass() {
    // A static local is initialised once, so the class is registered before the first shape is
    // created and not again for later ones.
    static const wchar_t* const name = [] {
        WNDCLASSEXW shape{};
        shape.cbSize = sizeof shape;
        shape.lpfnWndProc = Procedure;
        shape.hInstance = GetModuleHandleW(nullptr);
        shape.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        shape.lpszClassName = L"PcaTestShape";
        RegisterClassExW(&shape);
        return shape.lpszClassName;
    }();
    return name;
}

Win32Shape::Win32Shape(HWND parent, const ShapeSpec& entry, FormResources& resources)
    : Win32Control(parent, {ShapeClass(), L"", entry.visible ? WS_VISIBLE : 0u, 0, NoControlId},
                   {entry.left, entry.top, entry.width, entry.height}, resources, entry.name),
      fill(entry.fill) {}

LRESULT CALLBACK Win32Shape::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guarded([&]() -> LRESULT {
        if (message == WM_PAINT) {
            // With no object found for the window, the message goes on to DefWindowProcW, which
            // validates the area; otherwise WM_PAINT would keep coming.
            if (auto* shape = static_cast<Win32Shape*>(ChildWindow::Of(window))) {
                shape->Paint();
                return 0;
            }
        }
        return DefWindowProcW(window, message, wParam, lParam);
    });
}

void Win32Shape::Paint() {
    // Black underneath with the fill inset by the outline's width, which
    // grows with the DPI as every other length does.
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(handle, &paint);
    RECT area{};
    GetClientRect(handle, &area);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const int outline = resources.dpi.Pixels(1);
    // Negative amounts shrink the rectangle on all four sides: with an outline of 2, an area of 20
    // by 10 leaves 16 by 6 for the fill.
    InflateRect(&area, -outline, -outline);
    FillRect(dc, &area, resources.brushes.Get(fill));
    EndPaint(handle, &paint);
}
