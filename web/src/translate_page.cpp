// translate() in the page: the tools' messages stay in English, as under the
// C locale, so that the page says exactly what the command line says there.
#include "i18n/translate.hpp"

namespace kestrova::i18n {

const char* translate(const char* msgid) noexcept {
    return msgid;
}

}  // namespace kestrova::i18n
