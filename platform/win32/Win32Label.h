#ifndef PLATFORM_WIN32_WIN32LABEL_H
#define PLATFORM_WIN32_WIN32LABEL_H

#include "Win32Control.h"

#include <optional>

// A label as wide and high as its text.
class Win32Label : public Win32Control<TLabel> {
public:
    Win32Label(HWND parent, const LabelSpec& entry, std::optional<Rgb> ink,
               FormResources& resources);

    std::string Text() const override { return WindowText(handle); }
    void SetText(const std::string& text) override;
    void ApplyFont() override;
    HBRUSH Colours(HDC dc) override;

private:
    FontSpec font;
    std::optional<Rgb> ink; // the text's colour where it is not the system's
};

#endif
