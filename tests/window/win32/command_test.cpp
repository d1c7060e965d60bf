// The Win32 window's calculate button, message boxes, version box and
// colour themes, read back from the screen.
#include <gmock/gmock.h>

#include "calculate_command.hpp"
#include "entry_cases.hpp"
#include "expected_form.hpp"
#include "kestrova/version.hpp"
#include "surface_theme.hpp"
#include "win32_fixture.hpp"

using namespace kestrova::window;
using namespace kestrova::window::test;

namespace {

// Built from the version constants, so a new version needs no edit here. Version 1.2 would give a
// third line "Ver 1.2" after an ideographic space. The doubled \r\n makes the second of the four
// lines empty.
std::string expectedVersionText() {
    return "Kestrova\u3000スピード指数計算\r\n\r\n\u3000Ver " + std::to_string(kestrova::kVersionMajor) + "." +
           std::to_string(kestrova::kVersionMinor) + "\r\n  Freeware";
}

// Common ground of the refused and the rated entries: one EntryCase supplies the fields to type
// and the text expected afterwards.
class Press : public Win32WindowTest, public testing::WithParamInterface<EntryCase> {
protected:
    // The temporary strings give fill null-terminated text and live until the call returns, so
    // fill must not keep the pointers.
    void fillFrom(const EntryCase& c) {
        fill(std::string(c.venue).c_str(), std::string(c.going).c_str(), c.turf, std::string(c.distance).c_str(),
             std::string(c.minutes).c_str(), std::string(c.seconds).c_str(), std::string(c.tenths).c_str());
    }
};

// GoogleTest accepts only letters, digits and underscores in a case name, so "no distance" would
// become "no_distance". Each byte of a Japanese character turns into its own underscore. Names
// must still differ after this, as duplicates are rejected. The cast is needed because isalnum is
// undefined for negative values.
std::string caseName(const testing::TestParamInfo<EntryCase>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// Two empty fixtures keep the tables apart: a TEST_P runs for each case instantiated on its
// fixture, so one shared class would put rated entries through the refusal test.
class Refused : public Press {};
class Rated : public Press {};

}  // namespace

TEST_P(Refused, shows_its_one_box_and_leaves_text5) {
    fillFrom(GetParam());
    // A known index is put in place first, so that the last check can tell "left alone" from
    // "cleared".
    toolkit().setText(ControlId::Text5, "93.1");
    click(ControlId::Command1);
    const auto boxes = takeBoxes();
    // ASSERT stops the test here if no box came, since the next lines read boxes[0].
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, kErrorTitleText);
    EXPECT_EQ(boxes[0].prompt, GetParam().expected);
    EXPECT_EQ(boxes[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(boxes[0].icon, MessageIcon::None);
    EXPECT_EQ(text5(), "93.1");
}

INSTANTIATE_TEST_SUITE_P(Win32, Refused, testing::ValuesIn(kRefusedEntries), caseName);

TEST_P(Rated, replaces_text5) {
    fillFrom(GetParam());
    // Text that is no index at all makes it plain if the press wrote nothing.
    toolkit().setText(ControlId::Text5, "old text");
    click(ControlId::Command1);
    EXPECT_EQ(text5(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Win32, Rated, testing::ValuesIn(kRatedEntries), caseName);

TEST_F(Win32WindowTest, an_earlier_index_stays_after_a_refused_press) {
    fill("京都", "良", true, "2000", "2", "0", "3");
    click(ControlId::Command1);
    // Without a first index the rest would prove nothing, so the test ends here if it is wrong.
    ASSERT_EQ(text5(), "88.5");
    // Only the distance is emptied. The other fields stay valid, so the refusal can be about
    // nothing else.
    SetWindowTextW(control(ControlId::Text1), L"");
    click(ControlId::Command1);
    const auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, kNoDistanceText);
    EXPECT_EQ(text5(), "88.5");
}

TEST_F(Win32WindowTest, the_version_box_shows_its_four_lines) {
    chooseMenuItem();
    const auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, kVersionTitleText);
    EXPECT_EQ(boxes[0].prompt, expectedVersionText());
}

namespace {

// What a real message box showed, read while it was open.
struct ShownBox {
    // The starting values are the ones the test rejects: no button, an icon, an enabled owner. If
    // the box is never read, the expectations fail instead of passing by default.
    std::string title;
    std::string text;
    int buttons = 0;
    bool icon = true;
    bool ownerDisabled = false;
};

// The timer callback has no parameter for data of the caller's, so the result and the owner window
// are handed over here. Both must be set before the timer starts, and g_shown must point to a live
// ShownBox until the box is closed.
ShownBox* g_shown = nullptr;
HWND g_owner = nullptr;

// Called for each child window of the box. It adds to g_shown, so probeBox has to reset the icon
// flag beforehand.
BOOL CALLBACK readChild(HWND child, LPARAM) {
    wchar_t className[32] = {};
    GetClassNameW(child, className, 32);
    const auto style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
    if (std::wstring_view(className) == L"Button") ++g_shown->buttons;
    // A static control counts as an icon only if it is of the icon type, visible and holds an
    // image. An empty or hidden one is not something the user sees.
    if (std::wstring_view(className) == L"Static" && (style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child) &&
        SendMessageW(child, STM_GETICON, 0, 0))
        g_shown->icon = true;
    // The control ID tells the prompt from other static controls, such as one for an icon.
    if (std::wstring_view(className) == L"Static" && GetDlgCtrlID(child) == 0xFFFF)
        g_shown->text = utf8(windowText(child));
    return TRUE;
}

// Returning TRUE goes on to the next window and FALSE ends the search. Class #32770 is the Windows
// dialog class; the owner check leaves out dialogs that do not belong to the tested window.
BOOL CALLBACK findBox(HWND hwnd, LPARAM found) {
    wchar_t className[32] = {};
    GetClassNameW(hwnd, className, 32);
    if (std::wstring_view(className) != L"#32770" || GetWindow(hwnd, GW_OWNER) != g_owner) return TRUE;
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
}

// Runs from the message loop of the open box, as the test's own code is blocked inside the handler
// at that time. It reads the box and then closes it, which lets the handler return.
void CALLBACK probeBox(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findBox, reinterpret_cast<LPARAM>(&box));
    // The box may not be up yet; the timer is left running and tries again 50 ms later.
    if (!box) return;
    // Stopped before the reading starts, so that a later tick cannot read the box a second time.
    // The ID comes from the callback because a timer without a window gets a new one from
    // SetTimer.
    KillTimer(nullptr, timer);
    g_shown->title = utf8(windowText(box));
    g_shown->icon = false;
    EnumChildWindows(box, readChild, 0);
    // Has to be read while the box is open, since a modal box enables its owner again on closing.
    g_shown->ownerDisabled = !IsWindowEnabled(g_owner);
    // Posted, not sent, so this callback finishes before the box handles OK and goes away.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

struct RealBoxCase {
    const char* name;
    bool version;
};

class RealBox : public Win32WindowTest, public testing::WithParamInterface<RealBoxCase> {};

}  // namespace

TEST_P(RealBox, is_modal_with_ok_alone_and_no_icon) {
    // With an empty presenter the toolkit opens a real message box.
    toolkit().setMessagePresenter({});
    toolkit().setText(ControlId::Text5, "88.5");
    ShownBox shown;
    g_shown = &shown;
    g_owner = window();
    // Set before the handler is called, because the handler does not return until the box is
    // closed.
    SetTimer(nullptr, 0, 50, probeBox);
    // The form is still as it opened, without a venue, so the calculate handler stops at
    // kNoVenueText.
    if (GetParam().version)
        vol_Click(toolkit());
    else
        Command1_Click(toolkit());
    g_shown = nullptr;
    EXPECT_EQ(shown.title, GetParam().version ? kVersionTitleText : kErrorTitleText);
    EXPECT_EQ(shown.text, GetParam().version ? expectedVersionText() : std::string(kNoVenueText));
    EXPECT_EQ(shown.buttons, 1);
    EXPECT_FALSE(shown.icon);
    EXPECT_TRUE(shown.ownerDisabled);
    EXPECT_EQ(text5(), "88.5");
    // Closing the box must give the window back to the user.
    EXPECT_TRUE(IsWindowEnabled(window()));
}

INSTANTIATE_TEST_SUITE_P(Win32, RealBox, testing::Values(RealBoxCase{"version", true}, RealBoxCase{"error", false}),
                         [](const auto& p) { return std::string(p.param.name); });

namespace {

// The clicks are made in order before the colours are read; an empty list tests the window as it
// opened.
struct ThemeCase {
    const char* how;
    std::vector<ControlId> clicks;
    Colour surface;
    Colour button;
};

// A COLORREF keeps red in the lowest byte, so the dirt surface 192, 192, 0 becomes 0x0000C0C0.
COLORREF colorref(Colour c) {
    return RGB(c.red(), c.green(), c.blue());
}

class Themes : public Win32WindowTest, public testing::WithParamInterface<ThemeCase> {};

}  // namespace

TEST_P(Themes, every_target_shows_its_colour_and_the_boxes_keep_theirs) {
    for (ControlId id : GetParam().clicks) click(id);
    for (const ExpectedTarget& target : kExpectedThemeTargets) {
        const Colour colour = target.button ? GetParam().button : GetParam().surface;
        EXPECT_EQ(toolkit().backColour(target.id), colour) << controlName(target.id);
        EXPECT_EQ(shownColour(target.id), colorref(colour)) << controlName(target.id);
    }
    for (const ExpectedControl& box : kExpectedControls) {
        // Targets with a start colour were checked above. What remains are the boxes, which keep
        // the system's window colour.
        if (box.startColour) continue;
        const ControlId id = box.id;
        RECT rect;
        GetWindowRect(control(id), &rect);
        // Two points are one RECT: its corners go from screen coordinates to the client
        // coordinates of the window, which dominantColour is given here.
        MapWindowPoints(HWND_DESKTOP, window(), reinterpret_cast<POINT*>(&rect), 2);
        // The field of a combo box, left of its button.
        rect = RECT{rect.left + 4, rect.top + 4,
                    id == ControlId::Combo1 || id == ControlId::Combo2 ? (rect.left + rect.right) / 2 : rect.right - 3,
                    rect.bottom - 4};
        EXPECT_EQ(dominantColour(rect), GetSysColor(COLOR_WINDOW)) << controlName(id);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Win32, Themes,
    testing::Values(ThemeCase{"at_start", {}, kTurfSurface, kTurfButton},
                    ThemeCase{"dirt", {ControlId::Option2}, kDirtSurface, kDirtButton},
                    ThemeCase{"dirt_then_turf", {ControlId::Option2, ControlId::Option1}, kTurfSurface, kTurfButton}),
    [](const auto& p) { return std::string(p.param.how); });

TEST_F(Win32WindowTest, a_theme_changes_no_text_and_no_selection) {
    fill("東京", "重", true, "1600", "1", "37", "2");
    toolkit().setText(ControlId::Text5, "93.1");
    // Reads the controls through Windows, not the toolkit. The bar after each text keeps
    // characters that moved from one box to the next from giving the same string.
    auto texts = [this] {
        std::string all;
        for (ControlId id : {ControlId::Combo1, ControlId::Combo2, ControlId::Text1, ControlId::Text2, ControlId::Text3,
                             ControlId::Text4, ControlId::Text5})
            all += utf8(windowText(control(id))) + "|";
        return all;
    };
    const std::string before = texts();
    Option2_Click(toolkit());  // raised by code: the selection stays
    EXPECT_TRUE(toolkit().isSelected(ControlId::Option1));
    // Shows that the theme really changed, so that equal texts afterwards mean something.
    EXPECT_EQ(shownColour(ControlId::Frame5), colorref(kDirtSurface));
    Option1_Click(toolkit());
    EXPECT_EQ(texts(), before);
}

TEST_F(Win32WindowTest, switching_the_surface_back_gives_the_same_index) {
    fill("中山", "良", true, "1200", "1", "11", "5");
    click(ControlId::Command1);
    const std::string once = text5();
    click(ControlId::Option2);
    click(ControlId::Option1);
    // Cleared so that the index compared below must come from the second press.
    toolkit().setText(ControlId::Text5, "");
    click(ControlId::Command1);
    EXPECT_EQ(text5(), once);
    EXPECT_FALSE(once.empty());
}

// Run on its own with a German user locale (see CMakeLists.txt).
TEST_F(Win32WindowTest, GermanLocale_reads_and_writes_a_decimal_comma) {
    // The separator follows the user's locale, so the same entry that gives 88.5 elsewhere must
    // give 88,5 here.
    EXPECT_EQ(toolkit().decimalSeparator(), ",");
    fill("京都", "良", true, "2000", "2", "0", "3");
    click(ControlId::Command1);
    EXPECT_EQ(text5(), "88,5");
}

TEST_F(Win32WindowTest, a_full_stop_locale_refuses_a_decimal_comma) {
    EXPECT_EQ(toolkit().decimalSeparator(), ".");
    // With a full stop as separator "16,5" is not a number, and it is refused with the same
    // message as an empty distance.
    fill("京都", "良", true, "16,5", "2", "0", "3");
    click(ControlId::Command1);
    const auto boxes = takeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, kNoDistanceText);
}
