// The program's one window, Form1: its design applied by the toolkit, and
// the wiring of its events.
#pragma once

#include "toolkit.hpp"

namespace kestrova::window {

class Form1 {
public:
    Form1();

    void show() { toolkit_.show(); }
    Toolkit& toolkit() { return toolkit_; }

private:
    Toolkit toolkit_;
};

}  // namespace kestrova::window
