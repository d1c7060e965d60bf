// What the window does when asked for an index or for its version.
#pragma once

#include "messages.hpp"

namespace kestrova::window {

class Toolkit;

// Reads the seven inputs, rates them once, and writes Text5 or shows the
// box of the first failed test.
void Command1_Click(Toolkit& toolkit);

void coment1_sub(Toolkit& toolkit);  // no venue
void coment2_sub(Toolkit& toolkit);  // no going
void coment3_sub(Toolkit& toolkit);  // distance missing or unusable
void coment4_sub(Toolkit& toolkit);  // time out of range or no number

void vol_Click(Toolkit& toolkit);

}  // namespace kestrova::window
