// The program's icon, built into the program as a Qt resource.
#pragma once

#include <QIcon>

namespace kestrova::window {

QIcon programIcon();

}  // namespace kestrova::window
