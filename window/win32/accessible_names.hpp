// The names screen readers announce for the inputs. A control's standard
// MSAA object is wrapped so that it answers with the design's name and
// otherwise as the system's own would.
#pragma once

#include <windows.h>

#include <string>

namespace kestrova::window::win32 {

void nameForScreenReaders(HWND control, std::wstring name);

}  // namespace kestrova::window::win32
