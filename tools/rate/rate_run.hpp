// One run of the program over its inputs: one output header, the records of
// every input in order, and the exit status they add up to.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "csv/reader.hpp"
#include "encoding/converter.hpp"
#include "encoding/encoding.hpp"
#include "rate/file_source.hpp"
#include "rate/output_sink.hpp"
#include "rate/record_rater.hpp"
#include "rate/variant_pass.hpp"

namespace kestrova::rate {

struct RunOptions {
    std::optional<encoding::Encoding> encoding;  // every input's; else told for each input from its bytes
    bool windowFallback = false;                 // rate unknown venues and goings as the window does
    // --variant: the variant pass that the records are tallied in, or whose
    // variants they are written with.
    VariantPass* variant = nullptr;
    // The first of the two readings --variant takes: records are rated and
    // tallied, nothing is written and nothing said, as the second reading
    // says it all.
    bool tallyOnly = false;
    // Standard input as read before, for a second reading of it.
    FileSource* standardInput = nullptr;
};

class RateRun {
public:
    RateRun(OutputSink& out, const RunOptions& options) : out_(out), options_(options) {}

    // "-" is standard input. Problems are reported on standard error and
    // remembered for the exit status; the run goes on with the next input.
    void rateInput(const std::string& path);

    int exitStatus() const noexcept;

private:
    struct Input {
        std::string_view label;
        encoding::Encoding encoding;
    };

    void rateRecords(csv::Reader& reader, const Input& input);
    void rateRecord(const csv::Record& record, const Input& input);
    bool acceptHeader(const csv::Record& header, const csv::Reader& reader, const Input& input);
    bool adoptFirstHeader(const csv::Record& header, const csv::Reader& reader, const Input& input);
    // The fields as the rater reads them: in UTF-8, converted from CP932 where
    // a field the rater reads (or, for a header, every field) holds more than
    // ASCII. False when one does not convert.
    bool fieldsInUtf8(const csv::Record& record, const Input& input, bool every,
                      std::span<const std::string_view>& fields) {
        if (input.encoding == encoding::Encoding::Utf8) {
            fields = record.fields;
            return true;
        }
        return convertFields(record, every, fields);
    }
    bool convertFields(const csv::Record& record, bool every, std::span<const std::string_view>& fields);
    void startInput(encoding::Encoding e);
    void rateSource(FileSource& source, std::string_view label);
    void say(std::string_view where, std::string_view what) const;

    OutputSink& out_;
    RunOptions options_;
    std::vector<std::string> header_;  // of the first input with a usable one, in UTF-8
    std::optional<RecordRater> rater_;
    ResultColumns results_;
    std::vector<bool> rated_;  // the columns the rater reads, by position
    std::optional<encoding::Encoding> outputEncoding_;
    std::unique_ptr<encoding::Converter> toUtf8_;  // from CP932, for the fields the rater reads
    std::unique_ptr<encoding::Converter> recode_;  // from this input's encoding to the output's
    std::vector<std::string_view> utf8Fields_;
    std::vector<std::string> converted_;
    std::string variantText_, adjustedText_;
    bool dataError_ = false;
    bool inputError_ = false;
};

}  // namespace kestrova::rate
