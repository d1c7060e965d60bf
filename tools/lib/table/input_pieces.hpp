// An input's records cut into pieces of about a megabyte, each beginning at
// a record's start, so that the pieces can be read side by side and their
// results put back in input order.
//
//   InputPieces pieces(bytes, *input.unread(), input.delimiter());
//   for (InputPieces::Piece p; pieces.next(p);)  // p.bytes, p.firstLine, p.last
//
// Where a record ends is found as the CSV reader would find it (a quoted
// field may hold line ends) by a scan that looks at the quotes alone in the
// common case. The scan is a good guess, not the reader itself: a reader of
// a piece that is not the last must check that no record of it ran on past
// its end (an unclosed quote, a record too long); see cannotEndPiece.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "lib/table/csv/record.hpp"
#include "lib/table/input_bytes.hpp"
#include "lib/table/table_input.hpp"

namespace kestrova::table {

class InputPieces {
public:
    static constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

    struct Piece {
        std::string bytes;
        std::size_t firstLine = 0;  // of the input, from 1
        bool last = false;          // it runs to the end of the input
    };

    // The rest of an input: what its reader holds unread, then the bytes.
    // Pieces of about pieceBytes (smaller ones for tests).
    InputPieces(InputBytes& rest, const TableInput::Unread& unread, char delimiter,
                std::size_t pieceBytes = kPieceBytes);

    // The next piece into piece (its string's room is reused); false once
    // the input has been given whole. Throws as the bytes' read does.
    bool next(Piece& piece);

    // What no piece has given yet, taken out: for a reading of the rest of
    // the input in one go.
    std::string takeRest() { return std::move(carry_); }
    InputBytes& source() noexcept { return rest_; }

private:
    bool readMore(std::string& bytes, std::size_t upTo);

    InputBytes& rest_;
    std::string carry_;
    std::size_t line_;
    char delimiter_;
    std::size_t pieceBytes_;
    bool end_ = false;  // the bytes have been read to their end
    bool done_ = false;
};

// Where the first record that begins at or after from ends (just after its
// line end), reading bytes from a record's start at 0; nothing when the
// bytes end before it is known.
std::optional<std::size_t> recordBoundaryAfter(std::string_view bytes, std::size_t from, char delimiter);

// A record that a reader of a piece cannot tell alone, when the piece is
// not the last: a quote still open at the piece's end, or a record too long,
// which the bytes after the piece may decide otherwise.
bool cannotEndPiece(const csv::Record& record) noexcept;

// Where line (of the input) begins in a piece that begins on firstLine.
std::size_t offsetOfLine(std::string_view piece, std::size_t firstLine, std::size_t line);

}  // namespace kestrova::table
