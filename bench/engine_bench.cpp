// How fast the speed-index calculation runs over a fixed mix of entries like
// the ones people type, and how many heap allocations one calculation makes.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "kestrova/decimal_separator.hpp"
#include "kestrova/display_text.hpp"
#include "kestrova/number_text.hpp"
#include "kestrova/speed_index.hpp"

// ---- Counting every heap allocation of the process -------------------------

namespace {
// Only ever grows: freeing does not lower it, so a benchmark reads it before and after its loop
// and takes the difference. Relaxed order is enough because the number guards no other data.
std::atomic<std::size_t> g_allocations{0};

// Both replaced forms of operator new come here; the plain one passes alignment 0, which takes the
// malloc branch. As operator new must, it throws instead of returning null.
void* countedAllocation(std::size_t size, std::size_t alignment) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the check below would take for lack of memory.
    if (size == 0) size = 1;
    void* p = nullptr;
    // malloc already aligns for std::max_align_t, so only stricter requests need aligned_alloc.
    // There 40 bytes aligned to 32 become (40 + 31) / 32 * 32 = 64.
    if (alignment <= alignof(std::max_align_t)) {
        p = std::malloc(size);
    } else {
        // aligned_alloc wants a size that is a multiple of the alignment.
        p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    }
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

// The array and nothrow forms fall back on these in libstdc++.
void* operator new(std::size_t size) {
    return countedAllocation(size, 0);
}
void* operator new(std::size_t size, std::align_val_t a) {
    return countedAllocation(size, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept {
    // free takes memory from malloc and aligned_alloc alike, so the four forms of delete need not
    // know which branch made the block.
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

// ---- The mix of entries ----------------------------------------------------

namespace {

using kestrova::DecimalSeparator;
using kestrova::RaceEntry;
using kestrova::Surface;

// Decides which benchmarks use an entry. Comma also makes prepare() pass a comma as the decimal
// separator, and Refused keeps an entry out of the two conversion benchmarks.
enum class Kind { Plain, FullWidth, Comma, Refused };

struct Case {
    Kind kind;
    const char* basyo;
    const char* jyoutai;
    Surface siba;
    const char* kyori;
    const char* fun;
    const char* byo;
    const char* ss;
};

constexpr Surface T = Surface::Turf;
constexpr Surface D = Surface::Dirt;

// Mostly ordinary races over the venues, goings and distances; then what an
// IME in full-width mode types, entries from a comma locale, and a few
// refusals of every kind.
const Case kCases[] = {
    {Kind::Plain, "京都", "良", T, "2000", "2", "0", "3"},
    {Kind::Plain, "東京", "重", D, "1600", "1", "37", "2"},
    {Kind::Plain, "東京", "良", T, "2400", "2", "24", "5"},
    {Kind::Plain, "京都", "良", T, "3200", "3", "18", "0"},
    {Kind::Plain, "新潟", "稍重", T, "1800", "1", "48", "0"},
    {Kind::Plain, "中山", "良", D, "1200", "1", "11", "5"},
    {Kind::Plain, "阪神", "良", T, "1600", "1", "34", ""},
    {Kind::Plain, "札幌", "良", T, "1800", "1", "49", "7"},
    {Kind::Plain, "函館", "稍重", D, "1700", "1", "46", "1"},
    {Kind::Plain, "小倉", "良", T, "1200", "1", "8", "4"},
    {Kind::Plain, "福島", "不良", D, "1150", "1", "10", "2"},
    {Kind::Plain, "中京", "良", D, "1800", "1", "52", "6"},
    {Kind::Plain, "阪神", "重", D, "1400", "1", "25", "3"},
    {Kind::Plain, "中山", "稍重", T, "2500", "2", "33", "1"},
    {Kind::Plain, "東京", "不良", D, "2100", "2", "13", "9"},
    {Kind::Plain, "京都", "重", T, "3000", "3", "7", "4"},
    {Kind::Plain, "新潟", "良", T, "1000", "0", "55", "8"},
    {Kind::Plain, "札幌", "不良", D, "2400", "2", "36", "0"},
    {Kind::Plain, "函館", "良", T, "2600", "2", "41", "2"},
    {Kind::Plain, "福島", "良", T, "2000", "2", "1", "5"},
    {Kind::Plain, "小倉", "稍重", D, "1000", "0", "59", "4"},
    {Kind::Plain, "中京", "不良", T, "1400", "1", "24", "8"},
    {Kind::Plain, "東京", "良", T, "1600", "1", "33.5", ""},
    {Kind::Plain, "大井", "良", D, "1600", "1", "40", "0"},
    {Kind::Plain, "東京", "稍", D, "1600", "1", "35", "0"},
    {Kind::Plain, "阪神", "良", T, "3600", "3", "46", "2"},
    {Kind::FullWidth, "京都", "良", T, "２０００", "２", "０", "３"},
    {Kind::FullWidth, "中山", "重", D, "１８００", "１", "５４", "７"},
    {Kind::FullWidth, "阪神", "良", T, "　１６００　", "１", "３３", "９"},
    {Kind::FullWidth, "東京", "稍重", D, "１３００", "１", "１９", "５"},
    {Kind::FullWidth, "新潟", "不良", T, "２２００", "２", "１５．５", ""},
    {Kind::Comma, "京都", "良", T, "2000", "2", "0", "3"},
    {Kind::Comma, "新潟", "良", D, "1200", "1", "12,5", ""},
    {Kind::Comma, "福島", "重", T, "1800", "1", "50", "1"},
    {Kind::Comma, "札幌", "稍重", D, "1000", "1", "0", "2"},
    {Kind::Comma, "中京", "良", T, "２０００", "２", "２", "４"},
    {Kind::Refused, "", "良", T, "2000", "2", "0", "3"},
    {Kind::Refused, "", "", D, "", "", "", ""},
    {Kind::Refused, "東京", "", T, "1600", "1", "35", "0"},
    {Kind::Refused, "京都", "", D, "", "", "", ""},
    {Kind::Refused, "阪神", "良", T, "", "1", "34", "5"},
    {Kind::Refused, "中山", "重", D, "", "9", "", ""},
    {Kind::Refused, "京都", "良", T, "2000", "6", "0", "0"},
    {Kind::Refused, "東京", "良", D, "1600", "1", "60", "0"},
    {Kind::Refused, "札幌", "良", T, "1200", "1", "10", "10"},
    {Kind::Refused, "京都", "良", T, "2000", "2分", "0", "3"},
    {Kind::Refused, "小倉", "良", T, "1200", "1", "1O", "2"},
    {Kind::Refused, "東京", "良", T, "2,400", "2", "24", "5"},
    {Kind::Refused, "中京", "良", D, "0", "1", "52", "0"},
    {Kind::Refused, "阪神", "良", T, "1600m", "1", "34", "0"},
};

// Owns its texts as strings, so that turning the literals of kCases into an entry costs nothing
// inside a timed loop.
struct Prepared {
    RaceEntry entry;
    DecimalSeparator separator;
};

// Built before timing starts, so only the calculation itself is measured.
std::vector<Prepared> prepare(bool (*wanted)(Kind)) {
    std::vector<Prepared> out;
    for (const Case& c : kCases) {
        if (!wanted(c.kind)) continue;
        // A Comma entry needs its separator for a text such as "12,5"; the other kinds take the
        // default one, so "2,400" among the refusals is tried without a comma locale.
        out.push_back({RaceEntry{c.basyo, c.jyoutai, c.siba, c.kyori, c.fun, c.byo, c.ss},
                       c.kind == Kind::Comma ? DecimalSeparator(",") : DecimalSeparator()});
    }
    return out;
}

// Each iteration rates one entry, going round the chosen ones in table order. The filter must let
// at least one entry through, since mix[0] is read without a check.
void calculate(benchmark::State& state, bool (*wanted)(Kind)) {
    const std::vector<Prepared> mix = prepare(wanted);
    std::size_t next = 0;
    // Read after prepare(), whose own vectors and strings would otherwise be counted as
    // allocations of the calculation.
    const std::size_t before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        const Prepared& p = mix[next];
        auto result = kestrova::calculateSpeedIndex(p.entry, p.separator);
        // Without this the compiler could see that the result is unused and drop the work being
        // timed.
        benchmark::DoNotOptimize(result);
        // With the five full-width entries, next runs 0 to 4 and then back to 0. The iteration
        // count need not be a multiple of the mix, so the last round may be cut short.
        if (++next == mix.size()) next = 0;
    }
    const std::size_t allocations = g_allocations.load(std::memory_order_relaxed) - before;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    // kAvgIterations divides the total by the iterations: 300 allocations over 100 iterations are
    // reported as 3.
    state.counters["allocations_per_calculation"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["entries_in_mix"] = static_cast<double>(mix.size());
}

// The two conversions on their own, over the same mix, to tell where the
// time of a calculation goes.
void readNumberTexts(benchmark::State& state) {
    // Points into an entry of mix instead of copying the text, so mix must outlive texts and must
    // not change while they are in use.
    struct Text {
        const std::string* text;
        DecimalSeparator separator;
    };
    const std::vector<Prepared> mix = prepare([](Kind k) { return k != Kind::Refused; });
    std::vector<Text> texts;
    for (const Prepared& p : mix) {
        for (const std::string* t : {&p.entry.kyori, &p.entry.fun, &p.entry.byo, &p.entry.ss}) {
            // An empty field is no number to read: the 阪神 entry with 1, 34 and no tenths gives
            // three texts, not four. The separator goes along with each text because the mix holds
            // both kinds.
            if (!t->empty()) texts.push_back({t, p.separator});
        }
    }
    std::size_t next = 0;
    const std::size_t before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        auto value = kestrova::readNumberText(*texts[next].text, texts[next].separator);
        benchmark::DoNotOptimize(value);
        if (++next == texts.size()) next = 0;
    }
    const std::size_t allocations = g_allocations.load(std::memory_order_relaxed) - before;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["allocations_per_text"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void makeDisplayTexts(benchmark::State& state) {
    std::vector<double> indexes;
    // The loop keeps the temporary vector alive until it ends, and only plain doubles are carried
    // out of it.
    for (const Prepared& p : prepare([](Kind k) { return k != Kind::Refused; })) {
        const auto r = kestrova::calculateSpeedIndex(p.entry, p.separator);
        // The index is read only where there is one. All calculations happen here, before timing,
        // so the loop below measures nothing but the making of the text.
        if (r.hasIndex()) indexes.push_back(r.sisuu());
    }
    std::size_t next = 0;
    for (auto _ : state) {
        auto text = kestrova::displayTextOf(indexes[next]);
        benchmark::DoNotOptimize(text);
        if (++next == indexes.size()) next = 0;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

// These filters are plain functions because prepare() takes a function pointer; the lambdas above
// capture nothing and so convert to one.
bool all(Kind) {
    return true;
}
bool plain(Kind k) {
    return k == Kind::Plain;
}
bool fullWidth(Kind k) {
    return k == Kind::FullWidth;
}
bool comma(Kind k) {
    return k == Kind::Comma;
}
bool refused(Kind k) {
    return k == Kind::Refused;
}

}  // namespace

// The second argument only names the run, as in calculate/full_width; the third is the filter
// handed to calculate().
BENCHMARK_CAPTURE(calculate, mix, all);
BENCHMARK_CAPTURE(calculate, plain, plain);
BENCHMARK_CAPTURE(calculate, full_width, fullWidth);
BENCHMARK_CAPTURE(calculate, comma_locale, comma);
BENCHMARK_CAPTURE(calculate, refusals, refused);
BENCHMARK(readNumberTexts);
BENCHMARK(makeDisplayTexts);

BENCHMARK_MAIN();
