/*
 * Subclasses an edit control so that lone UTF-16 surrogates don't stay in its text. A typed pair
 * arrives as two WM_CHAR messages; the first half waits in a wchar_t kept for that box, and both
 * go in together or not at all. Other changes, such as a paste, reach the control first and a pass
 * over the whole text then removes stray halves.
 */
#include "whole_characters.hpp"

// after windows.h, which the header brings
#include <commctrl.h>

#include <string>
#include <utility>

namespace kestrova::window::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 0x4B57;  // one subclass of this kind a box

bool isHigh(wchar_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLow(wchar_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Removes every half pair, keeping the caret where it was in the text.
void dropHalves(HWND edit) {
    const int length = GetWindowTextLengthW(edit);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(edit, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    std::wstring kept;
    DWORD caret = end;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool pair = i + 1 < text.size() && isHigh(text[i]) && isLow(text[i + 1]);
        if (pair) {
            kept += text.substr(i, 2);
            ++i;
        } else if (isHigh(text[i]) || isLow(text[i])) {
            // Only a half before the caret moves it: with "a", a half, "b" and the caret at 3, the
            // half at 1 brings it to 2.
            if (i < end) --caret;
        } else {
            kept += text[i];
        }
    }
    // This also ends the recursion: SetWindowTextW sends WM_SETTEXT back through the subclass,
    // whose own pass finds nothing left to drop.
    if (kept.size() == text.size()) return;
    SetWindowTextW(edit, kept.c_str());
    SendMessageW(edit, EM_SETSEL, caret, caret);
}

LRESULT CALLBACK wholeCharacterProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR pending) {
    auto* high = reinterpret_cast<wchar_t*>(pending);
    if (message == WM_CHAR) {
        const auto c = static_cast<wchar_t>(wParam);
        if (isHigh(c)) {
            *high = c;  // wait for its other half
            return 0;
        }
        if (isLow(c)) {
            const wchar_t first = std::exchange(*high, L'\0');
            if (!first) return 0;
            const auto limit = static_cast<int>(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0));
            DWORD start = 0;
            DWORD end = 0;
            SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            // The pair replaces the selection: with limit 5 and length 4, no selection gives 6 and
            // a beep, one selected unit gives 5 and fits.
            const int after = GetWindowTextLengthW(edit) - static_cast<int>(end - start) + 2;
            if (after > limit) {
                MessageBeep(MB_OK);
                return 0;
            }
            const wchar_t pair[] = {first, c, L'\0'};
            SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pair));
            return 0;
        }
        *high = L'\0';
    }
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(edit, wholeCharacterProc, kSubclassId);
        delete high;
        return DefSubclassProc(edit, message, wParam, lParam);
    }
    const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
    switch (message) {
        case WM_CHAR:
        case WM_PASTE:
        case WM_SETTEXT:
        case EM_REPLACESEL:
        case WM_IME_CHAR: dropHalves(edit); break;
        default: break;
    }
    return result;
}

}  // namespace

void keepWholeCharacters(HWND edit) {
    // The subclass owns this wchar_t and frees it at WM_NCDESTROY; zero means no half is waiting.
    SetWindowSubclass(edit, wholeCharacterProc, kSubclassId, reinterpret_cast<DWORD_PTR>(new wchar_t(L'\0')));
}

}  // namespace kestrova::window::win32
