#!/bin/bash
# Times kestrova-backtest against kestrova-form on the same generated season,
# taking turns in every round, with /usr/bin/time -v for the peak resident
# set size. The season of 2M runs has the same horses as that of 1M, so its
# peak memory shows what grows with the runs and what with the horses.
#
# Usage: bench/backtest/run.sh [-r ROUNDS] [-f INPUTS] [-o RESULTS-FILE] FORM-PROGRAM [LABEL=]BACKTEST-PROGRAM...
#   -r  rounds (default 3)
#   -f  comma-separated inputs (default season-1M,season-2M):
#         season-1M  1 000 000 runs (100 000 races) of 100 000 horses, oldest first
#         season-2M  2 000 000 runs (200 000 races) of the same 100 000 horses
#   -o  results file (default backtest-bench-results.txt)
# KESTROVA_BENCH_CPU picks the core (default 0). The summary gives the median
# time of each program and that of kestrova-backtest over kestrova-form's.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../lib/turns.sh
source "$here/../lib/turns.sh"

rounds=3
inputs=season-1M,season-2M
results=backtest-bench-results.txt
read_options "$@"
shift $((OPTIND - 1))
[ $# -ge 2 ] || { echo "usage: run.sh [-r ROUNDS] [-f INPUTS] [-o RESULTS] FORM-PROGRAM [LABEL=]BACKTEST-PROGRAM..." >&2; exit 64; }
labels=(kestrova-form) programs=("$1") program_args=("")
shift

generate() {  # name
  case $1 in
    season-1M) python3 "$here/generate_season.py" 1000000 --horses 100000 ;;
    season-2M) python3 "$here/generate_season.py" 2000000 --horses 100000 ;;
    *) echo "run.sh: no input named $1" >&2; exit 64 ;;
  esac
}

# More than one build of kestrova-backtest take their turns in the same
# rounds, so that an A/B comparison is made in one run.
add_programs kestrova-backtest "$@"
unit=runs key=program
take_turns

python3 -c 'import sys; sys.path.insert(0, sys.argv[2]); from results import print_against; print_against(sys.argv[1], "kestrova-form")' \
  "$results" "$here/../lib"
