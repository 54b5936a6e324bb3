#include "AccessibleNames.h"

// The annotation service's class and property identifiers, defined here.
#include <initguid.h>

#include <oleacc.h>

#include <utility>

namespace {

// Taken from ole32.dll when needed, not imported: loading it at start-up
// would cost every start the time of COM's DLLs.
using CoInitializeExFunction = HRESULT(WINAPI*)(LPVOID, DWORD);
using CoCreateInstanceFunction = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
using CoUninitializeFunction = void(WINAPI*)();

template <typename Function> Function Entry(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace

AccessibleNames::~AccessibleNames() {
    if (services)
        services->Release();
    if (comStarted)
        if (auto uninitialize = Entry<CoUninitializeFunction>(com, "CoUninitialize"))
            uninitialize();
    if (com)
        FreeLibrary(com);
}

bool AccessibleNames::Load() {
    if (std::exchange(loaded, true))
        return services != nullptr;
    com = LoadLibraryW(L"ole32.dll");
    if (!com)
        return false;
    const auto initialize = Entry<CoInitializeExFunction>(com, "CoInitializeEx");
    const auto create = Entry<CoCreateInstanceFunction>(com, "CoCreateInstance");
    if (!initialize || !create)
        return false;
    // The window's thread is a single-threaded apartment, as user interface
    // threads are; S_FALSE where it already was one.
    comStarted = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    return SUCCEEDED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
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
