// The Win32 program's start-up and message loop, for the program and for
// the window's tests alike.
#include <windows.h>
// windows.h before the other system headers, which build on it.
#include <objbase.h>

#include "dpi.hpp"
#include "toolkit.hpp"
#include "win32_handles.hpp"

namespace kestrova::window {

struct Application::Impl {
    bool com = false;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
    (void)argc;
    (void)argv;
    win32::declarePerMonitorDpiAwareness();
    // Screen readers get the controls' objects through COM.
    impl_->com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

Application::~Application() {
    if (impl_->com) CoUninitialize();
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
