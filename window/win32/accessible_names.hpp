// The names screen readers announce for the inputs, given to the standard
// MSAA objects of the controls by dynamic annotation.
#pragma once

#include <windows.h>

#include <string>

struct IAccPropServices;

namespace kestrova::window::win32 {

class AccessibleNames {
public:
    AccessibleNames();
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;

    // False where the system offers no annotation service.
    bool name(HWND control, const std::wstring& text);
    // Takes the names off again before the controls go.
    void clear(HWND control);

private:
    IAccPropServices* services_ = nullptr;
};

}  // namespace kestrova::window::win32
