// Prints what a shortcut (.lnk) holds, as Windows' shell reads it: its target,
// its arguments, its working folder and its icon ("path,index"), a line each in
// UTF-8. ShortcutFields SHORTCUT
#include "win32/Utf16.h"
#include "win32/Windows.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

namespace {

void PrintLine(const wchar_t* text) {
    std::printf("%s\n", ToUtf8(text).c_str());
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ShortcutFields SHORTCUT\n");
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&link))) ||
        FAILED(link->QueryInterface(IID_PPV_ARGS(&file))) ||
        FAILED(file->Load(argv[1], STGM_READ))) {
        std::fprintf(stderr, "cannot read the shortcut %s\n", ToUtf8(argv[1]).c_str());
        return 1;
    }
    wchar_t text[MAX_PATH * 4];
    int icon = 0;
    link->GetPath(text, MAX_PATH * 4, nullptr, SLGP_RAWPATH);
    PrintLine(text);
    link->GetArguments(text, MAX_PATH * 4);
    PrintLine(text);
    link->GetWorkingDirectory(text, MAX_PATH * 4);
    PrintLine(text);
    link->GetIconLocation(text, MAX_PATH * 4, &icon);
    PrintLine((std::wstring(text) + L"," + std::to_wstring(icon)).c_str());
    file->Release();
    link->Release();
    CoUninitialize();
    return 0;
}
