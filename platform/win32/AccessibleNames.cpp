#include "AccessibleNames.h"

// The annotation service's class and property identifiers, defined here.
#include <initguid.h>

#include <oleacc.h>

AccessibleNames::ServiceSource AccessibleNames::standIn = nullptr;

AccessibleNames::~AccessibleNames() {
    if (services)
        services->Release();
    if (comStarted)
        CoUninitialize();
}

void AccessibleNames::Load() {
    if (standIn) {
        services = standIn();
        return;
    }
    // The window's thread is a single-threaded apartment, as user interface
    // threads are; S_FALSE where it already was one.
    comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services))))
        services = nullptr;
}

// A system without the annotation service (Wine's answers E_NOTIMPL) keeps
// the names the windows give themselves.
void AccessibleNames::Set(HWND window, const std::wstring& name) {
    if (services)
        services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                 PROPID_ACC_NAME, name.c_str());
}

void AccessibleNames::Give(HWND window, const std::wstring& name) {
    names[window] = name;
    if (provided)
        Set(window, name);
}

void AccessibleNames::Provide() {
    if (provided)
        return;
    provided = true;
    Load();
    for (const auto& [window, name] : names)
        Set(window, name);
}

// The annotations are kept by window handle, which Windows hands out again
// once a window is gone.
void AccessibleNames::ClearAll() {
    if (services)
        for (const auto& [window, name] : names)
            services->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                     &PROPID_ACC_NAME, 1);
    names.clear();
}
