// One run of kestrova-rate over its inputs, as CSV: one output header, the
// lines of every input in order with the index and refusal columns, and the
// exit status they add up to.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/rating/rated_input.hpp"
#include "lib/table/encoding/converter.hpp"
#include "lib/table/encoding/encoding.hpp"
#include "lib/table/file_source.hpp"
#include "lib/variant/variant_pass.hpp"
#include "rate/output_sink.hpp"

namespace kestrova::rate {

// What a run wrote, for a caller that shows it (the page) without reading
// the output again.
struct RunTally {
    std::size_t records = 0;  // data records, with an index or a refusal
    std::size_t refused = 0;
    std::optional<encoding::Encoding> encoding;  // of the output; none before a usable header
    char delimiter = ',';
    bool crlf = false;               // lines end in CR LF
    bool byteOrderMark = false;      // the output starts with UTF-8's
    csv::CellSink* cells = nullptr;  // given the cells of every record written, when set
};

struct RunOptions {
    InputOptions input;
    bool japanese = false;        // the refusal column in Japanese
    std::optional<int> decimals;  // the index rounded to this many decimals; else the window's text
    // --variant: the settled pass whose variants every record is written
    // with, and standard input as its first reading kept it.
    const VariantPass* variant = nullptr;
    table::FileSource* standardInput = nullptr;
    RatingStore* ratings = nullptr;  // the first reading's ratings, taken instead of rating again
    RunTally* tally = nullptr;       // counted into when given
    // Threads rating the records of an input side by side, the output and
    // messages the same as with one; not with variant, tally or ratings.
    unsigned jobs = 1;
};

class RateRun {
public:
    // Problems go to report, by default standard error ("kestrova-rate:
    // WHERE: WHAT"). The options must outlive the run.
    RateRun(OutputSink& out, const RunOptions& options, table::Reporter report = {});

    // "-" is standard input. Problems are reported and remembered for the
    // exit status; the run goes on with the next input.
    void rateInput(const std::string& path);

    // The same for bytes the caller holds, such as a file given to a page.
    void rateInput(table::InputBytes& bytes, const std::string& label);

    int exitStatus() const noexcept;

private:
    struct Piece;
    // For a piece of an input rated on a thread of its own: from's header,
    // columns and options, writing to out and reporting to report.
    RateRun(const RateRun& from, OutputSink& out, table::Reporter report);

    void rateLines(RatedInput& input, table::InputBytes& bytes, const std::string& label);
    void rateLine(const RatedLine& line, const std::string& label, const RatedInput& input);
    bool inPieces() const noexcept;
    bool rateInPieces(const RatedInput& input, table::InputBytes& bytes, const std::string& label);
    void ratePiece(const RatedInput& from, Piece& piece, const std::string& label) const;
    bool acceptHeader(const RatedInput& input, const std::string& label);
    void writeRecord(const RatedLine& line, const std::string& label, const RatedInput& input);
    void startInput(const RatedInput& input);
    std::string_view refusalText(Refusal r) const noexcept;

    OutputSink& out_;
    const RunOptions& options_;
    table::Reporter report_;
    std::vector<std::string> header_;  // of the first input with a usable one, in UTF-8
    ResultColumns results_;
    std::optional<encoding::Encoding> outputEncoding_;
    char outputDelimiter_ = ',';
    bool crlf_ = false;
    std::unique_ptr<encoding::Converter> recode_;  // from this input's encoding to the output's
    std::string rounded_;
    std::string variantText_, adjustedText_;
    const Rating conflicted_{.early = Refusal::ConflictingRun};
    std::array<std::string, kRefusalTexts.size()> japanese_;  // in the encoding of the input being rated
    bool writeHeader_ = false;                                // the first input's header is yet to be written
    bool dataError_ = false;
    bool inputError_ = false;
    bool usageError_ = false;
};

}  // namespace kestrova::rate
