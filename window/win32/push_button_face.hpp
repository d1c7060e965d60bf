// Command1's face in its back colour, drawn as a classic push button: the
// default button's outline, the raised or pressed bevel, the caption and
// the focus rectangle.
#pragma once

#include <windows.h>

namespace kestrova::window::win32 {

void drawPushButtonFace(const DRAWITEMSTRUCT& item, COLORREF face, bool isDefault);

}  // namespace kestrova::window::win32
