#!/bin/bash
# Times kestrova-lines builds side by side on generated seasons, output to a
# file, with /usr/bin/time -v for the peak resident set size; the builds take
# turns within each round. Then, with -R, kestrova-rate against the same
# kestrova-rate given --lines, on bench/rate's inputs.
#
# Usage: bench/lines/run.sh [-r ROUNDS] [-f INPUTS] [-o RESULTS-FILE] [LABEL=]PROGRAM...
#   -r  rounds (default 3)
#   -f  comma-separated inputs (default season-100k,season-1M): N records of
#       whole races at the ten JRA venues and five local ones
#   -o  results file (default lines-bench-results.txt)
#        bench/lines/run.sh build/default/tools/lines/kestrova-lines
#
# Usage: bench/lines/run.sh -R RATE LINES-PROGRAM [-r ROUNDS] [-f INPUTS]
#   kestrova-rate alone and with --lines FILE (the lines kestrova-lines fits
#   from season-100k, JRA rows set aside) in turns, on bench/rate's inputs
#   (default realistic-1M).
# KESTROVA_BENCH_CPU picks the core (default 0).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = -R ]; then
  rate=$(realpath "$2") lines_program=$(realpath "$3")
  shift 3
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  python3 "$here/generate_season.py" 100000 >"$work/season.csv"
  "$lines_program" "$work/season.csv" >"$work/lines.csv"
  printf '#!/bin/sh\nexec "%s" --lines "%s" "$@" 2>/dev/null\n' "$rate" "$work/lines.csv" >"$work/rate-with-lines"
  chmod +x "$work/rate-with-lines"
  args=(-f realistic-1M -o rate-lines-bench-results.txt)
  [ $# -gt 0 ] && args=("$@" -o rate-lines-bench-results.txt)
  "$here/../rate/run.sh" "${args[@]}" "plain=$rate" "lines=$work/rate-with-lines"
  exit
fi

# shellcheck source=../lib/turns.sh
source "$here/../lib/turns.sh"

rounds=3
inputs=season-100k,season-1M
results=lines-bench-results.txt
read_options "$@"
shift $((OPTIND - 1))
[ $# -gt 0 ] || { echo "usage: run.sh [-r ROUNDS] [-f INPUTS] [-o RESULTS] [LABEL=]PROGRAM..." >&2; exit 64; }

generate() {  # name
  case $1 in
    season-100k) python3 "$here/generate_season.py" 100000 ;;
    season-1M) python3 "$here/generate_season.py" 1000000 ;;
    *) echo "run.sh: no input named $1" >&2; exit 64 ;;
  esac
}

labels=() programs=()
add_programs "" "$@"
unit=records key=build
take_turns
