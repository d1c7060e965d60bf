// kestrova-rate --jobs N: an input's records rated on N threads, a piece of
// about a megabyte each, and written back in input order. Only the records
// are split: the lines above the header and the header are read once
// before, and every piece is read as the rest of the same input (its
// encoding, delimiter and columns). Each piece's output and messages are
// kept until the pieces before it are written, so standard output and
// standard error are those of one job, byte for byte.
#include <memory>
#include <string>

#include "lib/rating/rated_pieces.hpp"
#include "rate/rate_run.hpp"

namespace kestrova::rate {

struct RateRun::Piece : RatedPiece {
    std::string out;
    std::unique_ptr<OutputSink> sink;  // into out, kept for the next piece
    bool writeError = false;           // a character the output encoding cannot hold
};

RateRun::RateRun(const RateRun& from, OutputSink& out, table::Reporter report)
    : out_(out),
      options_(from.options_),
      report_(std::move(report)),
      header_(from.header_),
      results_(from.results_),
      outputEncoding_(from.outputEncoding_),
      outputDelimiter_(from.outputDelimiter_),
      crlf_(from.crlf_) {
    out_.setDelimiter(outputDelimiter_);
    out_.setCrLf(crlf_);
}

bool RateRun::inPieces() const noexcept {
#if defined(__EMSCRIPTEN__)
    return false;  // the page has one thread
#else
    return options_.jobs > 1 && !options_.variant && !options_.tally && !options_.ratings;
#endif
}

bool RateRun::rateInPieces(const RatedInput& input, table::InputBytes& bytes, const std::string& label) {
    return ratePieces<Piece>(
        input, bytes, options_.jobs, report_, [&](Piece& p) { ratePiece(input, p, label); },
        [&](Piece& p, const auto&) {
            out_.writeThrough(p.out);
            dataError_ = dataError_ || p.dataError || p.writeError;
        },
        [&](RatedInput& rest) {
            for (RatedLine line; rest.next(line);) rateLine(line, label, rest);
            dataError_ = dataError_ || rest.dataError();
        });
}

void RateRun::ratePiece(const RatedInput& from, Piece& p, const std::string& label) const {
    p.out.clear();
    if (!p.sink) p.sink = std::make_unique<OutputSink>(p.out);
    std::unique_ptr<RateRun> run;  // made with the piece's reporter
    rate::ratePiece(from, p, [&](const RatedLine& line, const table::Reporter& report, const RatedInput& reading) {
        if (!run) {
            run.reset(new RateRun(*this, *p.sink, report));
            run->startInput(from);
        }
        run->rateLine(line, label, reading);
    });
    p.writeError = run && run->dataError_;
    p.sink->flush();
}

}  // namespace kestrova::rate
