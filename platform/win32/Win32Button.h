#ifndef PLATFORM_WIN32_WIN32BUTTON_H
#define PLATFORM_WIN32_WIN32BUTTON_H

#include "Win32Control.h"

// A push button, drawn as the default one while it has the focus.
class Win32Button : public Win32Control<TButton> {
public:
    Win32Button(HWND parent, const ButtonSpec& entry, int id, FormResources& resources);

    std::string Text() const override { return WindowText(handle); }
    void SetText(const std::string& text) override { SetWindowTextUtf8(handle, text); }
    void ApplyFont() override;
    void Command(WORD code) override;
};

#endif
