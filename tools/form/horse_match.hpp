// An entered horse matched with the horse of the book it stands for, and how:
// what the fan reads in the note column.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "form/form_book.hpp"

namespace kestrova::form {

enum class Match { ById, ByName, AmbiguousName, NoRuns };

struct MatchNote {
    Match match;
    std::string_view name;      // in the note column
    std::string_view japanese;  // the same with --japanese
};

inline constexpr std::array<MatchNote, 4> kMatchNotes{{
    {Match::ById, "by-id", "登録番号で一致"},
    {Match::ByName, "by-name", "馬名で一致"},
    {Match::AmbiguousName, "ambiguous-name", "同名馬あり"},
    {Match::NoRuns, "no-runs", "過去走なし"},
}};

constexpr const MatchNote& noteOf(Match m) noexcept {
    return kMatchNotes[static_cast<std::size_t>(m)];
}

struct HorseMatch {
    const Horse* horse = nullptr;  // none unless found
    Match match = Match::NoRuns;
    std::vector<const Horse*> sharing;  // an ambiguous name's horses
};

// The identifier wins whenever both sides have one: an entry with an
// identifier the book has is that horse, and its name never makes it a horse
// of another identifier. Else the name's key finds it, unless two or more
// horses of the book share that key: then none is taken. idIsName is for a
// horse named on the command line, whose text may be either.
HorseMatch matchHorse(const FormBook& book, std::string_view id, std::string_view name, bool idIsName = false);

}  // namespace kestrova::form
