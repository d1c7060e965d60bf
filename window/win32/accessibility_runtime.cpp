/*
 * The first call loads the libraries, starts COM on the calling thread and resolves the functions;
 * the outcome, failure included, is kept for later calls. Ending reads the flag set on that first
 * call, so a run that was never asked ends nothing.
 */
#include "accessibility_runtime.hpp"

#include <objbase.h>

#include <cstring>

namespace kestrova::window::win32 {
namespace {

template <typename F>
bool resolve(HMODULE module, const char* name, F& function) {
    FARPROC proc = module ? GetProcAddress(module, name) : nullptr;
    static_assert(sizeof(function) == sizeof(proc));
    // The bytes are copied because GetProcAddress returns one generic function type; a missing
    // module or function leaves null.
    std::memcpy(&function, &proc, sizeof(function));
    return function != nullptr;
}

// Set on the window's thread only: every caller is a window procedure or
// the application that runs their message loop.
bool comStarted = false;

}  // namespace

const AccessibilityRuntime* accessibilityRuntime() {
    static const AccessibilityRuntime* runtime = []() -> const AccessibilityRuntime* {
        static AccessibilityRuntime r;
        HMODULE ole32 = LoadLibraryW(L"ole32.dll");
        decltype(&::CoInitializeEx) coInitializeEx = nullptr;
        if (!resolve(ole32, "CoInitializeEx", coInitializeEx)) return nullptr;
        // Objects handed to screen readers are marshalled through COM.
        comStarted = SUCCEEDED(coInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
        HMODULE oleaut32 = LoadLibraryW(L"oleaut32.dll");
        const bool found = resolve(oleacc, "CreateStdAccessibleObject", r.createStdAccessibleObject) &&
                           resolve(oleacc, "LresultFromObject", r.lresultFromObject) &&
                           resolve(oleaut32, "SysAllocString", r.sysAllocString);
        // All or nothing: one missing function gives the caller null, though COM stays started
        // until endAccessibilityRuntime.
        return found ? &r : nullptr;
    }();
    return runtime;
}

void endAccessibilityRuntime() {
    if (!comStarted) return;
    comStarted = false;
    decltype(&::CoUninitialize) coUninitialize = nullptr;
    // ole32.dll was loaded and not freed, so its handle is found without loading it again.
    if (resolve(GetModuleHandleW(L"ole32.dll"), "CoUninitialize", coUninitialize)) coUninitialize();
}

}  // namespace kestrova::window::win32
