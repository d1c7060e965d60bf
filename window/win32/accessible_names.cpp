/*
 * Subclassing puts namedProc in front of a control's own procedure. When a WM_GETOBJECT message
 * asks for the client object, it creates the system's object, wraps it in NamedAccessible and
 * returns the wrapper as the message's result; other messages go down the subclass chain. The name
 * lives on the heap from nameForScreenReaders until the control's WM_NCDESTROY, while each wrapper
 * holds its own copy. Without the runtime or a system object the question goes down the chain too.
 */
#include "accessible_names.hpp"

#include <commctrl.h>
#include <oleacc.h>

#include <atomic>

#include "accessibility_runtime.hpp"

namespace kestrova::window::win32 {
namespace {

// Together with namedProc this identifies the subclass, so setting and removing must use the same
// value.
constexpr UINT_PTR kSubclassId = 0x4B41;

// The system's object of a control with another name; every other question
// goes to the system's object unchanged.
class NamedAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to inner without adding one; the destructor releases it.
    NamedAccessible(IAccessible* inner, const std::wstring& name, const AccessibilityRuntime& runtime)
        : inner_(inner), name_(name), runtime_(runtime) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (!object) return E_POINTER;
        // These three must yield the wrapper, or a client would be handed the system's object and
        // its name.
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return inner_->QueryInterface(riid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        // The count is kept in a local because the members are gone after the delete.
        if (left == 0) delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // Only the control itself, VT_I4 with CHILDID_SELF (0), gets the given name; a child
        // number such as 1 is passed on.
        if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return inner_->get_accName(child, name);
        if (!name) return E_POINTER;
        *name = runtime_.sysAllocString(name_.c_str());
        return *name ? S_OK : E_OUTOFMEMORY;
    }

    // clang-format off
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { return inner_->GetTypeInfoCount(n); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override { return inner_->GetTypeInfo(i, l, t); }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID r, LPOLESTR* n, UINT c, LCID l, DISPID* d) override { return inner_->GetIDsOfNames(r, n, c, l, d); }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v, EXCEPINFO* e, UINT* a) override { return inner_->Invoke(d, r, l, f, p, v, e, a); }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override { return inner_->get_accParent(p); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* n) override { return inner_->get_accChildCount(n); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT c, IDispatch** d) override { return inner_->get_accChild(c, d); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT c, BSTR* v) override { return inner_->get_accValue(c, v); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT c, BSTR* d) override { return inner_->get_accDescription(c, d); }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT c, VARIANT* r) override { return inner_->get_accRole(c, r); }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT c, VARIANT* s) override { return inner_->get_accState(c, s); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT c, BSTR* h) override { return inner_->get_accHelp(c, h); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* f, VARIANT c, LONG* t) override { return inner_->get_accHelpTopic(f, c, t); }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT c, BSTR* k) override { return inner_->get_accKeyboardShortcut(c, k); }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* c) override { return inner_->get_accFocus(c); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* c) override { return inner_->get_accSelection(c); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT c, BSTR* a) override { return inner_->get_accDefaultAction(c, a); }
    HRESULT STDMETHODCALLTYPE accSelect(LONG f, VARIANT c) override { return inner_->accSelect(f, c); }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* x, LONG* y, LONG* w, LONG* h, VARIANT c) override { return inner_->accLocation(x, y, w, h, c); }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG d, VARIANT s, VARIANT* e) override { return inner_->accNavigate(d, s, e); }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* c) override { return inner_->accHitTest(x, y, c); }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT c) override { return inner_->accDoDefaultAction(c); }
    // Changes nothing in name_, so get_accName keeps its answer for the control itself.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT c, BSTR n) override { return inner_->put_accName(c, n); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT c, BSTR v) override { return inner_->put_accValue(c, v); }
    // clang-format on

private:
    // Private, so that outside code can end the object only through Release.
    ~NamedAccessible() { inner_->Release(); }

    IAccessible* inner_;
    // A copy, since a client may hold the wrapper after the control and the subclass's string are
    // gone.
    std::wstring name_;
    const AccessibilityRuntime& runtime_;
    std::atomic<ULONG> references_{1};
};

LRESULT CALLBACK namedProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* name = reinterpret_cast<std::wstring*>(data);
    const AccessibilityRuntime* runtime = nullptr;
    // Object ids are 32-bit: OBJID_CLIENT is 0xFFFFFFFC, or -4 as a LONG, and the cast makes it
    // match whether or not lParam was sign-extended. The test comes first so that other messages
    // don't load the runtime.
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) runtime = accessibilityRuntime();
    void* inner = nullptr;
    if (runtime &&
        SUCCEEDED(runtime->createStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible), &inner))) {
        auto* named = new NamedAccessible(static_cast<IAccessible*>(inner), *name, *runtime);
        const LRESULT result = runtime->lresultFromObject(__uuidof(IAccessible), wParam, named);
        // Drops the creator's reference, the one the count starts with; without this the wrapper
        // would never be deleted.
        named->Release();
        return result;
    }
    if (message == WM_NCDESTROY) {
        // WM_NCDESTROY is the last message a window gets, so the name is not needed after this;
        // the message itself still goes on down the chain.
        RemoveWindowSubclass(control, namedProc, kSubclassId);
        delete name;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

void nameForScreenReaders(HWND control, std::wstring name) {
    SetWindowSubclass(control, namedProc, kSubclassId, reinterpret_cast<DWORD_PTR>(new std::wstring(std::move(name))));
}

}  // namespace kestrova::window::win32
