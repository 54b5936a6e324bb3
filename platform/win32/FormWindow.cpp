#include "FormWindow.h"

#include "Guard.h"
#include "Utf16.h"
#include "Win32Button.h"
#include "Win32Edit.h"
#include "Win32Label.h"
#include "Win32Shape.h"
#include "resources/ResourceIds.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

const wchar_t FormClassName[] = L"PcaTestForm";
constexpr DWORD FrameStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD FrameExtendedStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
// Above IDOK and IDCANCEL, which IsDialogMessage sends for Enter and Escape
// in a box; no control answers to those.
constexpr int FirstControlId = 100;
// Posted by the first Show: the window is on screen once it comes.
constexpr UINT FormShownMessage = WM_APP;

class Win32FormWindow : public TFormWindow, private FormVisitor {
public:
    explicit Win32FormWindow(const FormLayout& layout);
    ~Win32FormWindow() override;

    void Show() override;
    HWND Handle() const { return handle; }

private:
    static const wchar_t* FormClass();
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    void Button(const ButtonSpec& button, int tabPlace) override;
    void Box(const GridSpec& grid, int box, int tabPlace) override;
    void Label(const LabelSpec& label) override;
    void Shape(const ShapeSpec& marker) override;
    template <typename Control, typename... Arguments> void Create(Arguments&&... arguments);
    void SetIcons();
    void ChangeDpi(UINT dotsPerInch);
    SIZE FrameSize(UINT dotsPerInch) const;
    void SizeFrame();
    void FitFrame();
    void CentreOnWorkArea();
    void Activated(WPARAM state);
    void RestoreFocus();

    const FormLayout layout;
    const FormSpec& form = layout.form;
    HWND handle = nullptr;
    FormResources resources;
    std::vector<ChildWindow*> children; // in the order they were created
    HWND focus = nullptr;               // the control that had it when the window was left
    bool shown = false;
    // What the frame around the client area measured beyond what Windows
    // foretells for it when the window was made: nothing on Windows.
    SIZE frameSurplus{};
    // Loaded in the sizes of the window's DPI, and freed with it.
    HICON icons[2] = {};
};

Win32FormWindow::Win32FormWindow(const FormLayout& layout) : layout(layout) {
    resources.formFont = form.font;
    CreateWindowExW(FrameExtendedStyle, FormClass(), ToUtf16(form.caption).c_str(), FrameStyle,
                    CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr),
                    this);
    if (!handle)
        throw std::runtime_error("Windows could not create the window");
    resources.dpi = {GetDpiForWindow(handle)};
    resources.fonts = std::make_unique<FontCache>(layout, resources.dpi);
    SetIcons();
    WalkForm(layout, *this);
    SizeFrame();
    CentreOnWorkArea();
    // As a dialog box starts: focus rectangles and access keys shown or not
    // as the last input, mouse or keyboard, asks for.
    SendMessageW(handle, WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, 0), 0);
}

Win32FormWindow::~Win32FormWindow() {
    if (handle)
        DestroyWindow(handle);
    for (HICON icon : icons)
        if (icon)
            DestroyIcon(icon);
}

const wchar_t* Win32FormWindow::FormClass() {
    static const bool registered = [] {
        WNDCLASSEXW form{};
        form.cbSize = sizeof form;
        form.lpfnWndProc = Procedure;
        form.hInstance = GetModuleHandleW(nullptr);
        form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        form.lpszClassName = FormClassName;
        return RegisterClassExW(&form) != 0;
    }();
    return registered ? FormClassName : nullptr;
}

// Every control a child window, created in the walk's order: the order of the
// child windows is the one Tab follows. Labels and the marker take no focus.
void Win32FormWindow::Button(const ButtonSpec& button, int tabPlace) {
    Create<Win32Button>(handle, button, FirstControlId + tabPlace - 1, resources);
}

void Win32FormWindow::Box(const GridSpec& grid, int box, int tabPlace) {
    Create<Win32Edit>(handle, grid, layout.box, box, FirstControlId + tabPlace - 1, resources);
}

void Win32FormWindow::Label(const LabelSpec& label) {
    Create<Win32Label>(handle, label, label.teal ? std::optional(layout.teal) : std::nullopt,
                       resources);
}

void Win32FormWindow::Shape(const ShapeSpec& marker) {
    Create<Win32Shape>(handle, marker, resources);
}

template <typename Control, typename... Arguments>
void Win32FormWindow::Create(Arguments&&... arguments) {
    auto control = std::make_unique<Control>(std::forward<Arguments>(arguments)...);
    control->ApplyFont();
    children.push_back(control.get());
    Add(std::move(control));
}

void Win32FormWindow::Show() {
    ShowWindow(handle, SW_SHOW);
    if (!std::exchange(shown, true))
        PostMessageW(handle, FormShownMessage, 0, 0);
}

// The caption of a window with a dialog frame shows an icon only when it is
// given one: the small one there, the large one in Alt+Tab and the taskbar,
// each made from the image of its size at the window's DPI. Not LR_SHARED:
// Windows then hands out the first size it loaded for any size asked.
void Win32FormWindow::SetIcons() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    for (auto [which, size] : {std::pair{ICON_SMALL, SM_CXSMICON}, {ICON_BIG, SM_CXICON}}) {
        const int pixels = GetSystemMetricsForDpi(size, resources.dpi.dotsPerInch);
        const auto icon = static_cast<HICON>(
            LoadImageW(instance, MAKEINTRESOURCEW(ToolIconId), IMAGE_ICON, pixels, pixels, 0));
        SendMessageW(handle, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
        if (const HICON previous = std::exchange(icons[which], icon))
            DestroyIcon(previous);
    }
}

// Everything again at the new DPI; the fonts of the old one go once no
// control uses them.
void Win32FormWindow::ChangeDpi(UINT dotsPerInch) {
    resources.dpi = {dotsPerInch};
    const auto previous =
        std::exchange(resources.fonts, std::make_unique<FontCache>(layout, resources.dpi));
    for (ChildWindow* child : children)
        child->Place();
    SetIcons();
}

// The window's size for the form's client area at `dotsPerInch`: the frame
// that AdjustWindowRectExForDpi foretells for that DPI, which is Windows' own
// (a DPI change is answered before it happens, so it cannot be measured
// then), and what was measured beyond it when the window was made.
SIZE Win32FormWindow::FrameSize(UINT dotsPerInch) const {
    const Dpi dpi{dotsPerInch};
    RECT frame{0, 0, dpi.Pixels(form.clientWidth), dpi.Pixels(form.clientHeight)};
    AdjustWindowRectExForDpi(&frame, FrameStyle, FALSE, FrameExtendedStyle, dotsPerInch);
    return {frame.right - frame.left + frameSurplus.cx, frame.bottom - frame.top + frameSurplus.cy};
}

// Windows draws the frame it foretells. A system where a window manager
// draws its own (Wine's X11 driver) may not, which shows as a client area of
// another size than foretold: the difference is measured once here.
void Win32FormWindow::SizeFrame() {
    const SIZE foretold = FrameSize(resources.dpi.dotsPerInch);
    SetWindowPos(handle, nullptr, 0, 0, foretold.cx, foretold.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    FitFrame();
    RECT frame{};
    GetWindowRect(handle, &frame);
    frameSurplus = {frame.right - frame.left - foretold.cx, frame.bottom - frame.top - foretold.cy};
}

// Makes the client area the form's size at the window's DPI, as measured:
// also where the frame did not come out as foretold, as under Wine after a
// DPI change, whose frames keep the DPI the program started with.
void Win32FormWindow::FitFrame() {
    RECT client{};
    GetClientRect(handle, &client);
    const int missingWidth = resources.dpi.Pixels(form.clientWidth) - client.right;
    const int missingHeight = resources.dpi.Pixels(form.clientHeight) - client.bottom;
    if (missingWidth == 0 && missingHeight == 0)
        return;
    RECT frame{};
    GetWindowRect(handle, &frame);
    SetWindowPos(handle, nullptr, 0, 0, frame.right - frame.left + missingWidth,
                 frame.bottom - frame.top + missingHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormWindow::CentreOnWorkArea() {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(handle, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    RECT frame{};
    GetWindowRect(handle, &frame);
    const int left = work.left + (work.right - work.left - (frame.right - frame.left)) / 2;
    const int top = work.top + (work.bottom - work.top - (frame.bottom - frame.top)) / 2;
    SetWindowPos(handle, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Like a dialog box, the window gives the focus back to the control that had
// it when the user left, to the first control the first time; that one is
// reached as Tab reaches it, a box with its text selected so that typing
// replaces it.
void Win32FormWindow::Activated(WPARAM state) {
    if (LOWORD(state) == WA_INACTIVE) {
        const HWND focused = GetFocus();
        if (focused && IsChild(handle, focused))
            focus = focused;
        return;
    }
    if (HIWORD(state)) // minimised
        return;
    RestoreFocus();
}

// The first time to the first control, its text selected where it is a box,
// as a dialog box starts.
void Win32FormWindow::RestoreFocus() {
    const bool first = !focus || !IsWindow(focus) || !IsWindowEnabled(focus);
    if (first)
        focus = GetNextDlgTabItem(handle, nullptr, FALSE);
    if (!focus)
        return;
    SetFocus(focus);
    if (first && (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
        SendMessageW(focus, EM_SETSEL, 0, -1);
}

LRESULT CALLBACK Win32FormWindow::Procedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Win32FormWindow*>(
            reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->handle = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Win32FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    return Guarded([&] { return self->Handle(message, wParam, lParam); });
}

LRESULT Win32FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = handle;
    switch (message) {
    case WM_COMMAND: {
        const auto child = reinterpret_cast<HWND>(lParam);
        if (child && IsChild(window, child))
            if (ChildWindow* control = ChildWindow::Of(child))
                control->Command(HIWORD(wParam));
        return 0;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        if (ChildWindow* control = ChildWindow::Of(reinterpret_cast<HWND>(lParam)))
            if (const HBRUSH background = control->Colours(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(background);
        break;
    case DM_GETDEFID: {
        // Enter presses the default push button: as in a dialog box, the
        // focused one, and none while the focus is in a box. The dialog
        // manager asks for it, and resets the default look to it on Tab.
        const HWND focused = GetFocus();
        const auto code =
            focused && IsChild(window, focused) ? SendMessageW(focused, WM_GETDLGCODE, 0, 0) : 0;
        if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
            return MAKELRESULT(GetDlgCtrlID(focused), DC_HASDEFID);
        return 0;
    }
    case WM_ACTIVATE:
        Activated(wParam);
        return 0;
    case WM_SETFOCUS: {
        // The form itself takes no input: as a dialog box does, it hands the
        // focus on to the control that had it, the one that just lost it to
        // the form, or when restored from the taskbar the one that had it
        // when the window was left.
        const auto lost = reinterpret_cast<HWND>(wParam);
        if (lost && IsChild(window, lost))
            focus = lost;
        RestoreFocus();
        return 0;
    }
    case WM_GETOBJECT:
        // An assistive technology asks: the controls' names first.
        resources.names.Provide();
        break;
    case FormShownMessage:
        for (ChildWindow* child : children)
            child->FormShown();
        return 0;
    case WM_CLOSE:
        Closing();
        DestroyWindow(window);
        PostQuitMessage(0);
        return 0;
    case WM_GETDPISCALEDSIZE: {
        // The form's exact size at the new DPI, which scaling the present
        // one would miss by the rounding of each length and the frame's
        // parts, which do not scale alike.
        *reinterpret_cast<SIZE*>(lParam) = FrameSize(static_cast<UINT>(wParam));
        return TRUE;
    }
    case WM_DPICHANGED: {
        ChangeDpi(LOWORD(wParam));
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window, nullptr, suggested.left, suggested.top,
                     suggested.right - suggested.left, suggested.bottom - suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        FitFrame();
        return 0;
    }
    case WM_DESTROY:
        // Before the controls go, whose names these are.
        resources.names.ClearAll();
        break;
    case WM_NCDESTROY:
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        handle = nullptr;
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

BOOL CALLBACK NoteFormWindow(HWND window, LPARAM found) {
    if (!IsFormWindow(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

} // namespace

std::unique_ptr<TFormWindow> CreateWin32FormWindow(const FormLayout& layout) {
    return std::make_unique<Win32FormWindow>(layout);
}

bool IsFormWindow(HWND window) {
    wchar_t name[std::size(FormClassName) + 1] = {};
    return GetClassNameW(window, name, static_cast<int>(std::size(name))) != 0 &&
           std::wcscmp(name, FormClassName) == 0;
}

HWND FormWindowOfThread() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), NoteFormWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND HandleOf(const TFormWindow& window) {
    return static_cast<const Win32FormWindow&>(window).Handle();
}
