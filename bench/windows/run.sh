#!/bin/bash
# Figures of the Windows build, taken under Wine (a benchmark: nothing here
# passes or fails on a figure):
#   - the sizes of the stripped programs and the DLLs they import;
#   - start to visible window of kestrova.exe against a bare Win32 dialog with
#     a menu (bare_dialog.cpp), in pairs, with the ratio of each pair;
#   - kestrova-rate.exe records per second on the realistic 1 M file (and the
#     time Wine takes to start it at all), beside
#     the Linux build's figure when there is one (build/default).
#
# Usage: bench/windows/run.sh [RESULTS-FILE]
#   KESTROVA_BENCH_BUILD_DIR  the Windows build (default build/windows, preset windows)
#   KESTROVA_BENCH_PAIRS   start-up pairs (default 15)
#   KESTROVA_BENCH_CPU     core for the rate runs (default 0)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build="${KESTROVA_BENCH_BUILD_DIR:-$root/build/windows}"
results=${1:-windows-bench-results.txt}
pairs=${KESTROVA_BENCH_PAIRS:-15}
cpu=${KESTROVA_BENCH_CPU:-0}
state="$build/bench-wine"
work=$(mktemp -d)

cmake --preset windows -B "$build" -DKESTROVA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target kestrova-rate bench_bare_dialog >/dev/null
targets=$(cmake --build "$build" --target help)
if grep -q '^\.\.\. kestrova$' <<<"$targets"; then
    cmake --build "$build" --parallel "$(nproc)" --target kestrova >/dev/null
fi

session() { "$root/tests/windows/wine-session" "$1" "$state"; }
cleanup() {
    session stop-prefix || true
    session stop-display || true
    rm -rf "$work"
}
trap cleanup EXIT
session display
session prefix
# shellcheck source=../../tests/windows/wine-env.sh
source "$root/tests/windows/wine-env.sh" "$state"

: >"$results"
say() { echo "$*" | tee -a "$results"; }

# --- sizes and imports ------------------------------------------------------

declare -A exe=(
    [kestrova-rate.exe]="$build/tools/kestrova-rate.exe"
    [bare_dialog.exe]="$build/bench/windows/bench_bare_dialog.exe"
)
[ -f "$build/app/kestrova.exe" ] && exe[kestrova.exe]="$build/app/kestrova.exe"
for name in "${!exe[@]}"; do
    x86_64-w64-mingw32-strip -o "$work/$name" "${exe[$name]}"
    imports=$(x86_64-w64-mingw32-objdump -p "$work/$name" | sed -n 's/^\s*DLL Name: //p' | sort | paste -sd' ')
    say "size $name stripped_bytes=$(stat -c %s "$work/$name") imports=\"$imports\""
done

# --- start to visible window ------------------------------------------------

# Seconds from starting the program to its first visible X window (Wine
# names the window class after the program).
startup() {
    local program=$1 class start end
    class=$(basename "$program")
    start=$EPOCHREALTIME
    # env and wine exec, so the pid is the program's own.
    env "${kestrova_wine_locale[@]}" wine "$program" </dev/null >/dev/null 2>&1 &
    local pid=$!
    until xdotool search --onlyvisible --classname "^${class//./\\.}\$" >/dev/null 2>&1; do
        sleep 0.005
        if [ $(( ${EPOCHREALTIME%.*} - ${start%.*} )) -gt 30 ]; then
            echo "no window from $class" >&2
            exit 1
        fi
    done
    end=$EPOCHREALTIME
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    while xdotool search --classname "^${class//./\\.}\$" >/dev/null 2>&1; do sleep 0.05; done
    awk -v s="$start" -v e="$end" 'BEGIN {printf "%.3f", e - s}'
}

if [ -n "${exe[kestrova.exe]:-}" ]; then
    cp "${exe[kestrova.exe]}" "$work/kestrova.exe"
    cp "${exe[bare_dialog.exe]}" "$work/bare_dialog.exe"
    startup "$work/bare_dialog.exe" >/dev/null  # the first start of any program fills caches
    startup "$work/kestrova.exe" >/dev/null
    for i in $(seq "$pairs"); do
        # Alternating which goes first, so that neither always runs second.
        if (( i % 2 )); then
            bare=$(startup "$work/bare_dialog.exe"); kestrova=$(startup "$work/kestrova.exe")
        else
            kestrova=$(startup "$work/kestrova.exe"); bare=$(startup "$work/bare_dialog.exe")
        fi
        echo "$bare $kestrova" >>"$work/pairs"
        say "startup pair=$i bare_s=$bare kestrova_s=$kestrova ratio=$(awk -v b="$bare" -v k="$kestrova" 'BEGIN {printf "%.3f", k / b}')"
    done
    sort -n -k1 "$work/pairs" | awk '{a[NR]=$1} END {printf "%s", a[int((NR+1)/2)]}' >"$work/bare_median"
    sort -n -k2 "$work/pairs" | awk '{a[NR]=$2} END {printf "%s", a[int((NR+1)/2)]}' >"$work/kestrova_median"
    awk '{print $2 / $1}' "$work/pairs" | sort -n | awk '{a[NR]=$1} END {printf "%.3f", a[int((NR+1)/2)]}' >"$work/ratio"
    say "startup summary pairs=$pairs bare_median_s=$(cat "$work/bare_median") kestrova_median_s=$(cat "$work/kestrova_median") median_pair_ratio=$(cat "$work/ratio") (goal <= 1.2)"
else
    say "startup skipped: no kestrova.exe in this build"
fi

# --- kestrova-rate records per second ---------------------------------------

input="$work/realistic-1M.csv"
python3 "$root/bench/rate/generate_races.py" 1000000 >"$input"
cat "$input" >/dev/null  # into the page cache
windows_input=$(winepath -w "$input" 2>/dev/null)
rate_run() {  # label command...
    local label=$1
    shift
    for run in 1 2 3; do
        local start=$EPOCHREALTIME
        taskset -c "$cpu" "$@" >"$work/out.csv"
        local end=$EPOCHREALTIME
        awk -v label="$label" -v run="$run" -v s="$start" -v e="$end" -v out="$(stat -c %s "$work/out.csv")" \
            'BEGIN {printf "rate %s realistic-1M run=%d output_bytes=%d wall_s=%.3f Mrecords_per_s=%.2f\n",
                    label, run, out, e - s, 1 / (e - s)}' | tee -a "$results"
    done
}
# Starting a program under Wine costs a fixed fraction of a second; --version
# alone shows how much of each run that is.
for run in 1 2 3; do
    start=$EPOCHREALTIME
    env "${kestrova_wine_locale[@]}" wine "$build/tools/kestrova-rate.exe" --version >/dev/null
    end=$EPOCHREALTIME
    say "rate wine start-only (--version) run=$run wall_s=$(awk -v s="$start" -v e="$end" 'BEGIN {printf "%.3f", e - s}')"
done
rate_run wine env "${kestrova_wine_locale[@]}" wine "$build/tools/kestrova-rate.exe" "$windows_input"
if [ -x "$root/build/default/tools/kestrova-rate" ]; then
    rate_run linux "$root/build/default/tools/kestrova-rate" "$input"
fi
