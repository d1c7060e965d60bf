// kestrova-rate --jobs N: an input's records rated on N threads, a piece of
// about a megabyte each, and written back in input order. Only the records
// are split: the lines above the header and the header are read once
// before, and every piece is read as the rest of the same input (its
// encoding, delimiter and columns). Each piece's output and messages are
// kept until the pieces before it are written, so standard output and
// standard error are those of one job, byte for byte.
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "lib/table/in_order_work.hpp"
#include "lib/table/input_pieces.hpp"
#include "rate/rate_run.hpp"

namespace kestrova::rate {
namespace {

// The bytes of a piece that could not be read alone, and what follows them.
class RestBytes final : public table::InputBytes {
public:
    RestBytes(std::string_view read, table::InputBytes& rest) noexcept : read_(read), rest_(rest) {}
    std::size_t read(std::span<char> out) override {
        if (read_.empty()) return rest_.read(out);
        const std::size_t n = std::min(out.size(), read_.size());
        std::copy_n(read_.data(), n, out.data());
        read_.remove_prefix(n);
        return n;
    }
    void rewind() override {}  // read once, never told anew

private:
    std::string_view read_;
    table::InputBytes& rest_;
};

}  // namespace

struct RateRun::Piece {
    table::InputPieces::Piece input;
    std::string out;
    std::unique_ptr<OutputSink> sink;  // into out, kept for the next piece
    std::vector<std::pair<std::string, std::string>> messages;
    bool dataError = false;
    // The line of the first record the piece cannot read alone; it and all
    // after it are read once the pieces before are written.
    std::optional<std::size_t> stoppedAt;
    std::exception_ptr failure;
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
    return options_.jobs > 1 && !options_.variant && !options_.tally && !options_.input.ratings;
#endif
}

// Twice as many pieces as threads: one being worked by each, one read and
// waiting, so that no thread waits for the reading or the writing.
bool RateRun::rateInPieces(const RatedInput& input, table::InputBytes& bytes, const std::string& label) {
    const auto unread = input.unread();
    if (!unread) return false;
    table::InputPieces pieces(bytes, *unread, input.delimiter());
    // Of the records not in the encoding, the first of the input is named.
    const std::string_view notInEncoding = table::TableInput::notInEncodingText(input.encoding());
    bool notInEncodingSaid = false;
    const table::Reporter say = [&](std::string_view where, std::string_view what) {
        if (what == notInEncoding) {
            if (notInEncodingSaid) return;
            notInEncodingSaid = true;
        }
        report_(where, what);
    };
    table::InOrderWork<Piece> work(options_.jobs, 2 * std::size_t{options_.jobs},
                                   [&](Piece& p) { ratePiece(input, p, label); });
    std::exception_ptr readFailure;  // raised once the pieces read before it are written
    for (bool more = true;;) {
        while (more && !work.full()) {
            try {
                more = pieces.next(work.toFill().input);
            } catch (...) {
                readFailure = std::current_exception();
                more = false;
            }
            if (more) work.give();
        }
        if (work.empty()) break;
        Piece& p = work.oldest();
        if (p.failure) std::rethrow_exception(p.failure);
        out_.writeThrough(p.out);
        for (const auto& [where, what] : p.messages) say(where, what);
        dataError_ = dataError_ || p.dataError;
        if (p.stoppedAt) {
            const std::size_t line = *p.stoppedAt;
            std::string rest = p.input.bytes.substr(table::offsetOfLine(p.input.bytes, p.input.firstLine, line));
            for (work.release(); !work.empty(); work.release()) rest += work.oldest().input.bytes;
            rest += pieces.takeRest();
            rateRest(input, rest, pieces.source(), line, label, say);
            return true;
        }
        work.release();
    }
    if (readFailure) std::rethrow_exception(readFailure);
    return true;
}

void RateRun::ratePiece(const RatedInput& from, Piece& p, const std::string& label) const {
    try {
        p.out.clear();
        p.messages.clear();
        p.stoppedAt.reset();
        p.failure = nullptr;
        if (!p.sink) p.sink = std::make_unique<OutputSink>(p.out);
        const table::Reporter keep = [&p](std::string_view where, std::string_view what) {
            p.messages.emplace_back(where, what);
        };
        table::MemoryBytes bytes(p.input.bytes);
        RatedInput input(bytes, from, p.input.firstLine, keep);
        RateRun run(*this, *p.sink, keep);
        run.startInput(from);
        for (RatedLine line;;) {
            const std::size_t said = p.messages.size();
            const bool erred = input.dataError() || run.dataError_;
            if (!input.next(line)) break;
            if (line.malformed && !p.input.last && table::cannotEndPiece(*line.record)) {
                p.messages.resize(said);
                p.stoppedAt = line.line;
                p.dataError = erred;
                break;
            }
            run.rateLine(line, label);
        }
        p.sink->flush();
        if (!p.stoppedAt) p.dataError = input.dataError() || run.dataError_;
    } catch (...) {
        p.failure = std::current_exception();
    }
}

// From a record a piece could not read alone to the end of the input, in
// one go, as one job reads it.
void RateRun::rateRest(const RatedInput& from, std::string_view read, table::InputBytes& rest, std::size_t line,
                       const std::string& label, const table::Reporter& report) {
    RestBytes bytes(read, rest);
    RatedInput input(bytes, from, line, report);
    for (RatedLine l; input.next(l);) rateLine(l, label);
    dataError_ = dataError_ || input.dataError();
}

}  // namespace kestrova::rate
