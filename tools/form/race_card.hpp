// The field of the next race: a race card's horses, or the horses named on
// the command line, each matched with the horse of the book it stands for.
#pragma once

#include <string>
#include <vector>

#include "form/form_book.hpp"
#include "form/form_table.hpp"
#include "lib/rating/rated_input.hpp"

namespace kestrova::form {

struct RaceField {
    std::vector<FieldEntry> entries;
    std::vector<std::string> passedHeader;  // the card's columns but the horse's, in UTF-8
    bool hasIds = false;                    // a card gave identifiers
};

// A card's horse column is found by the names the results use (horse, 馬名,
// horse-id, 血統登録番号) in the first of its first 10 lines that has one;
// each entry is matched as matchHorse() says. A horse the book does not have
// is an entry without runs.
// Reported problems set dataError; a card that cannot be read throws
// std::system_error.
class RaceCardReader {
public:
    RaceCardReader(const FormBook& book, const rate::InputOptions& options, table::Reporter report)
        : book_(book), options_(options), report_(std::move(report)) {}

    void readCard(const std::string& path, RaceField& field);
    void addHorse(const std::string& name, RaceField& field) const;

    bool dataError() const noexcept { return dataError_; }

private:
    FieldEntry entryOf(std::string_view id, std::string_view name, bool idIsName) const;

    const FormBook& book_;
    const rate::InputOptions& options_;
    table::Reporter report_;
    bool dataError_ = false;
};

}  // namespace kestrova::form
