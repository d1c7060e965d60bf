// One run of the program over its inputs: one output header, the records of
// every input in order, and the exit status they add up to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv/reader.hpp"
#include "rate/output_sink.hpp"
#include "rate/record_rater.hpp"

namespace kestrova::rate {

class RateRun {
public:
    explicit RateRun(OutputSink& out) : out_(out) {}

    // "-" is standard input. Problems are reported on standard error and
    // remembered for the exit status; the run goes on with the next input.
    void rateInput(const std::string& path);

    int exitStatus() const noexcept;

private:
    void rateRecords(csv::Reader& reader, std::string_view label);
    void rateRecord(const csv::Record& record, std::string_view label);
    bool acceptHeader(const csv::Record& header, std::string_view label);
    bool adoptFirstHeader(const csv::Record& header, std::string_view label);

    OutputSink& out_;
    std::vector<std::string> header_;  // of the first input with a usable one
    std::optional<RecordRater> rater_;
    bool dataError_ = false;
    bool inputError_ = false;
};

}  // namespace kestrova::rate
