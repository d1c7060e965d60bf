// Screen resolution: the window is laid out in twips and converted with the
// DPI of the monitor it is on. The per-monitor calls came with Windows 10;
// older systems get the system DPI.
#pragma once

#include <windows.h>

namespace kestrova::window::win32 {

inline constexpr UINT kDesignDpi = 96;
inline constexpr int kTwipsPerInch = 1440;

inline int pixels(int twips, UINT dpi) {
    return MulDiv(twips, static_cast<int>(dpi), kTwipsPerInch);
}

// For a process without the manifest's setting (the tests): the same
// per-monitor awareness the program declares.
void declarePerMonitorDpiAwareness();

UINT dpiOf(HWND window);

// The window rectangle around a client area of the given size.
RECT windowRectFor(SIZE client, DWORD style, DWORD exStyle, bool menu, UINT dpi);

}  // namespace kestrova::window::win32
