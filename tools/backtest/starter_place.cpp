/*
 * Sorts a printed finishing position into one of four kinds: the text is trimmed and folded,
 * looked up whole in two word lists, and only then read as a number.
 */
#include "backtest/starter_place.hpp"

#include <algorithm>
#include <string>

#include "lib/text/ascii_forms.hpp"
#include "lib/text/field_text.hpp"
#include "lib/text/race_fields.hpp"
#include "lib/text/text_forms.hpp"

namespace kestrova::backtest {
namespace {

// These are compared with the folded text, so entries must be written in their folded form.
constexpr std::string_view kNotStarted[] = {"取消", "除外", "出走取消", "競走除外"};
constexpr std::string_view kNotFinished[] = {"中止", "競走中止", "失格"};

template <std::size_t N>
bool among(const std::string_view (&list)[N], std::string_view text) {
    return std::find(std::begin(list), std::end(list), text) != std::end(list);
}

}  // namespace

StarterPlace readStarterPlace(std::string_view text) {
    std::string folded;
    text::appendAsciiForms(text::trimBlanks(text), folded);
    std::string_view t = folded;
    if (among(kNotStarted, t)) return {StarterPlace::NotStarted};
    if (among(kNotFinished, t)) return {StarterPlace::NotFinished};
    // The printed number, with a demotion's or dead heat's mark: 3(降), 1同.
    const std::optional<int> n = variant::readFinishPosition(t);
    // Neither a listed word nor a number: the result is no starter, unlike 中止, which still is one.
    if (!n) return {StarterPlace::Unread};
    return {StarterPlace::Finished, static_cast<unsigned>(*n)};
}

}  // namespace kestrova::backtest
