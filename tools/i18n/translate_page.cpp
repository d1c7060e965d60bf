// translate() in the page: English, as the command line says it under the C
// locale, unless the page hands over a compiled catalogue (the build's
// kestrova-ja.mo) for the tools to speak its language, as under a Japanese
// locale.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>

#include "i18n/mo_catalogue.hpp"
#include "i18n/translate.hpp"

namespace kestrova::i18n {
namespace {

std::optional<MoCatalogue> catalogue;
std::string pending;

}  // namespace

const char* translate(const char* msgid) noexcept {
    if (!catalogue) return msgid;
    // A catalogue's texts end in a NUL, so the view is a C string.
    const auto found = catalogue->find(msgid);
    return found ? found->data() : msgid;
}

}  // namespace kestrova::i18n

extern "C" {

// Room for a catalogue's bytes; kestrova_tools_use_catalogue() then takes
// them (or, given 0 bytes, goes back to English).
EMSCRIPTEN_KEEPALIVE char* kestrova_tools_catalogue(std::size_t bytes) {
    kestrova::i18n::pending.assign(bytes, '\0');
    return kestrova::i18n::pending.data();
}

// Gives whether the catalogue could be read; English stays when not.
EMSCRIPTEN_KEEPALIVE int kestrova_tools_use_catalogue() {
    using kestrova::i18n::catalogue;
    catalogue.reset();
    if (!kestrova::i18n::pending.empty())
        catalogue = kestrova::i18n::MoCatalogue::read(std::move(kestrova::i18n::pending));
    kestrova::i18n::pending.clear();
    return catalogue.has_value() ? 1 : 0;
}

}  // extern "C"
