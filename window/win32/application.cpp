// The Win32 program's start-up and message loop, for the program and for
// the window's tests alike.
#include <windows.h>

#include "accessibility_runtime.hpp"
#include "dpi.hpp"
#include "toolkit.hpp"
#include "win32_handles.hpp"

namespace kestrova::window {

struct Application::Impl {};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
    (void)argc;
    (void)argv;
    win32::declarePerMonitorDpiAwareness();
    // COM starts with the first screen reader's question, not here.
}

Application::~Application() {
    win32::endAccessibilityRuntime();
}

int Application::exec() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (win32DialogMessage(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace kestrova::window
