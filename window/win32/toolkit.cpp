#include "toolkit.hpp"

#include <windows.h>
// windows.h before the other system headers, which build on it.
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "accessible_names.hpp"
#include "dpi.hpp"
#include "gdi_object.hpp"
#include "layout_plan.hpp"
#include "push_button_face.hpp"
#include "whole_characters.hpp"
#include "wide_text.hpp"
#include "win32_handles.hpp"

namespace kestrova::window {

using namespace win32;

namespace {

constexpr wchar_t kFormClass[] = L"KestrovaForm";
constexpr wchar_t kFormProperty[] = L"Kestrova.Form";
constexpr UINT_PTR kFrameSubclassId = 0x4B46;
// Below IDOK and IDCANCEL would clash with what the dialog manager sends.
constexpr int kFirstCommandId = 1000;

// A sizable window with a system menu, minimise and close but no maximise.
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

COLORREF colorref(Colour c) {
    return RGB(c.red(), c.green(), c.blue());
}

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

const wchar_t* windowClass(ControlKind kind) {
    switch (kind) {
        case ControlKind::ComboBox: return WC_COMBOBOXW;
        case ControlKind::TextBox: return WC_EDITW;
        case ControlKind::Label: return WC_STATICW;
        case ControlKind::Frame:
        case ControlKind::OptionButton:
        case ControlKind::PushButton: break;
    }
    return WC_BUTTONW;
}

DWORD kindStyle(const ControlDesign& c) {
    const bool centre = c.alignment == Alignment::Centre;
    switch (c.kind) {
        case ControlKind::Frame: return BS_GROUPBOX;
        case ControlKind::ComboBox: return CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL;
        case ControlKind::OptionButton: return BS_AUTORADIOBUTTON | BS_LEFT | BS_VCENTER;
        case ControlKind::PushButton: return BS_OWNERDRAW;
        case ControlKind::TextBox: return ES_AUTOHSCROLL | (centre ? ES_CENTER : ES_LEFT);
        // Left-aligned labels stay on one line, as the captions are drawn.
        case ControlKind::Label: return SS_NOPREFIX | (centre ? SS_CENTER : SS_LEFTNOWORDWRAP);
    }
    return 0;
}

// Frames take the theme's colour on their whole rectangle, and pass their
// labels' colour requests on to the form.
LRESULT CALLBACK frameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    switch (message) {
        case WM_ERASEBKGND: {
            auto* brush = reinterpret_cast<HBRUSH>(
                SendMessageW(GetParent(frame), WM_CTLCOLORSTATIC, wParam, reinterpret_cast<LPARAM>(frame)));
            RECT rect;
            GetClientRect(frame, &rect);
            FillRect(reinterpret_cast<HDC>(wParam), &rect, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
            return 1;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: return SendMessageW(GetParent(frame), message, wParam, lParam);
        case WM_NCDESTROY: RemoveWindowSubclass(frame, frameProc, kFrameSubclassId); break;
        default: break;
    }
    return DefSubclassProc(frame, message, wParam, lParam);
}

// IPA P Gothic, standing in for MS P Gothic where Windows has none (Wine),
// draws digits a third wider than the design font, and "1/100" would be cut
// off in its label; narrow the font just enough for the caption to fit.
HFONT fitCaption(HWND label, HFONT font, int width, std::vector<Font>& fonts) {
    const std::wstring caption = windowText(label);
    if (caption.size() < 2) return font;
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    if (extent.cx <= width) return font;
    LOGFONTW narrower{};
    GetObjectW(font, sizeof(narrower), &narrower);
    narrower.lfWidth = std::max(1L, metrics.tmAveCharWidth * width / extent.cx);
    fonts.emplace_back(CreateFontIndirectW(&narrower));
    return fonts.back().get();
}

}  // namespace

// Everything the toolkit keeps of one control, of the form or of the menu
// item, in one record.
struct ControlState {
    const PlannedControl* plan = nullptr;  // null for the form and the menu item
    HWND hwnd = nullptr;
    bool themed = false;  // paints in back, not in the platform's colour
    Colour back{};
    Brush brush;
    std::function<void()> onClick;
};

struct Toolkit::Impl {
    explicit Impl(const FormDesign& d) : plan(d) {}

    FormPlan plan;
    HWND form = nullptr;
    UINT dpi = kDesignDpi;
    std::array<ControlState, kControlIdCount> states;
    std::vector<Font> fonts;
    MessagePresenter presenter;
    bool closing = false;

    ControlState& state(ControlId id) { return states[indexOf(id)]; }
    const ControlState& state(ControlId id) const { return states[indexOf(id)]; }
    HWND hwndOf(const PlannedControl& p) const { return state(p.id).hwnd; }

    HWND find(ControlId id) const {
        if (id != ControlId::Form1) return hwndOf(plan.require(id));
        if (!form) throw std::out_of_range("no window for Form1");
        return form;
    }

    HWND find(ControlId id, ControlKind kind) const { return hwndOf(plan.require(id, kind)); }

    void setColour(ControlId id, Colour colour) {
        ControlState& s = state(id);
        s.themed = true;
        s.back = colour;
        s.brush.reset(CreateSolidBrush(colorref(colour)));
    }

    // The brush a themed control or the form paints with; null leaves the
    // platform's colour.
    HBRUSH brushFor(HWND control, HDC dc) const {
        const auto id = idOf(control);
        if (!id) return nullptr;
        const ControlState& s = state(*id);
        if (!s.themed) return nullptr;
        SetBkColor(dc, colorref(s.back));
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        return s.brush.get();
    }

    // The form or one of its controls; nothing for any other window (a
    // combo box's own edit field or list, for instance).
    std::optional<ControlId> idOf(HWND window) const {
        if (window == form) return ControlId::Form1;
        const int index = GetDlgCtrlID(window) - kFirstCommandId;
        if (index <= 0 || index >= static_cast<int>(kControlIdCount)) return std::nullopt;
        if (states[static_cast<std::size_t>(index)].hwnd != window) return std::nullopt;
        return static_cast<ControlId>(index);
    }

    void buildForm();
    void buildMenu(const MenuDesign& m);
    void buildControls();
    void createControl(const PlannedControl& p);
    void layout(UINT newDpi);
    HFONT fontFor(const FontDesign& f);
    void sizeCombo(HWND combo, const PlannedControl& p) const;
    void command(int id, int code, HWND from);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

namespace {

void registerFormClass() {
    static const bool registered = [] {
        HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = Toolkit::Impl::formProc;
        // A dialog's extra bytes: the dialog manager keeps the default
        // button and the focus there.
        wc.cbWndExtra = DLGWINDOWEXTRA;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
        wc.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                                 GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
        wc.hIconSm =
            static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                          GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
        wc.lpszClassName = kFormClass;
        return RegisterClassExW(&wc) != 0;
    }();
    if (!registered) throw std::runtime_error("cannot register the form's window class");
}

}  // namespace

void Toolkit::Impl::buildForm() {
    const FormDesign& d = plan.design();
    registerFormClass();
    form = CreateWindowExW(kFormExStyle, kFormClass, wide(d.title).c_str(), kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!form) throw std::runtime_error("cannot create the form's window");
    SetPropW(form, kFormProperty, form);
    state(ControlId::Form1).hwnd = form;
    dpi = dpiOf(form);
    if (const auto colour = plan.formStartColour()) setColour(ControlId::Form1, *colour);
    buildMenu(d.menu);
}

void Toolkit::Impl::buildMenu(const MenuDesign& m) {
    HMENU menu = CreateMenu();
    HMENU popup = CreatePopupMenu();
    AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(kFirstCommandId) + indexOf(m.item),
                wide(m.itemCaption).c_str());
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), wide(m.caption).c_str());
    // The window owns its menu from here and destroys it with itself.
    SetMenu(form, menu);
}

void Toolkit::Impl::createControl(const PlannedControl& p) {
    const ControlDesign& c = *p.design;
    const std::size_t i = indexOf(p.id);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kindStyle(c);
    if (p.startsGroup) style |= WS_GROUP;
    if (p.tabStop) style |= WS_TABSTOP;
    const DWORD exStyle = p.kind == ControlKind::TextBox && c.border ? WS_EX_CLIENTEDGE : 0;
    HWND parent = p.parent == ControlId::Form1 ? form : find(p.parent);
    HWND hwnd =
        CreateWindowExW(exStyle, windowClass(p.kind), wide(c.caption).c_str(), style, 0, 0, 0, 0, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstCommandId) + static_cast<INT_PTR>(i)),
                        GetModuleHandleW(nullptr), nullptr);
    if (!hwnd) throw std::runtime_error("cannot create " + std::string(controlName(p.id)));
    ControlState& s = states[i];
    s.plan = &p;
    s.hwnd = hwnd;
    if (p.startColour) setColour(p.id, *p.startColour);

    switch (p.kind) {
        case ControlKind::Frame: SetWindowSubclass(hwnd, frameProc, kFrameSubclassId, 0); break;
        case ControlKind::ComboBox:
            for (std::size_t item = 0; item < c.items.size(); ++item) {
                const auto at =
                    SendMessageW(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(c.items[item]).c_str()));
                SendMessageW(hwnd, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(item));
            }
            break;
        case ControlKind::TextBox:
            if (c.maxLength > 0) {
                SendMessageW(hwnd, EM_SETLIMITTEXT, static_cast<WPARAM>(c.maxLength), 0);
                keepWholeCharacters(hwnd);
            }
            break;
        case ControlKind::OptionButton:
            SendMessageW(hwnd, BM_SETCHECK, c.selected ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case ControlKind::PushButton:
        case ControlKind::Label: break;
    }
    if (!c.accessibleName.empty()) nameForScreenReaders(hwnd, wide(c.accessibleName));
}

void Toolkit::Impl::buildControls() {
    // The plan's order, which is also the order the dialog manager tabs in.
    for (const PlannedControl& p : plan.controls()) createControl(p);
    if (const PlannedControl* button = plan.defaultButton())
        SendMessageW(form, DM_SETDEFID, static_cast<WPARAM>(GetDlgCtrlID(hwndOf(*button))), 0);

    // Stack the window's own children as planned, top first.
    std::vector<const PlannedControl*> topFirst;
    for (const PlannedControl& p : plan.controls())
        if (p.parent == ControlId::Form1) topFirst.push_back(&p);
    std::stable_sort(topFirst.begin(), topFirst.end(),
                     [](const PlannedControl* l, const PlannedControl* r) { return l->stacking < r->stacking; });
    HWND above = HWND_TOP;
    for (const PlannedControl* p : topFirst) {
        SetWindowPos(hwndOf(*p), above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = hwndOf(*p);
    }
}

// The field of a drop-down combo box is as high as its font makes it;
// set its item height so that the closed box has the designed height.
// Steps from the height last set rather than the one read back: Wine reads
// back two pixels more than it was given.
void Toolkit::Impl::sizeCombo(HWND combo, const PlannedControl& p) const {
    const int height = pixels(p.inParent.height, dpi);
    auto field = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    for (int attempt = 0; attempt < 4; ++attempt) {
        RECT rect;
        GetWindowRect(combo, &rect);
        const int shown = rect.bottom - rect.top;
        if (shown == height) return;
        field += height - shown;
        SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
    }
}

HFONT Toolkit::Impl::fontFor(const FontDesign& f) {
    const FontDesign& use = f.family.empty() ? plan.design().font : f;
    const int height = -MulDiv(static_cast<int>(std::lround(use.pointSize * 100)), static_cast<int>(dpi), 7200);
    fonts.emplace_back(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH | FF_DONTCARE, wide(use.family).c_str()));
    return fonts.back().get();
}

void Toolkit::Impl::layout(UINT newDpi) {
    dpi = newDpi;
    // The controls keep the old fonts until they have the new ones.
    const std::vector<Font> old = std::exchange(fonts, {});
    SendMessageW(form, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(plan.design().font)), FALSE);
    for (const PlannedControl& p : plan.controls()) {
        HWND hwnd = hwndOf(p);
        const TwipRect& r = p.inParent;
        HFONT font = fontFor(p.design->font);
        if (p.kind == ControlKind::Label) font = fitCaption(hwnd, font, pixels(r.width, dpi), fonts);
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        int height = pixels(r.height, dpi);
        // A drop-down's window height is that of its open list: room for
        // every item.
        if (p.kind == ControlKind::ComboBox) {
            const auto item = static_cast<int>(SendMessageW(hwnd, CB_GETITEMHEIGHT, 0, 0));
            height += item * static_cast<int>(p.design->items.size()) + 2;
        }
        SetWindowPos(hwnd, nullptr, pixels(r.left, dpi), pixels(r.top, dpi), pixels(r.width, dpi), height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        if (p.kind == ControlKind::ComboBox) sizeCombo(hwnd, p);
    }

    // The client area as designed, below the menu bar however many lines
    // the bar takes.
    const FormDesign& design = plan.design();
    const SIZE client{pixels(design.clientWidth, dpi), pixels(design.clientHeight, dpi)};
    RECT outer = windowRectFor(client, kFormStyle, kFormExStyle, true, dpi);
    SetWindowPos(form, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT inner;
    GetClientRect(form, &inner);
    GetWindowRect(form, &outer);
    SetWindowPos(form, nullptr, 0, 0, outer.right - outer.left + client.cx - inner.right,
                 outer.bottom - outer.top + client.cy - inner.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(form, nullptr, TRUE);
}

void Toolkit::Impl::command(int id, int code, HWND from) {
    (void)from;
    // Esc and the Enter of a dialog without a default button: nothing.
    if (id == IDCANCEL || id == IDOK) return;
    const int index = id - kFirstCommandId;
    if (index < 0 || index >= static_cast<int>(kControlIdCount)) return;
    // Clicks, Space, the arrows' moves in the option pair and menu choices
    // all arrive as code 0 (BN_CLICKED). An owner-drawn or option button
    // reports the second click of a quick pair as a double click: it is a
    // press all the same.
    const ControlState& s = states[static_cast<std::size_t>(index)];
    const bool button =
        s.plan && (s.plan->kind == ControlKind::PushButton || s.plan->kind == ControlKind::OptionButton);
    if (code != BN_CLICKED && !(code == BN_DOUBLECLICKED && button)) return;
    if (s.onClick) s.onClick();
}

LRESULT Toolkit::Impl::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)); return 0;
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            if (HBRUSH brush = brushFor(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
            break;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.CtlType != ODT_BUTTON) break;
            const auto id = idOf(item.hwndItem);
            if (!id) break;
            const PlannedControl* button = plan.defaultButton();
            drawPushButtonFace(item, colorref(state(*id).back), button && button->id == *id);
            return TRUE;
        }
        case WM_DPICHANGED: {
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(form, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            layout(LOWORD(wParam));
            return 0;
        }
        case WM_CLOSE:
            // Closing the window ends the program; nothing is asked or saved.
            closing = true;
            DestroyWindow(form);
            return 0;
        case WM_DESTROY:
            if (closing) PostQuitMessage(0);
            break;
        default: break;
    }
    return DefDlgProcW(form, message, wParam, lParam);
}

LRESULT CALLBACK Toolkit::Impl::formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* impl = static_cast<Impl*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        impl->form = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(impl));
    }
    auto* impl = reinterpret_cast<Impl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!impl || impl->form != hwnd) return DefDlgProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        RemovePropW(hwnd, kFormProperty);
        impl->form = nullptr;
        impl->state(ControlId::Form1).hwnd = nullptr;
        return DefDlgProcW(hwnd, message, wParam, lParam);
    }
    return impl->handle(message, wParam, lParam);
}

Toolkit::Toolkit(const FormDesign& design) : impl_(std::make_unique<Impl>(design)) {
    impl_->buildForm();
    impl_->buildControls();
    impl_->layout(impl_->dpi);

    // Centred on the screen it opens on: the window has no owner.
    HMONITOR monitor = MonitorFromWindow(impl_->form, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(monitor, &info);
    RECT outer;
    GetWindowRect(impl_->form, &outer);
    const RECT& work = info.rcWork;
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    SetWindowPos(impl_->form, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Toolkit::~Toolkit() {
    // The brushes and fonts go with the records, after the windows that
    // used them.
    if (impl_->form) DestroyWindow(impl_->form);
}

void Toolkit::show() {
    ShowWindow(impl_->form, SW_SHOWNORMAL);
    SetForegroundWindow(impl_->form);
    // The focus starts on the first control that Tab reaches.
    if (const PlannedControl* first = impl_->plan.firstFocus())
        SendMessageW(impl_->form, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(impl_->hwndOf(*first)), TRUE);
    UpdateWindow(impl_->form);
}

std::string Toolkit::comboText(ControlId control) const {
    return utf8(windowText(impl_->find(control, ControlKind::ComboBox)));
}

std::string Toolkit::text(ControlId control) const {
    return utf8(windowText(impl_->find(control, ControlKind::TextBox)));
}

void Toolkit::setText(ControlId control, std::string_view text) {
    SetWindowTextW(impl_->find(control, ControlKind::TextBox), wide(text).c_str());
}

bool Toolkit::isSelected(ControlId control) const {
    return SendMessageW(impl_->find(control, ControlKind::OptionButton), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Toolkit::setBackColour(ControlId target, Colour colour) {
    HWND hwnd = impl_->find(target);
    impl_->setColour(target, colour);
    // At once, children included: a frame's labels and the form's controls.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

Colour Toolkit::backColour(ControlId target) const {
    impl_->find(target);
    return impl_->state(target).back;
}

void Toolkit::showMessage(const MessageBoxRequest& request) {
    if (impl_->presenter) {
        impl_->presenter(request);
        return;
    }
    // MB_OK alone: one button and no icon; owned by the form, which is
    // disabled while the box is open.
    MessageBoxW(impl_->form, wide(request.prompt).c_str(), wide(request.title).c_str(), MB_OK | MB_APPLMODAL);
}

void Toolkit::setMessagePresenter(MessagePresenter presenter) {
    impl_->presenter = std::move(presenter);
}

void Toolkit::onClick(ControlId control, std::function<void()> handler) {
    impl_->plan.clickTarget(control);
    impl_->state(control).onClick = std::move(handler);
}

std::string Toolkit::decimalSeparator() const {
    wchar_t separator[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) <= 1) return ".";
    return utf8(separator);
}

HWND win32Window(const Toolkit& toolkit) {
    return toolkit.impl().form;
}

HWND win32Control(const Toolkit& toolkit, ControlId id) {
    return toolkit.impl().find(id);
}

int win32CommandId(ControlId id) {
    return kFirstCommandId + static_cast<int>(indexOf(id));
}

bool win32DialogMessage(MSG& message) {
    if (!message.hwnd) return false;
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (!root || !GetPropW(root, kFormProperty)) return false;
    return IsDialogMessageW(root, &message) != 0;
}

}  // namespace kestrova::window
