// Form1 as it opens on Win32: places at 96 and 144 dpi, fonts, captions,
// lengths, lists, stacking, title bar, menu, icon and accessible names.
#include <gmock/gmock.h>
#include <oleacc.h>
#include <windows.h>

#include "expected_form.hpp"
#include "misuse_cases.hpp"
#include "win32_fixture.hpp"

using namespace kestrova::window;
using namespace kestrova::window::test;

namespace {

// The font height CreateFont is asked for (minus the em height in pixels)
// at 96 and at 144 dpi, for each point size of the design.
struct FontHeight {
    double points;
    LONG at96;
    LONG at144;
};
// Points times dpi over 72, rounded, with a minus sign. 9.75 points give 13 at 96 dpi and 19.5,
// rounded to 20, at 144.
constexpr FontHeight kFontHeights[] = {{9, -12, -18}, {9.75, -13, -20}, {12, -16, -24}};

// The sizes 9, 9.75 and 12 are exact in binary, so == is enough. A size missing from the table
// gives 0, which makes the font check fail until a row is added. Any dpi other than 96 is answered
// with the 144 column.
LONG fontHeight(double points, UINT dpi) {
    for (const FontHeight& h : kFontHeights)
        if (h.points == points) return dpi == 96 ? h.at96 : h.at144;
    return 0;
}

// The window as a monitor at 150 % would have it: what Windows sends a
// per-monitor aware window moved there.
void moveToDpi(HWND window, UINT dpi) {
    // The window must still be at 96 dpi, since its outer size is scaled from there with the top
    // left corner kept. SendMessage returns only after the window has handled the change, so
    // callers can measure at once.
    RECT rect;
    GetWindowRect(window, &rect);
    rect.right = rect.left + MulDiv(rect.right - rect.left, static_cast<int>(dpi), 96);
    rect.bottom = rect.top + MulDiv(rect.bottom - rect.top, static_cast<int>(dpi), 96);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&rect));
}

// Scales the edges, not the width, so controls that touch at 96 dpi still touch. At 144 dpi an
// edge at 15 goes to 23 and one at 30 to 45: the width is 22, where scaling the 15 by itself would
// give 23.
RECT scaled(RECT r, UINT dpi) {
    const auto s = [dpi](LONG v) { return MulDiv(static_cast<int>(v), static_cast<int>(dpi), 96); };
    return RECT{s(r.left), s(r.top), s(r.right), s(r.bottom)};
}

// Comparing text makes a failure readable: a RECT from 10,20 to 40,60 appears as "10,20 30x40".
std::string describe(RECT r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
           std::to_string(r.bottom - r.top);
}

}  // namespace

// Each row of the design table is run at both resolutions, on a window that starts at 96 dpi.
class ExpectedTable : public Win32WindowTest, public testing::WithParamInterface<std::tuple<ExpectedControl, UINT>> {};

TEST_P(ExpectedTable, every_control_shows_its_row) {
    const auto& [want, dpi] = GetParam();
    if (dpi != 96) moveToDpi(window(), dpi);
    HWND hwnd = control(want.id);
    // Places in the table are relative to the parent, so a wrong parent would also make the
    // rectangle check meaningless.
    EXPECT_EQ(GetParent(hwnd), control(want.parent));
    // The design is in twips, 1440 to the inch, which makes 15 to a pixel at 96 dpi. Left and
    // width are added before the division, so the right edge is rounded once and not as the sum of
    // two rounded parts.
    const RECT at96{want.left / 15, want.top / 15, (want.left + want.width) / 15, (want.top + want.height) / 15};
    EXPECT_EQ(describe(rectInParent(want.id)), describe(scaled(at96, dpi)));
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_TRUE(IsWindowEnabled(hwnd));

    auto* hfont = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    // WM_GETFONT gives null while a control still uses the system font, so this also catches a
    // control that was never given its own.
    ASSERT_TRUE(hfont);
    LOGFONTW logical{};
    ASSERT_TRUE(GetObjectW(hfont, sizeof(logical), &logical));
    EXPECT_EQ(utf8(logical.lfFaceName), want.font);
    EXPECT_EQ(logical.lfHeight, fontHeight(want.points, dpi));
    EXPECT_EQ(logical.lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(logical.lfWeight, FW_NORMAL);
    EXPECT_FALSE(logical.lfItalic || logical.lfUnderline || logical.lfStrikeOut);

    const auto style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    EXPECT_EQ((style & WS_TABSTOP) != 0, want.tabStop);
    // The window text of these two kinds is what the user types, not a caption; TextBoxes and
    // Lists check that it starts empty.
    if (want.kind != ControlKind::TextBox && want.kind != ControlKind::ComboBox) {
        EXPECT_EQ(utf8(windowText(hwnd)), want.caption);
    }
    if (want.kind == ControlKind::Label) {
        // A label shows an ampersand as it is.
        EXPECT_TRUE(style & SS_NOPREFIX);
        // Compared both ways: a label that is not centred in the design must not be centred here
        // either.
        EXPECT_EQ((style & SS_TYPEMASK) == SS_CENTER, want.alignment == Alignment::Centre);
    }
    if (want.startColour && dpi == 96) {
        const Colour c = *want.startColour;
        EXPECT_EQ(shownColour(want.id), RGB(c.red(), c.green(), c.blue()));
    }
}

// Combine pairs each control with each dpi, and the name carries both, as in "Label1_at_144dpi",
// to stay unique.
INSTANTIATE_TEST_SUITE_P(Win32, ExpectedTable,
                         testing::Combine(testing::ValuesIn(kExpectedControls), testing::Values(96u, 144u)),
                         [](const auto& p) {
                             return std::string(controlName(std::get<0>(p.param).id)) + "_at_" +
                                    std::to_string(std::get<1>(p.param)) + "dpi";
                         });

class ClientArea : public Win32WindowTest, public testing::WithParamInterface<UINT> {};

TEST_P(ClientArea, is_5775_by_1890_twips_below_the_menu_bar) {
    const UINT dpi = GetParam();
    if (dpi != 96) moveToDpi(window(), dpi);
    RECT client;
    GetClientRect(window(), &client);
    // Twips times dpi over 1440. The width 5775 gives 385 at 96 dpi and 577.5, which MulDiv rounds
    // to 578, at 144; the height 1890 gives 126 and 189.
    EXPECT_EQ(client.right, MulDiv(kExpectedWindow.clientWidth, static_cast<int>(dpi), 1440));
    EXPECT_EQ(client.bottom, MulDiv(kExpectedWindow.clientHeight, static_cast<int>(dpi), 1440));
    MENUBARINFO bar{};
    bar.cbSize = sizeof(bar);
    // Item 0 asks for the rectangle of the whole bar; cbSize must be set first or the call fails.
    ASSERT_TRUE(GetMenuBarInfo(window(), OBJID_MENU, 0, &bar));
    POINT origin{0, 0};
    ClientToScreen(window(), &origin);
    // Wine's bar rectangle takes in the line under the bar, which is the
    // window's frame, not the client area.
    EXPECT_GE(origin.y + 1, bar.rcBar.bottom);
}

INSTANTIATE_TEST_SUITE_P(Win32, ClientArea, testing::Values(96u, 144u));

TEST_F(Win32WindowTest, a_label_caption_fits_its_label) {
    for (const ExpectedControl& expected : kExpectedControls) {
        if (expected.kind != ControlKind::Label) continue;
        const ControlId id = expected.id;
        HWND label = control(id);
        HDC dc = GetDC(label);
        // A new device context starts with the system font, so the label's own must be selected
        // for the width to be right. The old font goes back before the context is released.
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
        const std::wstring caption = windowText(label);
        SIZE extent{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        SelectObject(dc, old);
        ReleaseDC(label, dc);
        RECT rect;
        GetClientRect(label, &rect);
        // A caption wider than the label would wrap or be cut off.
        EXPECT_LE(extent.cx, rect.right) << controlName(id);
    }
}

class TextBoxes : public Win32WindowTest, public testing::WithParamInterface<ExpectedControl> {};

TEST_P(TextBoxes, are_centred_edits_with_their_length_and_border) {
    HWND hwnd = control(GetParam().id);
    const auto style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
    // ES_LEFT is zero, so comparing the masked style also rejects a box that is right-aligned,
    // multi-line or read-only.
    const DWORD centred = GetParam().alignment == Alignment::Centre ? ES_CENTER : ES_LEFT;
    EXPECT_EQ(style & (ES_CENTER | ES_RIGHT | ES_MULTILINE | ES_READONLY), centred);
    EXPECT_EQ((exStyle & WS_EX_CLIENTEDGE) != 0, GetParam().border);
    // UTF-16 units.
    const auto limit = static_cast<int>(SendMessageW(hwnd, EM_GETLIMITTEXT, 0, 0));
    // A maxLength of zero means that the design sets none. An edit control's own default is a
    // little over 32,000, so the lower bound lets it pass but not a short limit set by mistake.
    if (GetParam().maxLength > 0)
        EXPECT_EQ(limit, GetParam().maxLength);
    else
        EXPECT_GE(limit, 30000);  // no limit of the design's
    EXPECT_EQ(windowText(hwnd), L"");
}

INSTANTIATE_TEST_SUITE_P(Win32, TextBoxes, testing::ValuesIn(expectedControlsOfKind(ControlKind::TextBox)),
                         [](const auto& p) { return std::string(controlName(p.param.id)); });

struct ListCase {
    ControlId id;
    std::vector<std::string_view> items;
};

class Lists : public Win32WindowTest, public testing::WithParamInterface<ListCase> {};

TEST_P(Lists, hold_the_venues_and_goings_in_order_with_their_data) {
    HWND combo = control(GetParam().id);
    const auto style = static_cast<DWORD>(GetWindowLongW(combo, GWL_STYLE));
    // The two low bits hold the kind as a number: simple 1, drop-down 2, drop-down list 3. Testing
    // the bit for 2 alone would accept the list, in which nothing can be typed.
    EXPECT_EQ(style & 3u, static_cast<DWORD>(CBS_DROPDOWN));
    // Sorting would change the order, and with it the link between a position and its data.
    EXPECT_FALSE(style & CBS_SORT);
    const auto& items = GetParam().items;
    // The loop below asks for each expected item by position, so a short list must end the test
    // here.
    ASSERT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), static_cast<LRESULT>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        // CB_GETLBTEXT is not told the size of the buffer, so it must have room for the longest
        // item and its null.
        wchar_t item[32] = {};
        SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
        EXPECT_EQ(utf8(item), items[i]);
        // The data of an item equals its position, counted from 0.
        EXPECT_EQ(SendMessageW(combo, CB_GETITEMDATA, i, 0), static_cast<LRESULT>(i));
    }
    // Nothing is chosen at the start, so a press without a choice finds no venue.
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(windowText(combo), L"");
}

INSTANTIATE_TEST_SUITE_P(Win32, Lists,
                         testing::Values(ListCase{ControlId::Combo1, {kExpectedVenues.begin(), kExpectedVenues.end()}},
                                         ListCase{ControlId::Combo2, {kExpectedGoings.begin(), kExpectedGoings.end()}}),
                         [](const auto& p) { return std::string(controlName(p.param.id)); });

// One point where two controls overlap, and the one that must be on top there.
struct CoverCase {
    const char* name;
    ControlId area;  // where the point is, Form1 for the client area
    POINT where;     // in the area's client coordinates
    ControlId upper;
};

// The bottom row of each time label and the right column of Label6 belong
// to the box drawn over them; the boxes and buttons lie over the frames.
constexpr CoverCase kCovers[] = {
    {"Text2_over_Label1", ControlId::Form1, {210, 40}, ControlId::Text2},
    {"Text3_over_Label2", ControlId::Form1, {250, 40}, ControlId::Text3},
    {"Text4_over_Label3", ControlId::Form1, {290, 40}, ControlId::Text4},
    {"Text5_over_Label6", ControlId::Form1, {280, 100}, ControlId::Text5},
    {"Combo1_over_Frame1", ControlId::Form1, {30, 34}, ControlId::Combo1},
    {"Combo2_over_Frame2", ControlId::Form1, {30, 98}, ControlId::Combo2},
    {"Option1_over_Frame3", ControlId::Form1, {150, 30}, ControlId::Option1},
    {"Option2_over_Frame3", ControlId::Form1, {150, 56}, ControlId::Option2},
    {"Text1_over_Frame4", ControlId::Form1, {150, 105}, ControlId::Text1},
    {"Text2_over_Frame5", ControlId::Form1, {216, 60}, ControlId::Text2},
    {"Label1_in_Frame5", ControlId::Frame5, {18, 22}, ControlId::Label1},
};

class Stacking : public Win32WindowTest, public testing::WithParamInterface<CoverCase> {};

TEST_P(Stacking, boxes_and_buttons_cover_the_frames_and_labels) {
    const CoverCase& c = GetParam();
    // Looks only at direct children of the area and returns the topmost one at the point. That is
    // why the label inside Frame5 is tested with Frame5 as its area: from Form1 the frame itself
    // would be found.
    HWND hit = ChildWindowFromPointEx(control(c.area), c.where, CWP_SKIPINVISIBLE);
    EXPECT_EQ(hit, control(c.upper));
}

INSTANTIATE_TEST_SUITE_P(Win32, Stacking, testing::ValuesIn(kCovers),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Win32WindowTest, turf_is_selected_and_the_venue_box_has_the_focus_at_start) {
    EXPECT_TRUE(toolkit().isSelected(ControlId::Option1));
    EXPECT_FALSE(toolkit().isSelected(ControlId::Option2));
    EXPECT_EQ(focused(), ControlId::Combo1);
    const auto defaultId = SendMessageW(window(), DM_GETDEFID, 0, 0);
    // The high word says that a default button exists, the low word which one. Enter in a box
    // therefore presses Command1.
    EXPECT_EQ(HIWORD(defaultId), DC_HASDEFID);
    EXPECT_EQ(LOWORD(defaultId), win32CommandId(ControlId::Command1));
}

TEST_F(Win32WindowTest, title_menu_and_icon_are_as_designed) {
    EXPECT_EQ(utf8(windowText(window())), kExpectedWindow.title);
    HMENU bar = GetMenu(window());
    ASSERT_TRUE(bar);
    ASSERT_EQ(GetMenuItemCount(bar), 1);
    wchar_t text[64] = {};
    GetMenuStringW(bar, 0, text, 64, MF_BYPOSITION);
    EXPECT_EQ(utf8(text), kExpectedWindow.menuCaption);
    HMENU help = GetSubMenu(bar, 0);
    ASSERT_TRUE(help);
    ASSERT_EQ(GetMenuItemCount(help), 1);
    GetMenuStringW(help, 0, text, 64, MF_BYPOSITION);
    EXPECT_EQ(utf8(text), kExpectedWindow.menuItemCaption);
    // Choosing the item sends this ID to the window, so it has to match the one for vol.
    EXPECT_EQ(static_cast<int>(GetMenuItemID(help, 0)), win32CommandId(ControlId::vol));
    // No flag may be set: the item can be chosen, has no tick and is not a separator line.
    EXPECT_EQ(GetMenuState(help, 0, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR), 0u);

    auto* icon = reinterpret_cast<HICON>(GetClassLongPtrW(window(), GCLP_HICON));
    ASSERT_TRUE(icon);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bitmap{};
    // A monochrome icon has no colour bitmap. Its mask is then twice as high but equally wide, so
    // only the width is compared.
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    EXPECT_EQ(bitmap.bmWidth, GetSystemMetrics(SM_CXICON));
    // GetIconInfo makes new bitmaps that the caller must delete; the icon itself stays with the
    // window class.
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

TEST_F(Win32WindowTest, title_bar_has_minimise_and_close_but_no_maximise) {
    const auto style = static_cast<DWORD>(GetWindowLongW(window(), GWL_STYLE));
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    // The border can be dragged although there is no maximise box, which is why the enlarging test
    // below matters.
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
}

TEST_F(Win32WindowTest, window_opens_centred_on_the_screen) {
    RECT outer;
    GetWindowRect(window(), &outer);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromWindow(window(), MONITOR_DEFAULTTOPRIMARY), &info);
    const RECT& work = info.rcWork;
    // The work area leaves out the taskbar. One pixel of slack covers halves lost in whole
    // numbers: a window 401 wide on a work area of 1920 goes from 759 to 1160, with its middle at
    // 959 instead of 960.
    EXPECT_NEAR((outer.left + outer.right) / 2, (work.left + work.right) / 2, 1);
    EXPECT_NEAR((outer.top + outer.bottom) / 2, (work.top + work.bottom) / 2, 1);
}

TEST_F(Win32WindowTest, enlarging_the_window_moves_no_control) {
    std::vector<std::pair<ControlId, RECT>> before;
    // The places must be noted before the resize, as they are what the later ones are compared
    // with.
    for (const ExpectedControl& c : kExpectedControls) before.emplace_back(c.id, rectInParent(c.id));
    SetWindowPos(window(), nullptr, 0, 0, 600, 320, SWP_NOMOVE | SWP_NOZORDER);
    // Lets the waiting messages through, so that resizing and repainting are done before anything
    // is measured.
    pump();
    for (const auto& [id, rect] : before) EXPECT_EQ(describe(rectInParent(id)), describe(rect)) << controlName(id);
    RECT client;
    GetClientRect(window(), &client);
    // The bottom right corner has only just come into view, so it must be painted in the turf
    // colour like the rest of the form.
    EXPECT_EQ(dominantColour(RECT{client.right - 20, client.bottom - 20, client.right, client.bottom}), RGB(0, 192, 0));
}

TEST_F(Win32WindowTest, the_process_is_per_monitor_dpi_aware) {
    // Otherwise Windows would scale the window itself and report virtual pixels, and the sizes at
    // 144 dpi would mean nothing.
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()), DPI_AWARENESS_PER_MONITOR_AWARE);
}

namespace {

// Rows without an accessible name have nothing to compare and are left out.
std::vector<ExpectedControl> namedControls() {
    std::vector<ExpectedControl> named;
    for (const ExpectedControl& c : kExpectedControls)
        if (!c.accessibleName.empty()) named.push_back(c);
    return named;
}

}  // namespace

class AccessibleNames : public Win32WindowTest, public testing::WithParamInterface<ExpectedControl> {};

namespace {

// Asks as a screen reader would, through IAccessible. If there is no such object, the returned
// words differ from any name and show the cause in the failure.
std::string accessibleName(HWND hwnd) {
    IAccessible* accessible = nullptr;
    if (AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&accessible)) != S_OK)
        return "(no accessible object)";
    VARIANT self{};
    // CHILDID_SELF as a VT_I4 asks for the name of the control itself, not of a part inside it.
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT got = accessible->get_accName(self, &name);
    // The name is a string of the caller's own, so it outlives the object released here.
    accessible->Release();
    // A control without a name answers with something other than S_OK or with null, and both
    // become empty text.
    const std::string text = got == S_OK && name ? utf8(name) : std::string();
    // The text was copied above, so the string can go; SysFreeString also accepts null.
    SysFreeString(name);
    return text;
}

}  // namespace

TEST_P(AccessibleNames, inputs_carry_their_japanese_names) {
    EXPECT_EQ(accessibleName(control(GetParam().id)), GetParam().accessibleName);
}

INSTANTIATE_TEST_SUITE_P(Win32, AccessibleNames, testing::ValuesIn(namedControls()),
                         [](const auto& p) { return std::string(controlName(p.param.id)); });

class Misuse : public Win32WindowTest, public testing::WithParamInterface<MisuseCase> {};

TEST_P(Misuse, asking_a_control_for_what_it_is_not_is_refused) {
    // STREQ compares the characters, not the pointers. Asking Combo1 for its text, for instance,
    // must throw invalid_argument, which both functions turn into "other kind". A call that goes
    // through gives "accepted" and fails.
    EXPECT_STREQ(refusalOf(GetParam(), toolkit()), describe(GetParam().refusal));
}

INSTANTIATE_TEST_SUITE_P(Win32, Misuse, testing::ValuesIn(kMisuses),
                         [](const auto& p) { return std::string(p.param.name); });
