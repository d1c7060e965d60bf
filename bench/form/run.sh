#!/bin/bash
# Times kestrova-form against kestrova-rate on the same generated history,
# taking turns in every round, with /usr/bin/time -v for the peak resident
# set size. The history of 2M runs has the same horses as that of 1M, so its
# peak memory shows what grows with the runs and what with the horses.
#
# Usage: bench/form/run.sh [-r ROUNDS] [-f INPUTS] [-o RESULTS-FILE] [-j JOBS] RATE-PROGRAM [LABEL=]FORM-PROGRAM...
#   -r  rounds (default 3)
#   -j  run each kestrova-form with --jobs JOBS too, labelled LABEL-jJOBS, in
#       the same turns (pin to as many cores: KESTROVA_BENCH_CPU=10-13)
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
[ $# -ge 2 ] || { echo "usage: run.sh [-r ROUNDS] [-f INPUTS] [-o RESULTS] [-j JOBS] RATE-PROGRAM [LABEL=]FORM-PROGRAM..." >&2; exit 64; }
labels=(kestrova-rate) programs=("$1") program_args=("")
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

python3 -c 'import sys; sys.path.insert(0, sys.argv[2]); from results import print_against; print_against(sys.argv[1], "kestrova-rate")' \
  "$results" "$here/../lib"
