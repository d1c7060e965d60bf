/*
 * Drives a real Form1 through the system's input queue and reads back what the window holds and
 * shows. SetUp brings a new form to the foreground, which matters because SendInput goes to
 * whatever window is there. The input helpers queue their events and then call pump, so the
 * effects are in place when they return. Message boxes end up in boxes_ instead of on the screen,
 * and TearDown reports those that no test took.
 */
#include "win32_fixture.hpp"

#include <map>
#include <ostream>

namespace kestrova::window::test {

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    // The reported length may be larger than the text, so the string is cut to what was really
    // copied.
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

void PrintTo(ControlId id, std::ostream* out) {
    *out << controlName(id);
}

void Win32WindowTest::SetUp() {
    boxes_.clear();
    form_ = std::make_unique<Form1>();
    // Set before the form is shown, so that a box raised while showing is recorded too and can't
    // block the test.
    toolkit().setMessagePresenter([this](const MessageBoxRequest& r) { boxes_.push_back(r); });
    form_->show();
    SetForegroundWindow(window());
    pump();
    ASSERT_EQ(GetForegroundWindow(), window()) << "the window did not come to the foreground";
}

// The first pump lets pending messages reach the form while it still exists, so a late box is
// still counted; the second clears up after its destruction.
void Win32WindowTest::TearDown() {
    pump();
    form_.reset();
    pump();
    for (const MessageBoxRequest& r : boxes_) ADD_FAILURE() << "box not taken by the test: " << r.prompt;
}

RECT Win32WindowTest::rectInParent(ControlId id) {
    HWND hwnd = control(id);
    RECT rect;
    GetWindowRect(hwnd, &rect);
    // A RECT is passed as its two corner points, hence the count of 2.
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void Win32WindowTest::pump() {
    // Input sent to the server reaches the queue a little later.
    for (int idle = 0; idle < 3;) {
        MSG message;
        bool any = false;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            any = true;
            // A message the dialog manager has handled must not be dispatched again, or a key
            // would act twice.
            if (win32DialogMessage(message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Three quiet rounds in a row are needed, each waiting up to 10 ms, and any message starts
        // the count again.
        idle = any ? 0 : idle + 1;
        if (!any) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

namespace {

INPUT keyInput(WORD vk, WORD scan, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    return input;
}

}  // namespace

// Shift goes down before the key and up after it. All go in one SendInput call, so no other input
// can come between them and Shift is not left down.
void Win32WindowTest::key(WORD vk, bool shift) {
    std::vector<INPUT> inputs;
    if (shift) inputs.push_back(keyInput(VK_SHIFT, 0, 0));
    inputs.push_back(keyInput(vk, 0, 0));
    inputs.push_back(keyInput(vk, 0, KEYEVENTF_KEYUP));
    if (shift) inputs.push_back(keyInput(VK_SHIFT, 0, KEYEVENTF_KEYUP));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    pump();
}

void Win32WindowTest::type(std::wstring_view text) {
    for (wchar_t c : text) {
        INPUT inputs[] = {keyInput(0, c, KEYEVENTF_UNICODE), keyInput(0, c, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)};
        SendInput(2, inputs, sizeof(INPUT));
    }
    pump();
}

// Absolute mouse positions run from 0 to 65535 across the primary screen, whatever its size. On a
// screen 1920 wide, x = 960 becomes 960 * 65535 / 1919, rounded to 32785.
void Win32WindowTest::click(ControlId id) {
    RECT rect;
    GetWindowRect(control(id), &rect);
    const int x = (rect.left + rect.right) / 2;
    const int y = (rect.top + rect.bottom) / 2;
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT inputs[3]{};
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(x, 65535, width - 1);
        input.mi.dy = MulDiv(y, 65535, height - 1);
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    SendInput(3, inputs, sizeof(INPUT));
    pump();
}

void Win32WindowTest::focus(ControlId id) {
    // TRUE says that the first parameter is a window handle. Going through the dialog manager,
    // unlike a bare SetFocus, keeps the default button in step.
    SendMessageW(window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control(id)), TRUE);
    pump();
}

ControlId Win32WindowTest::focused() {
    HWND focus = GetFocus();
    for (std::size_t i = 0; i < kControlIdCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        if (id == ControlId::vol) continue;
        HWND hwnd = control(id);
        // The focus of a combo box is in its inner edit window, hence IsChild. The form is left
        // out of that test because it would claim the focus of every control in it.
        if (focus == hwnd || (id != ControlId::Form1 && IsChild(hwnd, focus))) return id;
    }
    return ControlId::vol;  // nothing of the form
}

void Win32WindowTest::chooseMenuItem() {
    HMENU help = GetSubMenu(GetMenu(window()), 0);
    const UINT item = GetMenuItemID(help, 0);
    PostMessageW(window(), WM_COMMAND, MAKEWPARAM(item, 0), 0);
    pump();
}

// Old text is removed first, and the new text is typed so that the limits of the boxes apply. The
// focus ends on the chosen option.
void Win32WindowTest::fill(const char* venue, const char* going, bool turf, const char* distance, const char* minutes,
                           const char* seconds, const char* tenths) {
    const std::pair<ControlId, const char*> boxes[] = {
        {ControlId::Combo1, venue},  {ControlId::Combo2, going},  {ControlId::Text1, distance},
        {ControlId::Text2, minutes}, {ControlId::Text3, seconds}, {ControlId::Text4, tenths},
    };
    for (const auto& [id, text] : boxes) {
        focus(id);
        SetWindowTextW(control(id), L"");
        type(wide(text));
    }
    // By click, as a user would, so that the theme follows.
    click(turf ? ControlId::Option1 : ControlId::Option2);
}

COLORREF Win32WindowTest::dominantColour(RECT clientRect) {
    pump();
    UpdateWindow(window());
    // Without the flag that clips children, the pixels of the controls can be read through the
    // form's own context. The painting has to be finished by then, hence the pump and
    // UpdateWindow.
    HDC dc = GetDCEx(window(), nullptr, DCX_CACHE);
    std::map<COLORREF, int> counts;
    for (LONG y = clientRect.top; y < clientRect.bottom; ++y)
        for (LONG x = clientRect.left; x < clientRect.right; ++x) ++counts[GetPixel(dc, x, y)];
    ReleaseDC(window(), dc);
    const auto best = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& l, const auto& r) { return l.second < r.second; });
    // An empty rectangle has no pixels to count and gives CLR_INVALID.
    return best == counts.end() ? CLR_INVALID : best->first;
}

COLORREF Win32WindowTest::shownColour(ControlId id) {
    if (id == ControlId::Form1) return dominantColour(RECT{330, 80, 380, 120});
    RECT rect;
    GetWindowRect(control(id), &rect);
    MapWindowPoints(HWND_DESKTOP, window(), reinterpret_cast<POINT*>(&rect), 2);
    // Inside the push button's bevel and outline.
    if (id == ControlId::Command1) InflateRect(&rect, -3, -3);
    return dominantColour(rect);
}

}  // namespace kestrova::window::test
