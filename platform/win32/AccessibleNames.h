#ifndef PLATFORM_WIN32_ACCESSIBLENAMES_H
#define PLATFORM_WIN32_ACCESSIBLENAMES_H

#include "Windows.h"

#include <map>
#include <string>

struct IAccPropServices;

// What screen readers call a window, set on the window itself through
// Windows' accessibility annotations (IAccPropServices), in place of the
// name they would take from the window's text or the text before it. The
// names are kept until an assistive technology first asks a window of the
// form for its accessible object (WM_GETOBJECT): only then are COM and the
// annotation service started and the names given, so that a run without one
// loads neither.
class AccessibleNames {
public:
    AccessibleNames() = default;
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;

    // The name of `window` from now on: kept, and given to the system at
    // once where an assistive technology has asked already.
    void Give(HWND window, const std::wstring& name);
    // An assistive technology asks for a window's accessible object: the
    // names are given before it gets the object, which reads them.
    void Provide();
    // Takes the names back from every window named, while they still exist.
    void ClearAll();

    // Where the annotation service comes from: Windows' own, with COM
    // started for it, unless a test puts a stand-in here; the source returns
    // the service with a reference for the caller, or null.
    using ServiceSource = IAccPropServices* (*)();
    static ServiceSource standIn;

private:
    void Load();
    void Set(HWND window, const std::wstring& name);

    bool provided = false;
    bool comStarted = false;
    IAccPropServices* services = nullptr;
    std::map<HWND, std::wstring> names;
};

#endif
