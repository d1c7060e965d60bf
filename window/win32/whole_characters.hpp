// A text box with a maximum length counts UTF-16 units, so a character
// outside the basic plane, typed or pasted into the last place, would be
// cut in half. This keeps such characters whole or leaves them out.
#pragma once

#include <windows.h>

namespace kestrova::window::win32 {

void keepWholeCharacters(HWND edit);

}  // namespace kestrova::window::win32
