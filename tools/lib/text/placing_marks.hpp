// The marks a result page prints beside a finishing position: a demotion
// (3(降), 3降, (降)3) and a dead heat (1同, 同1). The horse still finished
// there, so the position is read without them.
#pragma once

#include <string_view>

namespace kestrova::variant {

// The text, in ASCII where full-width ASCII was folded ((降) for （降）),
// with one such mark dropped from its front or its back.
std::string_view withoutPlacingMarks(std::string_view text) noexcept;

}  // namespace kestrova::variant
