/*
 * Assembles the version box's text anew on each call from kRelease.
 */
#include "messages.hpp"

#include "kestrova/version.hpp"

namespace kestrova::window {

std::string versionPrompt() {
    return "Kestrova　スピード指数計算\r\n\r\n　Ver " + std::string(kRelease) + "\r\n  Freeware";
}

}  // namespace kestrova::window
