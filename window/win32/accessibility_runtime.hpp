// The COM and MSAA calls the accessible names need, loaded on the first
// question from a screen reader: loading OLE and starting COM is a
// noticeable part of the window's start under Wine, and most runs are
// never asked.
#pragma once

#include <windows.h>
// windows.h before the other system headers, which build on it.
#include <oleacc.h>

namespace kestrova::window::win32 {

// The functions, resolved with COM started on the calling (the window's)
// thread; null when the system has no MSAA.
struct AccessibilityRuntime {
    decltype(&::CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
    decltype(&::LresultFromObject) lresultFromObject = nullptr;
    decltype(&::SysAllocString) sysAllocString = nullptr;
};

const AccessibilityRuntime* accessibilityRuntime();

// Ends COM on this thread if accessibilityRuntime started it.
void endAccessibilityRuntime();

}  // namespace kestrova::window::win32
