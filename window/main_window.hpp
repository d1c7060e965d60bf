// The program's one window, Form1: its design and the wiring of its events.
#pragma once

#include "form_design.hpp"
#include "toolkit.hpp"

namespace kestrova::window {

// The design of Form1, in the manner of a form description: every control
// with its place in twips, caption, font, colour, length and tab index.
const FormDesign& form1Design();

class Form1 {
public:
    Form1();

    void show() { toolkit_.show(); }
    Toolkit& toolkit() { return toolkit_; }

private:
    Toolkit toolkit_;
};

}  // namespace kestrova::window
