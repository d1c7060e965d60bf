#include "accessible_names.hpp"

// initguid.h first: the annotation GUIDs are defined here, not imported.
#include <initguid.h>
// then the accessibility header that declares them
#include <oleacc.h>

namespace kestrova::window::win32 {

AccessibleNames::AccessibleNames() {
    void* services = nullptr;
    if (SUCCEEDED(
            CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices, &services)))
        services_ = static_cast<IAccPropServices*>(services);
}

AccessibleNames::~AccessibleNames() {
    if (services_) services_->Release();
}

bool AccessibleNames::name(HWND control, const std::wstring& text) {
    if (!services_) return false;
    return SUCCEEDED(services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                               text.c_str()));
}

void AccessibleNames::clear(HWND control) {
    if (!services_) return;
    MSAAPROPID name = PROPID_ACC_NAME;
    services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
}

}  // namespace kestrova::window::win32
