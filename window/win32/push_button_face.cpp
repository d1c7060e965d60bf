/*
 * Paints an owner-drawn push button from the outside in: default frame, pressed or raised face,
 * caption, focus rectangle. Each frame shrinks the shared rectangle before the face is filled,
 * while caption and focus start again from the full item.
 */
#include "push_button_face.hpp"

#include <string>

#include "gdi_object.hpp"

namespace kestrova::window::win32 {

void drawPushButtonFace(const DRAWITEMSTRUCT& item, COLORREF face, bool isDefault) {
    HDC dc = item.hDC;
    RECT rect = item.rcItem;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    if (isDefault) {
        FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOWFRAME));
        // The frame is one pixel wide: 0,0,100,30 becomes 1,1,99,29, and a pressed default button
        // is filled in 2,2,98,28.
        InflateRect(&rect, -1, -1);
    }
    const Brush brush(CreateSolidBrush(face));
    if (pressed) {
        FrameRect(dc, &rect, GetSysColorBrush(COLOR_BTNSHADOW));
        InflateRect(&rect, -1, -1);
        FillRect(dc, &rect, brush.get());
    } else {
        FillRect(dc, &rect, brush.get());
        DrawEdge(dc, &rect, EDGE_RAISED, BF_RECT);
    }

    const int length = GetWindowTextLengthW(item.hwndItem);
    // One place more for the null that GetWindowTextW writes, cut off again below.
    std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(item.hwndItem, caption.data(), length + 1);
    caption.resize(static_cast<std::size_t>(length));
    RECT text = item.rcItem;
    if (pressed) OffsetRect(&text, 1, 1);
    auto* font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawTextW(dc, caption.c_str(), length, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The device context is the sender's, so its font goes back in before returning.
    if (old) SelectObject(dc, old);

    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT focus = item.rcItem;
        InflateRect(&focus, -4, -4);
        DrawFocusRect(dc, &focus);
    }
}

}  // namespace kestrova::window::win32
