// An input's records read and rated on threads, a piece each (see
// lib/table/input_pieces.hpp), and taken back in input order: what a
// program makes of each record is kept with its piece until the pieces
// before it are taken, and so are the messages, so that a program reading
// with N threads says and writes what it says and writes with one.
//
//   struct MyPiece : RatedPiece { std::string out; };
//   ratePieces<MyPiece>(input, bytes, jobs, report,
//       [&](MyPiece& p) { ratePiece(input, p, [&](const RatedLine& l, const table::Reporter& r,
//                                                 const RatedInput& reading) { ... }); },
//       [&](MyPiece& p, const auto& sayUpTo) { /* in input order */ },
//       [&](RatedInput& rest) { /* the rest of the input, read by the caller's thread */ });
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lib/rating/rated_input.hpp"
#include "lib/table/in_order_work.hpp"
#include "lib/table/input_pieces.hpp"

namespace kestrova::rate {

struct RatedPiece {
    table::InputPieces::Piece input;
    struct Message {
        std::size_t before;  // the lines of the piece given to use before it was reported
        std::string where, what;
    };
    std::vector<Message> messages;  // said as the piece is taken
    bool dataError = false;
    // The line of the first record the piece cannot read alone; it and all
    // after it are read by the rest's reading.
    std::optional<std::size_t> stoppedAt;
    std::exception_ptr failure;
};

// On a worker thread: every line of the piece, rated, to use(line, report,
// reading), with report keeping the messages in the piece and reading the
// piece's own RatedInput (whose record() and recordPrint() are the line's). The piece's dataError is
// the reading's; use keeps any of its own.
template <class Use>
void ratePiece(const RatedInput& from, RatedPiece& p, Use&& use) {
    try {
        p.messages.clear();
        p.stoppedAt.reset();
        p.failure = nullptr;
        std::size_t given = 0;
        const table::Reporter keep = [&p, &given](std::string_view where, std::string_view what) {
            p.messages.push_back({given, std::string(where), std::string(what)});
        };
        table::MemoryBytes bytes(p.input.bytes);
        RatedInput input(bytes, from, p.input.firstLine, keep);
        for (RatedLine line;; ++given) {
            const std::size_t said = p.messages.size();
            const bool erred = input.dataError();
            if (!input.next(line)) break;
            if (line.malformed && !p.input.last && table::cannotEndPiece(*line.record)) {
                p.messages.resize(said);
                p.stoppedAt = line.line;
                p.dataError = erred;
                return;
            }
            use(line, keep, input);
        }
        p.dataError = input.dataError();
    } catch (...) {
        p.failure = std::current_exception();
    }
}

namespace pieces_detail {

// The messages of the pieces, said in order; of the records not in the
// encoding only the input's first is named, as one reading names it.
class Sayer {
public:
    Sayer(const table::Reporter& report, encoding::Encoding e);
    void operator()(std::string_view where, std::string_view what);

private:
    const table::Reporter& report_;
    std::string_view notInEncoding_;
    bool said_ = false;
};

// The rest of the input from a piece that could not be read alone: its
// bytes from that record on and the pieces read after it, then the input.
class RestBytes final : public table::InputBytes {
public:
    RestBytes(std::string read, table::InputBytes& rest) noexcept : read_(std::move(read)), rest_(rest) {}
    std::size_t read(std::span<char> out) override;
    void rewind() override {}  // read once, never told anew

private:
    std::string read_;
    std::size_t given_ = 0;
    table::InputBytes& rest_;
};

}  // namespace pieces_detail

// Reads the records after the one input just gave on jobs threads:
// work(piece) on a thread, take(piece, sayUpTo) on the caller's in input
// order, and rest(input) for the rest of an input a piece could not end.
// take may call sayUpTo(n) to have the messages reported before the piece's
// line n was given said first, where they stand among its own; the rest
// are said after it. False, with
// nothing read, when the input cannot be cut here. Throws as the bytes'
// read does, or a piece's work, once the pieces before it are taken.
template <class Piece, class Work, class Take, class Rest>
bool ratePieces(const RatedInput& input, table::InputBytes& bytes, unsigned jobs, const table::Reporter& report,
                Work&& work, Take&& take, Rest&& rest) {
    const auto unread = input.unread();
    if (!unread) return false;
    table::InputPieces pieces(bytes, *unread, input.delimiter());
    pieces_detail::Sayer say(report, input.encoding());
    // Twice as many pieces as threads: one being worked by each, one read
    // and waiting, so that no thread waits for the reading or the taking.
    table::InOrderWork<Piece> workers(jobs, 2 * std::size_t{jobs}, std::function<void(Piece&)>(work));
    std::exception_ptr readFailure;  // raised once the pieces read before it are taken
    for (bool more = true;;) {
        while (more && !workers.full()) {
            try {
                more = pieces.next(workers.toFill().input);
            } catch (...) {
                readFailure = std::current_exception();
                more = false;
            }
            if (more) workers.give();
        }
        if (workers.empty()) break;
        Piece& p = workers.oldest();
        if (p.failure) std::rethrow_exception(p.failure);
        std::size_t said = 0;
        const auto sayUpTo = [&](std::size_t lines) {
            for (; said < p.messages.size() && p.messages[said].before <= lines; ++said)
                say(p.messages[said].where, p.messages[said].what);
        };
        take(p, sayUpTo);
        sayUpTo(static_cast<std::size_t>(-1));
        if (p.stoppedAt) {
            const std::size_t line = *p.stoppedAt;
            std::string rested = p.input.bytes.substr(table::offsetOfLine(p.input.bytes, p.input.firstLine, line));
            for (workers.release(); !workers.empty(); workers.release()) rested += workers.oldest().input.bytes;
            rested += pieces.takeRest();
            pieces_detail::RestBytes restBytes(std::move(rested), pieces.source());
            RatedInput restInput(restBytes, input, line,
                                 [&say](std::string_view where, std::string_view what) { say(where, what); });
            rest(restInput);
            return true;
        }
        workers.release();
    }
    if (readFailure) std::rethrow_exception(readFailure);
    return true;
}

}  // namespace kestrova::rate
