/*
 * Pumps the thread's messages, giving form windows dialog keyboard handling first.
 */
#include "MessageLoop.h"

#include "FormWindow.h"

void DispatchThreadMessage(MSG& message) {
    const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root && IsFormWindow(root) && IsDialogMessageW(root, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int RunMessageLoop() {
    MSG message{};
    // GetMessageW returns -1 on failure, which ends the loop as WM_QUIT's 0 does.
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchThreadMessage(message);
    return static_cast<int>(message.wParam);
}
