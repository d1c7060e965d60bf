// Form1 as it opens on Win32: places at 96 and 144 dpi, fonts, captions,
// lengths, lists, stacking, title bar, menu, icon and accessible names.
#include <gmock/gmock.h>
#include <oleacc.h>
#include <windows.h>

#include "win32_fixture.hpp"

using namespace kestrova::window;
using namespace kestrova::window::test;

namespace {

struct Place {
    ControlId id;
    ControlId parent;  // Form1: the client area
    RECT at96;         // twips over 15
};

// The design's places in pixels; Label1 to Label3 in Frame5's coordinates.
constexpr Place kPlaces[] = {
    {ControlId::Frame1, ControlId::Form1, {8, 8, 105, 57}},
    {ControlId::Combo1, ControlId::Form1, {16, 24, 97, 44}},
    {ControlId::Frame2, ControlId::Form1, {8, 72, 105, 121}},
    {ControlId::Combo2, ControlId::Form1, {16, 88, 97, 108}},
    {ControlId::Frame3, ControlId::Form1, {112, 8, 185, 73}},
    {ControlId::Option1, ControlId::Form1, {120, 24, 169, 36}},
    {ControlId::Option2, ControlId::Form1, {120, 48, 177, 65}},
    {ControlId::Frame4, ControlId::Form1, {112, 80, 185, 121}},
    {ControlId::Text1, ControlId::Form1, {120, 96, 177, 114}},
    {ControlId::Frame5, ControlId::Form1, {192, 8, 321, 73}},
    {ControlId::Label1, ControlId::Frame5, {8, 16, 41, 33}},
    {ControlId::Label2, ControlId::Frame5, {48, 16, 81, 33}},
    {ControlId::Label3, ControlId::Frame5, {88, 16, 121, 33}},
    {ControlId::Text2, ControlId::Form1, {200, 40, 233, 65}},
    {ControlId::Text3, ControlId::Form1, {240, 40, 273, 65}},
    {ControlId::Text4, ControlId::Form1, {280, 40, 313, 65}},
    {ControlId::Command1, ControlId::Form1, {328, 40, 377, 73}},
    {ControlId::Label6, ControlId::Form1, {192, 96, 281, 113}},
    {ControlId::Text5, ControlId::Form1, {280, 88, 345, 113}},
};

// The window as a monitor at 150 % would have it: what Windows sends a
// per-monitor aware window moved there.
void moveToDpi(HWND window, UINT dpi) {
    RECT rect;
    GetWindowRect(window, &rect);
    rect.right = rect.left + MulDiv(rect.right - rect.left, static_cast<int>(dpi), 96);
    rect.bottom = rect.top + MulDiv(rect.bottom - rect.top, static_cast<int>(dpi), 96);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&rect));
}

RECT scaled(RECT r, UINT dpi) {
    const auto s = [dpi](LONG v) { return MulDiv(static_cast<int>(v), static_cast<int>(dpi), 96); };
    return RECT{s(r.left), s(r.top), s(r.right), s(r.bottom)};
}

std::string describe(RECT r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
           std::to_string(r.bottom - r.top);
}

}  // namespace

class Placement : public Win32WindowTest, public testing::WithParamInterface<std::tuple<Place, UINT>> {};

TEST_P(Placement, every_control_at_its_design_place) {
    const auto& [place, dpi] = GetParam();
    if (dpi != 96) moveToDpi(window(), dpi);
    HWND hwnd = control(place.id);
    EXPECT_EQ(GetParent(hwnd), control(place.parent));
    EXPECT_EQ(describe(rectInParent(place.id)), describe(scaled(place.at96, dpi)));
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_TRUE(IsWindowEnabled(hwnd));
}

INSTANTIATE_TEST_SUITE_P(Win32, Placement, testing::Combine(testing::ValuesIn(kPlaces), testing::Values(96u, 144u)),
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
    EXPECT_EQ(client.right, MulDiv(5775, static_cast<int>(dpi), 1440));
    EXPECT_EQ(client.bottom, MulDiv(1890, static_cast<int>(dpi), 1440));
    MENUBARINFO bar{};
    bar.cbSize = sizeof(bar);
    ASSERT_TRUE(GetMenuBarInfo(window(), OBJID_MENU, 0, &bar));
    POINT origin{0, 0};
    ClientToScreen(window(), &origin);
    // Wine's bar rectangle takes in the line under the bar, which is the
    // window's frame, not the client area.
    EXPECT_GE(origin.y + 1, bar.rcBar.bottom);
}

INSTANTIATE_TEST_SUITE_P(Win32, ClientArea, testing::Values(96u, 144u));

struct FontCase {
    ControlId id;
    const char* face;
    LONG heightAt96;  // pixels, as CreateFont is asked: minus the em height
    LONG heightAt144;
};

constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";

constexpr FontCase kFonts[] = {
    {ControlId::Frame1, kGothic, -12, -18},   {ControlId::Combo1, kGothic, -12, -18},
    {ControlId::Frame2, kGothic, -12, -18},   {ControlId::Combo2, kGothic, -12, -18},
    {ControlId::Option1, kGothic, -12, -18},  {ControlId::Frame4, kGothic, -12, -18},
    {ControlId::Text1, kGothic, -12, -18},    {ControlId::Command1, kGothic, -12, -18},
    {ControlId::Label6, kGothic, -12, -18},   {ControlId::Frame3, kPGothic, -12, -18},
    {ControlId::Option2, kPGothic, -12, -18}, {ControlId::Frame5, kPGothic, -12, -18},
    {ControlId::Label1, kPGothic, -12, -18},  {ControlId::Label2, kPGothic, -12, -18},
    {ControlId::Label3, kPGothic, -12, -18},  {ControlId::Text2, kGothic, -13, -20},
    {ControlId::Text3, kGothic, -13, -20},    {ControlId::Text4, kGothic, -13, -20},
    {ControlId::Text5, kGothic, -16, -24},
};

class Fonts : public Win32WindowTest, public testing::WithParamInterface<std::tuple<FontCase, UINT>> {};

TEST_P(Fonts, are_the_design_fonts_with_the_japanese_character_set) {
    const auto& [font, dpi] = GetParam();
    if (dpi != 96) moveToDpi(window(), dpi);
    auto* hfont = reinterpret_cast<HFONT>(SendMessageW(control(font.id), WM_GETFONT, 0, 0));
    ASSERT_TRUE(hfont);
    LOGFONTW logical{};
    ASSERT_TRUE(GetObjectW(hfont, sizeof(logical), &logical));
    EXPECT_EQ(utf8(logical.lfFaceName), font.face);
    EXPECT_EQ(logical.lfHeight, dpi == 96 ? font.heightAt96 : font.heightAt144);
    EXPECT_EQ(logical.lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(logical.lfWeight, FW_NORMAL);
    EXPECT_FALSE(logical.lfItalic || logical.lfUnderline || logical.lfStrikeOut);
}

INSTANTIATE_TEST_SUITE_P(Win32, Fonts, testing::Combine(testing::ValuesIn(kFonts), testing::Values(96u, 144u)),
                         [](const auto& p) {
                             return std::string(controlName(std::get<0>(p.param).id)) + "_at_" +
                                    std::to_string(std::get<1>(p.param)) + "dpi";
                         });

struct CaptionCase {
    ControlId id;
    const char* caption;
};

constexpr CaptionCase kCaptions[] = {
    {ControlId::Frame1, "開催地"},  {ControlId::Frame2, "馬場状態"}, {ControlId::Frame3, "芝・ダート"},
    {ControlId::Frame4, "距離"},    {ControlId::Frame5, "タイム"},   {ControlId::Option1, "芝"},
    {ControlId::Option2, "ダート"}, {ControlId::Label1, "分"},       {ControlId::Label2, "秒"},
    {ControlId::Label3, "1/100"},   {ControlId::Command1, "押す"},   {ControlId::Label6, "スピード指数＝"},
};

class Captions : public Win32WindowTest, public testing::WithParamInterface<CaptionCase> {};

TEST_P(Captions, read_as_designed_with_no_access_key) {
    HWND hwnd = control(GetParam().id);
    EXPECT_EQ(utf8(windowText(hwnd)), GetParam().caption);
    // A label shows an ampersand as it is.
    wchar_t className[16] = {};
    GetClassNameW(hwnd, className, 16);
    if (std::wstring_view(className) == L"Static") {
        EXPECT_TRUE(GetWindowLongW(hwnd, GWL_STYLE) & SS_NOPREFIX);
    }
}

INSTANTIATE_TEST_SUITE_P(Win32, Captions, testing::ValuesIn(kCaptions),
                         [](const auto& p) { return std::string(controlName(p.param.id)); });

TEST_F(Win32WindowTest, a_label_caption_fits_its_label) {
    for (ControlId id : {ControlId::Label1, ControlId::Label2, ControlId::Label3, ControlId::Label6}) {
        HWND label = control(id);
        HDC dc = GetDC(label);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
        const std::wstring caption = windowText(label);
        SIZE extent{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        SelectObject(dc, old);
        ReleaseDC(label, dc);
        RECT rect;
        GetClientRect(label, &rect);
        EXPECT_LE(extent.cx, rect.right) << controlName(id);
    }
}

struct BoxCase {
    ControlId id;
    int limit;  // UTF-16 units
    bool border;
};

constexpr BoxCase kBoxes[] = {
    {ControlId::Text1, 4, true}, {ControlId::Text2, 1, true},  {ControlId::Text3, 2, true},
    {ControlId::Text4, 1, true}, {ControlId::Text5, 0, false},
};

class TextBoxes : public Win32WindowTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(TextBoxes, are_centred_edits_with_their_length_and_border) {
    HWND hwnd = control(GetParam().id);
    const auto style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
    EXPECT_EQ(style & (ES_CENTER | ES_RIGHT | ES_MULTILINE | ES_READONLY), static_cast<DWORD>(ES_CENTER));
    EXPECT_EQ((exStyle & WS_EX_CLIENTEDGE) != 0, GetParam().border);
    const auto limit = static_cast<int>(SendMessageW(hwnd, EM_GETLIMITTEXT, 0, 0));
    if (GetParam().limit > 0)
        EXPECT_EQ(limit, GetParam().limit);
    else
        EXPECT_GE(limit, 30000);  // no limit of the design's
    EXPECT_EQ(windowText(hwnd), L"");
}

INSTANTIATE_TEST_SUITE_P(Win32, TextBoxes, testing::ValuesIn(kBoxes),
                         [](const auto& p) { return std::string(controlName(p.param.id)); });

struct ListCase {
    ControlId id;
    std::vector<const char*> items;
};

class Lists : public Win32WindowTest, public testing::WithParamInterface<ListCase> {};

TEST_P(Lists, hold_the_venues_and_goings_in_order_with_their_data) {
    HWND combo = control(GetParam().id);
    const auto style = static_cast<DWORD>(GetWindowLongW(combo, GWL_STYLE));
    EXPECT_EQ(style & 3u, static_cast<DWORD>(CBS_DROPDOWN));
    EXPECT_FALSE(style & CBS_SORT);
    const auto& items = GetParam().items;
    ASSERT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), static_cast<LRESULT>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        wchar_t item[32] = {};
        SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
        EXPECT_EQ(utf8(item), items[i]);
        EXPECT_EQ(SendMessageW(combo, CB_GETITEMDATA, i, 0), static_cast<LRESULT>(i));
    }
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(windowText(combo), L"");
}

INSTANTIATE_TEST_SUITE_P(Win32, Lists,
                         testing::Values(ListCase{ControlId::Combo1,
                                                  {"京都", "阪神", "東京", "中山", "中京", "函館", "札幌", "小倉",
                                                   "福島", "新潟"}},
                                         ListCase{ControlId::Combo2, {"良", "稍重", "重", "不良"}}),
                         [](const auto& p) { return std::string(controlName(p.param.id)); });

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
    EXPECT_EQ(HIWORD(defaultId), DC_HASDEFID);
    EXPECT_EQ(LOWORD(defaultId), win32CommandId(ControlId::Command1));
}

TEST_F(Win32WindowTest, title_menu_and_icon_are_as_designed) {
    EXPECT_EQ(utf8(windowText(window())), "Kestrova");
    HMENU bar = GetMenu(window());
    ASSERT_TRUE(bar);
    ASSERT_EQ(GetMenuItemCount(bar), 1);
    wchar_t text[64] = {};
    GetMenuStringW(bar, 0, text, 64, MF_BYPOSITION);
    EXPECT_EQ(utf8(text), "ヘルプ");
    HMENU help = GetSubMenu(bar, 0);
    ASSERT_TRUE(help);
    ASSERT_EQ(GetMenuItemCount(help), 1);
    GetMenuStringW(help, 0, text, 64, MF_BYPOSITION);
    EXPECT_EQ(utf8(text), "バージョン情報");
    EXPECT_EQ(static_cast<int>(GetMenuItemID(help, 0)), win32CommandId(ControlId::vol));
    EXPECT_EQ(GetMenuState(help, 0, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR), 0u);

    auto* icon = reinterpret_cast<HICON>(GetClassLongPtrW(window(), GCLP_HICON));
    ASSERT_TRUE(icon);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bitmap{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    EXPECT_EQ(bitmap.bmWidth, GetSystemMetrics(SM_CXICON));
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

TEST_F(Win32WindowTest, title_bar_has_minimise_and_close_but_no_maximise) {
    const auto style = static_cast<DWORD>(GetWindowLongW(window(), GWL_STYLE));
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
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
    EXPECT_NEAR((outer.left + outer.right) / 2, (work.left + work.right) / 2, 1);
    EXPECT_NEAR((outer.top + outer.bottom) / 2, (work.top + work.bottom) / 2, 1);
}

TEST_F(Win32WindowTest, enlarging_the_window_moves_no_control) {
    std::vector<std::pair<ControlId, RECT>> before;
    for (const Place& place : kPlaces) before.emplace_back(place.id, rectInParent(place.id));
    SetWindowPos(window(), nullptr, 0, 0, 600, 320, SWP_NOMOVE | SWP_NOZORDER);
    pump();
    for (const auto& [id, rect] : before) EXPECT_EQ(describe(rectInParent(id)), describe(rect)) << controlName(id);
    RECT client;
    GetClientRect(window(), &client);
    EXPECT_EQ(dominantColour(RECT{client.right - 20, client.bottom - 20, client.right, client.bottom}), RGB(0, 192, 0));
}

TEST_F(Win32WindowTest, the_process_is_per_monitor_dpi_aware) {
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()), DPI_AWARENESS_PER_MONITOR_AWARE);
}

struct NameCase {
    ControlId id;
    const char* name;
};

constexpr NameCase kNames[] = {
    {ControlId::Combo1, "開催地"},  {ControlId::Combo2, "馬場状態"}, {ControlId::Option1, "芝"},
    {ControlId::Option2, "ダート"}, {ControlId::Text1, "距離"},      {ControlId::Text2, "分"},
    {ControlId::Text3, "秒"},       {ControlId::Text4, "1/100"},     {ControlId::Text5, "スピード指数"},
};

class AccessibleNames : public Win32WindowTest, public testing::WithParamInterface<NameCase> {};

namespace {

std::string accessibleName(HWND hwnd) {
    IAccessible* accessible = nullptr;
    if (AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&accessible)) != S_OK)
        return "(no accessible object)";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT got = accessible->get_accName(self, &name);
    accessible->Release();
    const std::string text = got == S_OK && name ? utf8(name) : std::string();
    SysFreeString(name);
    return text;
}

}  // namespace

TEST_P(AccessibleNames, inputs_carry_their_japanese_names) {
    EXPECT_EQ(accessibleName(control(GetParam().id)), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Win32, AccessibleNames, testing::ValuesIn(kNames),
                         [](const auto& p) { return std::string(controlName(p.param.id)); });
