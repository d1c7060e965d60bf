#!/bin/bash
# Times kestrova-form against kestrova-rate on the same generated history,
# taking turns in every round, with /usr/bin/time -v for the peak resident
# set size. The history of 2M runs has the same horses as that of 1M, so its
# peak memory shows what grows with the runs and what with the horses.
#
# Usage: bench/form/run.sh [-r ROUNDS] [-f INPUTS] [-o RESULTS-FILE] RATE-PROGRAM [LABEL=]FORM-PROGRAM...
#   -r  rounds (default 3)
#   -f  comma-separated inputs (default history-1M,history-2M):
#         history-1M  1 000 000 runs of 100 000 horses, ten years, not sorted by date
#         history-2M  2 000 000 runs of the same 100 000 horses
#   -o  results file (default form-bench-results.txt)
# KESTROVA_BENCH_CPU picks the core (default 0). The summary gives the median
# runs per second of each program and the time of kestrova-form over that of
# kestrova-rate.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../lib/turns.sh
source "$here/../lib/turns.sh"

rounds=3
inputs=history-1M,history-2M
results=form-bench-results.txt
read_options "$@"
shift $((OPTIND - 1))
[ $# -ge 2 ] || { echo "usage: run.sh [-r ROUNDS] [-f INPUTS] [-o RESULTS] RATE-PROGRAM [LABEL=]FORM-PROGRAM..." >&2; exit 64; }
labels=(kestrova-rate) programs=("$1")
shift

generate() {  # name
  case $1 in
    history-1M) python3 "$here/generate_history.py" 1000000 --horses 100000 ;;
    history-2M) python3 "$here/generate_history.py" 2000000 --horses 100000 ;;
    *) echo "run.sh: no input named $1" >&2; exit 64 ;;
  esac
}

# More than one build of kestrova-form take their turns in the same rounds,
# so that an A/B comparison is made in one run.
add_programs kestrova-form "$@"
unit=runs key=program
take_turns

python3 - "$results" "$here/../lib" <<'PY'
import statistics, sys
sys.path.insert(0, sys.argv[2])
from results import read_results
runs = {name: {label: [(float(f["wall_s"]), int(f["peak_rss_kB"])) for f in lines] for label, lines in progs.items()}
        for name, progs in read_results(sys.argv[1], "program").items()}
print(f"\n{'input':<12} {'program':<14} {'median s':>9} {'min-max s':>13} {'time/rate':>9} {'peak RSS kB':>11}")
for name, progs in runs.items():
    rate = statistics.median(x for x, _ in progs["kestrova-rate"])
    for label, r in progs.items():
        med = statistics.median(x for x, _ in r)
        lo, hi = min(x for x, _ in r), max(x for x, _ in r)
        print(f"{name:<12} {label:<14} {med:>9.3f} {lo:>6.3f}-{hi:<6.3f} {med / rate:>9.2f} {max(k for _, k in r):>11}")
PY
