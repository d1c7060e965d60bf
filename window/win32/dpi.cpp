/*
 * Newer user32 functions are looked up by name. Where one is missing or fails, dpiOf and
 * windowRectFor fall back on older calls; the awareness is left as it was when its function is
 * missing.
 */
#include "dpi.hpp"

#include <cstring>

namespace kestrova::window::win32 {
namespace {

// Looked up at run time, so that the program still starts on Windows 7.
template <typename F>
F user32(const char* name) {
    FARPROC proc = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    F function = nullptr;
    static_assert(sizeof(function) == sizeof(proc));
    std::memcpy(&function, &proc, sizeof(function));
    return function;
}

}  // namespace

void declarePerMonitorDpiAwareness() {
    using SetContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    if (const auto set = user32<SetContext>("SetProcessDpiAwarenessContext")) {
        // Fails harmlessly where the manifest has already said it.
        if (!set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
    }
}

UINT dpiOf(HWND window) {
    using GetDpi = UINT(WINAPI*)(HWND);
    // Looked up once; a null result is kept as well.
    static const auto getDpi = user32<GetDpi>("GetDpiForWindow");
    if (getDpi && window) {
        // Zero means the window handle was not valid, and the screen's value is used instead.
        if (const UINT dpi = getDpi(window)) return dpi;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

RECT windowRectFor(SIZE client, DWORD style, DWORD exStyle, bool menu, UINT dpi) {
    // The client area starts at 0,0, so a frame moves left and top below zero; the window's size
    // is right - left by bottom - top.
    RECT rect{0, 0, client.cx, client.cy};
    using Adjust = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjust = user32<Adjust>("AdjustWindowRectExForDpi");
    if (!adjust || !adjust(&rect, style, menu, exStyle, dpi)) AdjustWindowRectEx(&rect, style, menu, exStyle);
    return rect;
}

}  // namespace kestrova::window::win32
