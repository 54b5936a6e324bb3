#ifndef PLATFORM_WIN32_ACCESSIBLENAMES_H
#define PLATFORM_WIN32_ACCESSIBLENAMES_H

#include "Windows.h"

#include <string>
#include <vector>

struct IAccPropServices;

// What screen readers call a window, set on the window itself through
// Windows' accessibility annotations (IAccPropServices), in place of the
// name they would take from the text before it. COM and the annotation
// service are started when the first name is set, which keeps them out of
// start-up.
class AccessibleNames {
public:
    AccessibleNames() = default;
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;

    // Whether the system took the name: a system without the annotation
    // service refuses it.
    bool Set(HWND window, const std::wstring& name);
    // Takes the names back from every window named, while they still exist.
    void ClearAll();

private:
    bool Load();

    bool loaded = false;
    bool comStarted = false;
    IAccPropServices* services = nullptr;
    std::vector<HWND> named;
};

#endif
