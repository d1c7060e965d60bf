// translate() where the C library has no gettext (a WebAssembly build):
// every message stays English.
#include "i18n/catalogue_directory.hpp"
#include "i18n/translate.hpp"

namespace kestrova::i18n {

std::string catalogueDirectory() {
    return {};
}

const char* translate(const char* msgid) noexcept {
    return msgid;
}

}  // namespace kestrova::i18n
