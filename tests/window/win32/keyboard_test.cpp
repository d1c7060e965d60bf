// The Win32 window by keyboard, through the dialog manager: Tab order,
// Enter as the calculate button, Esc, the arrows on the option pair, and
// what the boxes take.
#include <cstring>

#include "surface_theme.hpp"
#include "win32_fixture.hpp"

using namespace kestrova::window;
using namespace kestrova::window::test;

namespace {

// Holds the row of input that the Enter and Esc tests share, so that a result in Text5 tells
// whether calculate ran.
class Keyboard : public Win32WindowTest {
protected:
    // With a venue the row gives 88.5 when calculated. Without one, Combo1 is left empty so that a
    // test can pick the venue from the list. As fill ends with a click on Option1, the focus is on
    // the option pair afterwards, and a test must move it where it wants it.
    void fillRowOne(bool withVenue = true) { fill(withVenue ? "京都" : "", "良", true, "2000", "2", "0", "3"); }
};

struct TabCase {
    const char* name;
    bool backwards;
    // Where the focus should be after each press, so the length of the list is also the number of
    // presses.
    std::vector<ControlId> stops;
};

class TabOrder : public Win32WindowTest, public testing::WithParamInterface<TabCase> {};

}  // namespace

// Both lists are counted from Combo1, hence the check of the starting point. There are seven
// inputs in the cycle. Forwards, the seventh press comes back to Combo1 and the eighth goes on to
// Combo2; backwards, the first press already wraps round to Text4. Text5, Command1 and the
// unselected Option2 must not turn up on the way.
TEST_P(TabOrder, moves_through_the_inputs_in_design_order) {
    ASSERT_EQ(focused(), ControlId::Combo1);
    std::vector<ControlId> visited;
    for (std::size_t i = 0; i < GetParam().stops.size(); ++i) {
        key(VK_TAB, GetParam().backwards);
        visited.push_back(focused());
    }
    // The whole path is compared at once, so a failure shows every stop instead of the first wrong
    // one.
    EXPECT_EQ(visited, GetParam().stops);
}

INSTANTIATE_TEST_SUITE_P(
    Win32, TabOrder,
    testing::Values(TabCase{"Tab",
                            false,
                            {ControlId::Combo2, ControlId::Option1, ControlId::Text1, ControlId::Text2,
                             ControlId::Text3, ControlId::Text4, ControlId::Combo1, ControlId::Combo2}},
                    TabCase{"ShiftTab",
                            true,
                            {ControlId::Text4, ControlId::Text3, ControlId::Text2, ControlId::Text1, ControlId::Option1,
                             ControlId::Combo2, ControlId::Combo1, ControlId::Text4}}),
    [](const auto& p) { return std::string(p.param.name); });

struct OptionStopCase {
    const char* name;
    ControlId selected;
    bool backwards;
};

class OptionStop : public Win32WindowTest, public testing::WithParamInterface<OptionStopCase> {};

// The option pair is a single Tab stop, held by whichever option is selected. The test enters from
// the neighbour on one side and must leave to the neighbour on the other, never to the second
// option. In dirt_ShiftTab the path is Text1, Option2, Combo2.
TEST_P(OptionStop, tab_lands_on_the_selected_option) {
    const auto& [name, selected, backwards] = GetParam();
    click(selected);
    // This has to follow the click, which takes the focus to the option itself.
    focus(backwards ? ControlId::Text1 : ControlId::Combo2);
    key(VK_TAB, backwards);
    EXPECT_EQ(focused(), selected);
    key(VK_TAB, backwards);
    EXPECT_EQ(focused(), backwards ? ControlId::Combo2 : ControlId::Text1);
}

INSTANTIATE_TEST_SUITE_P(Win32, OptionStop,
                         testing::Values(OptionStopCase{"turf_Tab", ControlId::Option1, false},
                                         OptionStopCase{"dirt_Tab", ControlId::Option2, false},
                                         OptionStopCase{"turf_ShiftTab", ControlId::Option1, true},
                                         OptionStopCase{"dirt_ShiftTab", ControlId::Option2, true}),
                         [](const auto& p) { return std::string(p.param.name); });

struct ArrowCase {
    const char* name;
    ControlId from;  // selected by a click first
    WORD vk;
    ControlId selected;
};

class Arrows : public Win32WindowTest, public testing::WithParamInterface<ArrowCase> {};

// The click selects the first option and gives it the focus, which the arrow key needs as its
// starting point. The key must then move selection, focus and theme together.
TEST_P(Arrows, keys_on_the_option_pair_move_the_surface_and_its_colours) {
    const ArrowCase& c = GetParam();
    click(c.from);
    key(c.vk);
    EXPECT_TRUE(toolkit().isSelected(c.selected));
    EXPECT_EQ(focused(), c.selected);
    const SurfaceTheme& theme = c.selected == ControlId::Option1 ? kTurfTheme : kDirtTheme;
    // The first check asks the toolkit for the colour it holds; the two after it sample pixels, so
    // a theme that was set but not painted fails as well.
    EXPECT_EQ(toolkit().backColour(ControlId::Form1), theme.surface);
    EXPECT_EQ(shownColour(ControlId::Label6), RGB(theme.surface.red(), theme.surface.green(), theme.surface.blue()));
    EXPECT_EQ(shownColour(ControlId::Command1), RGB(theme.button.red(), theme.button.green(), theme.button.blue()));
}

INSTANTIATE_TEST_SUITE_P(Win32, Arrows,
                         testing::Values(ArrowCase{"Down_from_turf", ControlId::Option1, VK_DOWN, ControlId::Option2},
                                         ArrowCase{"Right_from_turf", ControlId::Option1, VK_RIGHT, ControlId::Option2},
                                         ArrowCase{"Up_from_dirt", ControlId::Option2, VK_UP, ControlId::Option1},
                                         ArrowCase{"Left_from_dirt", ControlId::Option2, VK_LEFT, ControlId::Option1}),
                         [](const auto& p) { return std::string(p.param.name); });

// Runs once for each control listed below. Option2 is not among them, because row one is a turf
// row; it has a test of its own with a dirt row.
class EnterKey : public Keyboard, public testing::WithParamInterface<ControlId> {};

TEST_P(EnterKey, in_any_control_presses_calculate) {
    fillRowOne();
    focus(GetParam());
    // Without this, a control that refused the focus would pass on the strength of the one that
    // kept it.
    ASSERT_EQ(focused(), GetParam());
    key(VK_RETURN);
    EXPECT_EQ(text5(), "88.5");
}

INSTANTIATE_TEST_SUITE_P(Win32, EnterKey,
                         testing::Values(ControlId::Combo1, ControlId::Combo2, ControlId::Option1, ControlId::Text1,
                                         ControlId::Text2, ControlId::Text3, ControlId::Text4, ControlId::Text5,
                                         ControlId::Command1),
                         [](const auto& p) { return std::string(controlName(p.param)); });

// fill selects dirt by its last click, and the row (1600, time 1, 37 and 2) must give 93.1, so a
// result worked out for turf would not pass.
TEST_F(Keyboard, enter_on_the_dirt_option_presses_calculate) {
    fill("東京", "重", false, "1600", "1", "37", "2");
    focus(ControlId::Option2);
    key(VK_RETURN);
    EXPECT_EQ(text5(), "93.1");
}

TEST_F(Keyboard, enter_with_the_list_open_only_picks_the_item) {
    fillRowOne(false);
    focus(ControlId::Combo1);
    HWND combo = control(ControlId::Combo1);
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    pump();
    ASSERT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    // Nothing is selected in the list yet, so one Down lands on its first item.
    key(VK_DOWN);
    key(VK_RETURN);
    EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(toolkit().comboText(ControlId::Combo1), "京都");
    EXPECT_EQ(text5(), "");
    EXPECT_TRUE(takeBoxes().empty());
    key(VK_RETURN);
    EXPECT_EQ(text5(), "88.5");
}

class EscKey : public Keyboard, public testing::WithParamInterface<ControlId> {};

// A dialog manager turns Esc into a cancel command, so the test checks that it neither closes or
// hides the window, nor calculates, moves the focus or brings up a box.
TEST_P(EscKey, does_nothing) {
    fillRowOne();
    focus(GetParam());
    key(VK_ESCAPE);
    EXPECT_TRUE(IsWindow(window()) && IsWindowVisible(window()));
    EXPECT_EQ(text5(), "");
    EXPECT_EQ(focused(), GetParam());
    EXPECT_TRUE(takeBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Win32, EscKey,
                         testing::Values(ControlId::Combo1, ControlId::Option1, ControlId::Text1, ControlId::Text5),
                         [](const auto& p) { return std::string(controlName(p.param)); });

struct TypingCase {
    const char* name;
    ControlId id;
    const wchar_t* typed;
    // The complete text expected in the control afterwards, not just the part that was added.
    const wchar_t* kept;
};

class Typing : public Win32WindowTest, public testing::WithParamInterface<TypingCase> {};

// The keys go through the real input queue, so the limit is applied by the control while typing.
// Text set by a message could get past it.
TEST_P(Typing, boxes_keep_what_they_may) {
    focus(GetParam().id);
    type(GetParam().typed);
    EXPECT_EQ(windowText(control(GetParam().id)), GetParam().kept);
}

// In UTF-16 it takes two units, D842 and DFB7, and the box limits count units. Text2 has one
// place, so it must take neither half. In Text1, "123" leaves one place of four, which again is
// too few, so "123" stays.
#define KESTROVA_YOSHI L"\U00020BB7"  // a character outside the basic plane

INSTANTIATE_TEST_SUITE_P(
    Win32, Typing,
    testing::Values(TypingCase{"Text1_takes_no_fifth", ControlId::Text1, L"12345", L"1234"},
                    TypingCase{"Text2_takes_no_second", ControlId::Text2, L"12", L"1"},
                    TypingCase{"Text3_takes_no_third", ControlId::Text3, L"123", L"12"},
                    TypingCase{"Text4_takes_no_second", ControlId::Text4, L"12", L"1"},
                    TypingCase{"Text5_has_no_limit", ControlId::Text5, L"1234567890123456789012345",
                               L"1234567890123456789012345"},
                    TypingCase{"letters_count_like_digits", ControlId::Text3, L"ab", L"ab"},
                    TypingCase{"full_width_digits_count_one", ControlId::Text1, L"２０００９", L"２０００"},
                    TypingCase{"no_half_pair_in_a_box_of_one", ControlId::Text2, KESTROVA_YOSHI, L""},
                    TypingCase{"no_half_pair_in_the_last_place", ControlId::Text1, L"123" KESTROVA_YOSHI, L"123"},
                    TypingCase{"a_whole_pair_in_a_box_of_two", ControlId::Text3, KESTROVA_YOSHI, KESTROVA_YOSHI},
                    TypingCase{"combo_text_as_typed", ControlId::Combo1, L"中", L"中"},
                    TypingCase{"combo_text_with_a_blank", ControlId::Combo1, L"京都 ", L"京都 "},
                    TypingCase{"combo_text_of_no_venue", ControlId::Combo1, L"ロンシャン", L"ロンシャン"}),
    [](const auto& p) { return std::string(p.param.name); });

// The pasted text has three units: the digit and two halves. Text3 has room for two, so cutting at
// the limit would keep the digit and a lone half; just "1" may stay. Text1 has room for four and
// keeps everything.
TEST_F(Win32WindowTest, a_paste_never_leaves_half_a_character) {
    const std::wstring pasted = L"1" KESTROVA_YOSHI;
    // The window is passed so that EmptyClipboard makes it the owner; with no owner,
    // SetClipboardData fails.
    ASSERT_TRUE(OpenClipboard(window()));
    EmptyClipboard();
    // The clipboard requires movable memory, and the text must end in a null, hence the extra
    // unit: four units, eight bytes.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(memory), pasted.c_str(), (pasted.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    // From here on the system owns the memory, so it must not be freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    for (const auto& [id, kept] :
         {std::pair{ControlId::Text3, L"1"}, std::pair{ControlId::Text1, L"1" KESTROVA_YOSHI}}) {
        focus(id);
        SendMessageW(control(id), WM_PASTE, 0, 0);
        pump();
        EXPECT_EQ(windowText(control(id)), kept) << controlName(id);
    }
}

// F4 opens the list with nothing selected, so six presses of Down reach the sixth item. Text5 must
// stay empty, as this Enter belongs to the list.
TEST_F(Win32WindowTest, picking_from_the_list_puts_exactly_the_item_into_the_field) {
    focus(ControlId::Combo1);
    key(VK_F4);
    ASSERT_TRUE(SendMessageW(control(ControlId::Combo1), CB_GETDROPPEDSTATE, 0, 0));
    for (int i = 0; i < 6; ++i) key(VK_DOWN);
    key(VK_RETURN);
    EXPECT_EQ(toolkit().comboText(ControlId::Combo1), "函館");
    EXPECT_EQ(text5(), "");
}
