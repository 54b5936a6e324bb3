#include "AccessibleNames.h"

// The annotation service's class and property identifiers, defined here.
#include <initguid.h>

#include <oleacc.h>

#include <utility>

AccessibleNames::~AccessibleNames() {
    if (services)
        services->Release();
    if (comStarted)
        CoUninitialize();
}

bool AccessibleNames::Load() {
    if (std::exchange(loaded, true))
        return services != nullptr;
    // The window's thread is a single-threaded apartment, as user interface
    // threads are; S_FALSE where it already was one.
    comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    return SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IAccPropServices, reinterpret_cast<void**>(&services)));
}

bool AccessibleNames::Set(HWND window, const std::wstring& name) {
    if (!Load())
        return false;
    if (FAILED(services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                        PROPID_ACC_NAME, name.c_str())))
        return false;
    named.push_back(window);
    return true;
}

// The annotations are kept by window handle, which Windows hands out again
// once a window is gone.
void AccessibleNames::ClearAll() {
    for (HWND window : named)
        services->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                 &PROPID_ACC_NAME, 1);
    named.clear();
}
