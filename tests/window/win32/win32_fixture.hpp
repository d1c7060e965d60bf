// What every Win32 window test shares: a fresh Form1 in the foreground for
// each test, its messages pumped as the program's loop does, key presses and
// clicks through SendInput, and a guard that fails a test on any message box
// it did not take.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "control_id.hpp"
#include "main_window.hpp"
#include "toolkit.hpp"
#include "wide_text.hpp"
#include "win32_handles.hpp"

namespace kestrova::window::test {

using win32::utf8;
using win32::wide;

std::wstring windowText(HWND window);

// GoogleTest prints a control by its design name.
void PrintTo(ControlId id, std::ostream* out);

class Win32WindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Toolkit& toolkit() { return form_->toolkit(); }
    HWND window() { return win32Window(toolkit()); }
    HWND control(ControlId id) { return win32Control(toolkit(), id); }
    // A control's rectangle in the client coordinates of its parent.
    RECT rectInParent(ControlId id);

    // Runs the message loop until nothing is left to do.
    void pump();
    void key(WORD vk, bool shift = false);
    // Types text as Unicode key strokes, a surrogate pair as its two halves.
    void type(std::wstring_view text);
    void click(ControlId id);
    void focus(ControlId id);
    // The control that has the keyboard focus (a combo box for its field).
    ControlId focused();
    void chooseMenuItem();
    void fill(const char* venue, const char* going, bool turf, const char* distance, const char* minutes,
              const char* seconds, const char* tenths);
    std::string text5() { return toolkit().text(ControlId::Text5); }

    // The boxes the toolkit was asked to show since the last call.
    std::vector<MessageBoxRequest> takeBoxes() { return std::exchange(boxes_, {}); }

    // The most frequent colour in a rectangle of the client area as the
    // screen shows it: a control's back colour, whatever is drawn over it.
    COLORREF dominantColour(RECT clientRect);
    // The sample of a control that shows its back colour.
    COLORREF shownColour(ControlId id);

    std::unique_ptr<Form1> form_;

private:
    std::vector<MessageBoxRequest> boxes_;
};

}  // namespace kestrova::window::test
