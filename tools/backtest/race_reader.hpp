// Result files read into the walk: every record read as kestrova-form reads
// a run, and put in its race with its finishing position, odds and
// popularity.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "backtest/race_columns.hpp"
#include "backtest/race_walk.hpp"
#include "form/history_reader.hpp"
#include "i18n/translate.hpp"
#include "lib/variant/run_key.hpp"

namespace kestrova::backtest {

// Records that give a run but no starter of a race.
enum class LeftOut { PlacingUnread, RaceMissing };

struct LeftOutText {
    LeftOut reason;
    std::string_view name;
    std::string_view japanese;
    std::string_view meaning;  // one line for --help, in English (a whole literal)
};

inline constexpr std::array<LeftOutText, 2> kLeftOutTexts{{
    {LeftOut::PlacingUnread, "placing-unread", "着順不明",
     i18n::marked("a finishing position that is no number, 中止, 失格, 取消 or 除外")},
    {LeftOut::RaceMissing, "race-missing", "レースなし", i18n::marked("no race number or race id")},
}};

class RaceReader final : public form::ResultReader {
public:
    RaceReader(Walk& walk, const rate::InputOptions& options, table::Reporter report)
        : ResultReader(options, std::move(report)), walk_(walk) {}

    // One line for each reason met, as the refusals are counted.
    std::vector<std::string> leftOutLines(bool english) const;

private:
    void readRecords(rate::RatedInput& input, const std::string& label) override;
    void take(const rate::RatedLine& line, const rate::RatedInput& input, const form::HorseColumns& horses,
              const RaceColumns& race, const variant::RunKeyColumns& runAt);

    Walk& walk_;
    std::array<std::uint64_t, kLeftOutTexts.size()> leftOut_{};
    std::string key_;
    std::string nameKey_;
};

}  // namespace kestrova::backtest
