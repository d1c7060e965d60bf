// The yardstick for the window's start-up time: a bare Win32 dialog with a
// menu bar and nothing in it, shown the moment it is made.
#include <windows.h>

#include <array>
#include <cstdint>

namespace {

constexpr UINT kAbout = 1;

// An in-memory dialog template: the header, then no menu, the standard
// class, the title and the font, each WORD-aligned UTF-16.
struct Template {
    DLGTEMPLATE header;
    WORD menu;
    WORD windowClass;
    std::array<wchar_t, 12> title;
    WORD pointSize;
    std::array<wchar_t, 14> font;
};

const Template kTemplate = {
    {DS_SETFONT | DS_CENTER | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME | WS_VISIBLE, 0, 0, 0, 0, 257,
     84},
    0,
    0,
    {L"Bare dialog"},
    9,
    {L"MS Shell Dlg"},
};

INT_PTR CALLBACK dialogProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: {
            HMENU help = CreatePopupMenu();
            AppendMenuW(help, MF_STRING, kAbout, L"バージョン情報");
            HMENU bar = CreateMenu();
            AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"ヘルプ");
            SetMenu(dialog, bar);
            return TRUE;
        }
        case WM_CLOSE: DestroyWindow(dialog); return TRUE;
        case WM_DESTROY: PostQuitMessage(0); return TRUE;
        default: return FALSE;
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    HWND dialog = CreateDialogIndirectParamW(instance, &kTemplate.header, nullptr, dialogProc, 0);
    if (dialog == nullptr) return 1;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(dialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}
