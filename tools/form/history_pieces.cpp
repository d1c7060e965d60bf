// kestrova-form --jobs N: each results file's records read and rated on N
// threads, a piece each, every record made the run it is on its way to the
// book (or its refusal) there; the book itself, which holds every horse, is
// filled by one thread in input order, so that runs, duplicates, conflicts
// and refusals come out as with one job. --adjusted reads with one thread.
#include <utility>
#include <vector>

#include "form/history_reader.hpp"
#include "lib/rating/rated_pieces.hpp"

namespace kestrova::form {

struct HistoryReader::Piece : rate::RatedPiece {
    // The piece's lines in order: each record a run, or its refusal. Kept from
    // piece to piece, so that the runs' texts seldom allocate.
    std::vector<PendingRun> runs;
    std::vector<std::optional<RefusedRun>> refused;
    std::vector<bool> isRecord;  // else a blank line
    std::size_t count = 0;
    std::string nameKey;
};

bool HistoryReader::readInPieces(const rate::RatedInput& input, const HorseColumns& at,
                                 const variant::RunKeyColumns& runAt) {
#if defined(__EMSCRIPTEN__)
    return false;  // the page has one thread
#else
    if (jobs_ < 2 || variant_ != nullptr || reading_ == nullptr) return false;
    const auto work = [&](Piece& p) {
        p.count = 0;
        rate::ratePiece(
            input, p, [&](const rate::RatedLine& line, const table::Reporter&, const rate::RatedInput& reading) {
                // One entry a line, so that the piece's messages stand among its runs.
                if (p.count == p.runs.size()) {
                    p.runs.emplace_back();
                    p.refused.emplace_back();
                    p.isRecord.push_back(false);
                }
                p.isRecord[p.count] = line.kind == table::LineKind::Record;
                if (p.isRecord[p.count]) {
                    RefusedRun refused;
                    const bool read = readPending(line, reading, at, runAt, p.runs[p.count], p.nameKey, refused);
                    p.refused[p.count] = read ? std::nullopt : std::optional<RefusedRun>(refused);
                }
                ++p.count;
            });
    };
    const auto enterPiece = [&](Piece& p, const auto& sayUpTo) {
        for (std::size_t i = 0; i < p.count; ++i) {
            // What reading line i reported comes before the run, as with one job.
            sayUpTo(i);
            if (!p.isRecord[i]) continue;
            const std::uint64_t order = order_++;
            if (p.refused[i]) {
                countRefusal(*p.refused[i]);
                continue;
            }
            PendingRun& run = pending_[(first_ + queued_) % kAhead];
            std::swap(run, p.runs[i]);
            run.order = order;
            queue(run);
        }
        dataError_ = dataError_ || p.dataError;
    };
    const auto rest = [&](rate::RatedInput& restInput) {
        for (rate::RatedLine line; restInput.next(line);) {
            if (line.kind != table::LineKind::Record) continue;
            take(line, restInput, at, runAt);
        }
        dataError_ = dataError_ || restInput.dataError();
    };
    return rate::ratePieces<Piece>(input, *reading_, jobs_, report_, work, enterPiece, rest);
#endif
}

}  // namespace kestrova::form
