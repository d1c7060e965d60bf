#include "toolkit.hpp"

#include <windows.h>
// windows.h before the other system headers, which build on it.
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "accessible_names.hpp"
#include "dpi.hpp"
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
HFONT fitCaption(HWND label, HFONT font, int width, std::vector<HFONT>& fonts) {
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
    HFONT fitted = CreateFontIndirectW(&narrower);
    fonts.push_back(fitted);
    return fitted;
}

}  // namespace

struct Toolkit::Impl {
    const FormDesign* design = nullptr;
    HWND form = nullptr;
    HMENU menu = nullptr;
    UINT dpi = kDesignDpi;
    std::array<HWND, kControlIdCount> controls{};
    std::array<const ControlDesign*, kControlIdCount> designs{};
    std::array<bool, kControlIdCount> themed{};
    std::array<Colour, kControlIdCount> backs{};
    std::array<HBRUSH, kControlIdCount> brushes{};
    std::array<std::function<void()>, kControlIdCount> handlers;
    std::vector<HFONT> fonts;
    MessagePresenter presenter;
    ControlId defaultButton = ControlId::Form1;
    bool closing = false;

    HWND find(ControlId id) const {
        HWND hwnd = id == ControlId::Form1 ? form : controls[indexOf(id)];
        if (!hwnd) throw std::out_of_range("no control " + std::string(controlName(id)) + " in this form");
        return hwnd;
    }

    const ControlDesign& designOf(ControlId id, ControlKind kind) const {
        const ControlDesign* c = designs[indexOf(id)];
        if (!c) throw std::out_of_range("no control " + std::string(controlName(id)) + " in this form");
        if (c->kind != kind) throw std::invalid_argument("control of another kind: " + std::string(controlName(id)));
        return *c;
    }

    void setColour(ControlId id, Colour colour) {
        const std::size_t i = indexOf(id);
        backs[i] = colour;
        if (brushes[i]) DeleteObject(brushes[i]);
        brushes[i] = CreateSolidBrush(colorref(colour));
    }

    // The brush a themed control or the form paints with; null leaves the
    // platform's colour.
    HBRUSH brushFor(HWND control, HDC dc) const {
        const auto id = idOf(control);
        if (!id || !themed[indexOf(*id)]) return nullptr;
        SetBkColor(dc, colorref(backs[indexOf(*id)]));
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        return brushes[indexOf(*id)];
    }

    // The form or one of its controls; nothing for any other window (a
    // combo box's own edit field or list, for instance).
    std::optional<ControlId> idOf(HWND window) const {
        if (window == form) return ControlId::Form1;
        const int index = GetDlgCtrlID(window) - kFirstCommandId;
        if (index <= 0 || index >= static_cast<int>(kControlIdCount)) return std::nullopt;
        if (controls[static_cast<std::size_t>(index)] != window) return std::nullopt;
        return static_cast<ControlId>(index);
    }

    void buildForm(const FormDesign& d);
    void buildMenu(const MenuDesign& m);
    void buildControls(const FormDesign& d);
    void layout(UINT newDpi);
    void sizeCombo(HWND combo, const ControlDesign& c) const;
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

void Toolkit::Impl::buildForm(const FormDesign& d) {
    registerFormClass();
    form = CreateWindowExW(kFormExStyle, kFormClass, wide(d.title).c_str(), kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!form) throw std::runtime_error("cannot create the form's window");
    SetPropW(form, kFormProperty, form);
    dpi = dpiOf(form);
    if (const ThemeTarget* target = themeTargetOf(d, ControlId::Form1)) {
        themed[indexOf(ControlId::Form1)] = true;
        setColour(ControlId::Form1, d.startTheme.colourFor(target->colour));
    }
    buildMenu(d.menu);
}

void Toolkit::Impl::buildMenu(const MenuDesign& m) {
    menu = CreateMenu();
    HMENU popup = CreatePopupMenu();
    AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(kFirstCommandId) + indexOf(m.item),
                wide(m.itemCaption).c_str());
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), wide(m.caption).c_str());
    SetMenu(form, menu);
}

void Toolkit::Impl::buildControls(const FormDesign& d) {
    // In tab order, which is also the order the dialog manager tabs and
    // stacks in: the inputs over the frames and labels they lie on.
    std::vector<const ControlDesign*> order;
    for (const ControlDesign& c : d.controls) order.push_back(&c);
    std::stable_sort(order.begin(), order.end(),
                     [](const ControlDesign* l, const ControlDesign* r) { return l->tabIndex < r->tabIndex; });
    // Parents first, so that a control inside a frame finds it.
    std::stable_partition(order.begin(), order.end(),
                          [](const ControlDesign* c) { return c->parent == ControlId::Form1; });

    const ControlDesign* previous = nullptr;
    for (const ControlDesign* c : order) {
        const std::size_t i = indexOf(c->id);
        DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kindStyle(*c);
        // Option buttons of one frame make one group; every other control
        // is a group of its own, so arrows move within the pair only.
        const bool sameGroup = previous && c->kind == ControlKind::OptionButton &&
                               previous->kind == ControlKind::OptionButton && previous->group == c->group;
        if (!sameGroup) style |= WS_GROUP;
        // The option pair is one Tab stop, on its selected button.
        const bool tabStop = c->tabStop == TabStop::Tab && (c->kind != ControlKind::OptionButton || c->selected);
        if (tabStop) style |= WS_TABSTOP;
        const DWORD exStyle = c->kind == ControlKind::TextBox && c->border ? WS_EX_CLIENTEDGE : 0;
        HWND parent = c->parent == ControlId::Form1 ? form : find(c->parent);
        HWND hwnd =
            CreateWindowExW(exStyle, windowClass(c->kind), wide(c->caption).c_str(), style, 0, 0, 0, 0, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstCommandId) + static_cast<INT_PTR>(i)),
                            GetModuleHandleW(nullptr), nullptr);
        if (!hwnd) throw std::runtime_error("cannot create " + std::string(controlName(c->id)));
        controls[i] = hwnd;
        designs[i] = c;
        if (c->parent == ControlId::Form1) previous = c;

        if (const ThemeTarget* target = themeTargetOf(d, c->id)) {
            themed[i] = true;
            setColour(c->id, d.startTheme.colourFor(target->colour));
        }
        switch (c->kind) {
            case ControlKind::Frame: SetWindowSubclass(hwnd, frameProc, kFrameSubclassId, 0); break;
            case ControlKind::ComboBox:
                for (std::size_t item = 0; item < c->items.size(); ++item) {
                    const auto at =
                        SendMessageW(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(c->items[item]).c_str()));
                    SendMessageW(hwnd, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(item));
                }
                break;
            case ControlKind::TextBox:
                if (c->maxLength > 0) {
                    SendMessageW(hwnd, EM_SETLIMITTEXT, static_cast<WPARAM>(c->maxLength), 0);
                    keepWholeCharacters(hwnd);
                }
                break;
            case ControlKind::OptionButton:
                SendMessageW(hwnd, BM_SETCHECK, c->selected ? BST_CHECKED : BST_UNCHECKED, 0);
                break;
            case ControlKind::PushButton:
                if (c->defaultButton) {
                    defaultButton = c->id;
                    SendMessageW(form, DM_SETDEFID, static_cast<WPARAM>(GetDlgCtrlID(hwnd)), 0);
                }
                break;
            case ControlKind::Label: break;
        }
        if (!c->accessibleName.empty()) nameForScreenReaders(hwnd, wide(c->accessibleName));
    }

    // Stack the window's own children in that order, top first.
    HWND above = HWND_TOP;
    for (const ControlDesign* c : order) {
        if (c->parent != ControlId::Form1) continue;
        HWND hwnd = controls[indexOf(c->id)];
        SetWindowPos(hwnd, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = hwnd;
    }
}

// The field of a drop-down combo box is as high as its font makes it;
// set its item height so that the closed box has the designed height.
// Steps from the height last set rather than the one read back: Wine reads
// back two pixels more than it was given.
void Toolkit::Impl::sizeCombo(HWND combo, const ControlDesign& c) const {
    const int height = pixels(c.height, dpi);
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

void Toolkit::Impl::layout(UINT newDpi) {
    dpi = newDpi;
    std::vector<HFONT> old = std::move(fonts);
    fonts.clear();
    auto fontFor = [&](const FontDesign& f) {
        const FontDesign& use = f.family.empty() ? design->font : f;
        const int height = -MulDiv(static_cast<int>(std::lround(use.pointSize * 100)), static_cast<int>(dpi), 7200);
        HFONT font =
            CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, wide(use.family).c_str());
        fonts.push_back(font);
        return font;
    };
    SendMessageW(form, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(design->font)), FALSE);
    for (const ControlDesign& c : design->controls) {
        HWND hwnd = controls[indexOf(c.id)];
        int left = c.left;
        int top = c.top;
        if (c.parent != ControlId::Form1) {
            const ControlDesign& parent = *designs[indexOf(c.parent)];
            left -= parent.left;
            top -= parent.top;
        }
        HFONT font = fontFor(c.font);
        if (c.kind == ControlKind::Label) font = fitCaption(hwnd, font, pixels(c.width, dpi), fonts);
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        int height = pixels(c.height, dpi);
        // A drop-down's window height is that of its open list: room for
        // every item.
        if (c.kind == ControlKind::ComboBox) {
            const auto item = static_cast<int>(SendMessageW(hwnd, CB_GETITEMHEIGHT, 0, 0));
            height += item * static_cast<int>(c.items.size()) + 2;
        }
        SetWindowPos(hwnd, nullptr, pixels(left, dpi), pixels(top, dpi), pixels(c.width, dpi), height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        if (c.kind == ControlKind::ComboBox) sizeCombo(hwnd, c);
    }
    for (HFONT font : old) DeleteObject(font);

    // The client area as designed, below the menu bar however many lines
    // the bar takes.
    const SIZE client{pixels(design->clientWidth, dpi), pixels(design->clientHeight, dpi)};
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
    const ControlDesign* c = designs[static_cast<std::size_t>(index)];
    const bool button = c && (c->kind == ControlKind::PushButton || c->kind == ControlKind::OptionButton);
    if (code != BN_CLICKED && !(code == BN_DOUBLECLICKED && button)) return;
    if (const auto& handler = handlers[static_cast<std::size_t>(index)]) handler();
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
            drawPushButtonFace(item, colorref(backs[indexOf(*id)]), *id == defaultButton);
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
        return DefDlgProcW(hwnd, message, wParam, lParam);
    }
    return impl->handle(message, wParam, lParam);
}

Toolkit::Toolkit(const FormDesign& design) : impl_(std::make_unique<Impl>()) {
    impl_->design = &design;
    impl_->buildForm(design);
    impl_->buildControls(design);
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
    if (impl_->form) DestroyWindow(impl_->form);
    for (HBRUSH brush : impl_->brushes)
        if (brush) DeleteObject(brush);
    for (HFONT font : impl_->fonts) DeleteObject(font);
}

void Toolkit::show() {
    ShowWindow(impl_->form, SW_SHOWNORMAL);
    SetForegroundWindow(impl_->form);
    // The focus starts on the first control that Tab reaches.
    if (HWND first = GetNextDlgTabItem(impl_->form, nullptr, FALSE))
        SendMessageW(impl_->form, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    UpdateWindow(impl_->form);
}

std::string Toolkit::comboText(ControlId control) const {
    impl_->designOf(control, ControlKind::ComboBox);
    return utf8(windowText(impl_->find(control)));
}

std::string Toolkit::text(ControlId control) const {
    impl_->designOf(control, ControlKind::TextBox);
    return utf8(windowText(impl_->find(control)));
}

void Toolkit::setText(ControlId control, std::string_view text) {
    impl_->designOf(control, ControlKind::TextBox);
    SetWindowTextW(impl_->find(control), wide(text).c_str());
}

bool Toolkit::isSelected(ControlId control) const {
    impl_->designOf(control, ControlKind::OptionButton);
    return SendMessageW(impl_->find(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Toolkit::setBackColour(ControlId target, Colour colour) {
    HWND hwnd = impl_->find(target);
    impl_->themed[indexOf(target)] = true;
    impl_->setColour(target, colour);
    // At once, children included: a frame's labels and the form's controls.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

Colour Toolkit::backColour(ControlId target) const {
    impl_->find(target);
    return impl_->backs[indexOf(target)];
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
    if (control != impl_->design->menu.item) impl_->find(control);
    impl_->handlers[indexOf(control)] = std::move(handler);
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
