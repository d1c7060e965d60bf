/*
 * Turns the refusal counts into a total and into lines for a reader. Each array is indexed by the
 * number of its refusal, and the text table of the same kind is read at the same index, so
 * enumerators and texts must stay in step. Refusals that never happened give no line.
 */
#include "form/refusal_tally.hpp"

#include <numeric>

#include "i18n/translate.hpp"

namespace kestrova::form {
namespace {

// Records whose fields cannot be trusted are refused before the horse and
// the date are read from them.
bool readFirst(std::size_t i) noexcept {
    return i == static_cast<std::size_t>(Refusal::MalformedRecord) ||
           i == static_cast<std::size_t>(Refusal::WrongFieldCount);
}

// The placeholders are numbered, so a translation may put the count before the name.
std::string lineOf(std::uint64_t n, std::string_view name) {
    return i18n::message("refused as {1}: {2}", {name, std::to_string(n)});
}

}  // namespace

std::uint64_t RefusalTally::total() const noexcept {
    return std::accumulate(rating_.begin(), rating_.end(), std::uint64_t{0}) +
           std::accumulate(form_.begin(), form_.end(), std::uint64_t{0});
}

std::vector<std::string> RefusalTally::lines(bool english) const {
    std::vector<std::string> out;
    const auto rating = [&](std::size_t i) {
        const RefusalText& t = kRefusalTexts[i];
        out.push_back(lineOf(rating_[i], english ? t.name : t.japanese));
    };
    // Rating refusals take two passes around the form's own, split by readFirst, so each one met
    // is written once.
    for (std::size_t i = 0; i < rating_.size(); ++i) {
        if (rating_[i] > 0 && readFirst(i)) rating(i);
    }
    for (std::size_t i = 0; i < form_.size(); ++i) {
        if (form_[i] == 0) continue;
        const FormRefusalText& t = kFormRefusalTexts[i];
        out.push_back(lineOf(form_[i], english ? t.name : t.japanese));
    }
    for (std::size_t i = 0; i < rating_.size(); ++i) {
        if (rating_[i] > 0 && !readFirst(i)) rating(i);
    }
    return out;
}

}  // namespace kestrova::form
