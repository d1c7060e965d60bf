// An owned GDI object (a brush, a font): deleted when its owner goes, so no
// code walks a list of handles to free them.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace kestrova::window::win32 {

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const noexcept { DeleteObject(object); }
};

// H is a handle type such as HBRUSH or HFONT, itself a pointer.
template <typename H>
using GdiObject = std::unique_ptr<std::remove_pointer_t<H>, GdiObjectDeleter>;

using Brush = GdiObject<HBRUSH>;
using Font = GdiObject<HFONT>;

}  // namespace kestrova::window::win32
