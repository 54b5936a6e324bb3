#ifndef PLATFORM_WIN32_WIN32EDIT_H
#define PLATFORM_WIN32_WIN32EDIT_H

#include "Win32Control.h"

#include <optional>

// A box of a grid, painted in the grey of the value it accepted.
class Win32Edit : public Win32Control<TEdit> {
public:
    Win32Edit(HWND parent, const GridSpec& grid, const BoxSpec& entry, int box, int id,
              FormResources& resources);

    std::string Text() const override { return WindowText(handle); }
    // The edit tells the change (EN_CHANGE), which picks the font for the text.
    void SetText(const std::string& text) override { SetWindowTextUtf8(handle, text); }
    Rgb Colour() const override;
    void SetColour(Rgb colour) override;
    void FocusAndSelectAll() override;
    void ApplyFont() override;
    HBRUSH Colours(HDC dc) override;
    void Command(WORD code) override;
    void FormShown() override;

private:
    static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR self);
    void PaintDisabled();
    void Reframe() const;
    void ShowFromStart() const;
    int LineHeight() const;
    void PaintBands() const;

    static constexpr int FrameWidth = 1;

    std::optional<Rgb> colour; // the window colour until a value is accepted
    bool koreanInput;          // typed with the Korean layout where there is one
    bool framed = false;       // its frame and client area ours, once the form is shown
};

#endif
