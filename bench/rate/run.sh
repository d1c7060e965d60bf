#!/bin/bash
# Times kestrova-rate builds side by side on generated race histories, output
# to a file, with /usr/bin/time -v for the peak resident set size. The builds
# take turns within each round, so a drift of the machine's speed falls on
# all of them alike.
#
# Usage: bench/rate/run.sh [-r ROUNDS] [-f INPUTS] [-o RESULTS-FILE] [-j JOBS] [LABEL=]PROGRAM...
#   -r  rounds (default 3)
#   -j  run each program with --jobs JOBS too, labelled LABEL-jJOBS, in the
#       same turns (pin to as many cores: KESTROVA_BENCH_CPU=10-13)
#   -f  comma-separated inputs (default realistic-1M,realistic-4M,any-distance-1M):
#         realistic-1M, realistic-4M  race histories as they repeat
#         any-distance-1M             distances to the metre, hardly a repeat
#         cp932-1M                    realistic-1M saved as CP932
#         course-time-1M              realistic-1M with course and time columns
#         tab-1M                      realistic-1M with tabs between the fields
#   -o  results file (default rate-bench-results.txt)
# KESTROVA_BENCH_CPU picks the core (default 0). The summary gives the median
# records per second of each build and its ratio to the first build's.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../lib/turns.sh
source "$here/../lib/turns.sh"

rounds=3
inputs=realistic-1M,realistic-4M,any-distance-1M
results=rate-bench-results.txt
read_options "$@"
shift $((OPTIND - 1))
[ $# -gt 0 ] || { echo "usage: run.sh [-r ROUNDS] [-f INPUTS] [-o RESULTS] [LABEL=]PROGRAM..." >&2; exit 64; }


generate() {  # name
  local gen=(python3 "$here/generate_races.py")
  case $1 in
    realistic-1M) "${gen[@]}" 1000000 ;;
    realistic-4M) "${gen[@]}" 4000000 ;;
    any-distance-1M) "${gen[@]}" 1000000 --any-distance ;;
    cp932-1M) "${gen[@]}" 1000000 | iconv -f UTF-8 -t CP932 ;;
    course-time-1M) "${gen[@]}" 1000000 --course-time ;;
    tab-1M) "${gen[@]}" 1000000 --tab ;;
    *) echo "run.sh: no input named $1" >&2; exit 64 ;;
  esac
}

labels=() programs=()
add_programs "" "$@"
unit=records key=build
take_turns

python3 - "$results" "$here/../lib" <<'PY'
import statistics, sys
sys.path.insert(0, sys.argv[2])
from results import read_results
runs = {name: {label: [(float(f["Mrecords_per_s"]), int(f["peak_rss_kB"])) for f in lines] for label, lines in builds.items()}
        for name, builds in read_results(sys.argv[1], "build").items()}
print(f"\n{'input':<16} {'build':<16} {'median M/s':>10} {'min-max M/s':>13} {'ratio':>6} {'peak RSS kB':>11}")
for name, builds in runs.items():
    first = None
    for label, r in builds.items():
        med = statistics.median(x for x, _ in r)
        first = first or med
        lo, hi = min(x for x, _ in r), max(x for x, _ in r)
        print(f"{name:<16} {label:<16} {med:>10.2f} {lo:>6.2f}-{hi:<6.2f} {med / first:>6.2f} {max(k for _, k in r):>11}")
PY
