#include "Win32Controls.h"

#include "Guard.h"

namespace {

const wchar_t* ShapeClass(WNDPROC procedure) {
    static const wchar_t* const name = [procedure] {
        WNDCLASSEXW shape{};
        shape.cbSize = sizeof shape;
        shape.lpfnWndProc = procedure;
        shape.hInstance = GetModuleHandleW(nullptr);
        shape.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        shape.lpszClassName = L"PcaTestShape";
        RegisterClassExW(&shape);
        return shape.lpszClassName;
    }();
    return name;
}

} // namespace

Win32Shape::Win32Shape(HWND parent, const ShapeSpec& spec, FormResources& resources)
    : Win32Control(
          CreateChild(parent, ShapeClass(Procedure), L"", spec.visible ? WS_VISIBLE : 0, 0, -1),
          {spec.left, spec.top, spec.width, spec.height}, resources, spec.name),
      fill(spec.fill) {}

LRESULT CALLBACK Win32Shape::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guarded([&]() -> LRESULT {
        if (message == WM_PAINT) {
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
    InflateRect(&area, -outline, -outline);
    FillRect(dc, &area, resources.brushes.Get(fill));
    EndPaint(handle, &paint);
}
