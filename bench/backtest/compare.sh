#!/bin/bash
# Checks kestrova-backtest against check_metrics.py on a generated season:
# the same lines, byte for byte, by every segment.
#
# Usage: bench/backtest/compare.sh RATE-PROGRAM BACKTEST-PROGRAM [RUNS [HORSES]]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 2 ] || { echo "usage: compare.sh RATE-PROGRAM BACKTEST-PROGRAM [RUNS [HORSES]]" >&2; exit 64; }
rate=$1 backtest=$2 runs=${3:-6000} horses=${4:-400}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$here/generate_season.py" "$runs" --horses "$horses" >"$work/season.csv"
"$rate" "$work/season.csv" >"$work/rated.csv" 2>/dev/null
status=0
for options in "--by surface,distance,class,venue,month" "--last 3"; do
  # shellcheck disable=SC2086  # the options are words
  python3 "$here/check_metrics.py" $options "$work/rated.csv" >"$work/expected.csv"
  # shellcheck disable=SC2086
  "$backtest" $options "$work/season.csv" >"$work/out.csv" 2>"$work/err.txt"
  if ! diff "$work/expected.csv" "$work/out.csv"; then
    echo "compare.sh: kestrova-backtest $options differs from the definitions" >&2
    status=1
  fi
done
# --adjusted adds the adjusted figures; a run without a variant still counts
# for the others.
python3 "$here/check_metrics.py" "$work/rated.csv" >"$work/expected.csv"
"$backtest" --adjusted "$work/season.csv" 2>"$work/err.txt" | grep -v ',adjusted-' >"$work/out.csv"
if ! diff "$work/expected.csv" "$work/out.csv"; then
  echo "compare.sh: kestrova-backtest --adjusted differs from the definitions on the plain figures" >&2
  status=1
fi
[ "$("$backtest" --adjusted "$work/season.csv" 2>/dev/null | grep -c ',adjusted-')" = 3 ] ||
  { echo "compare.sh: --adjusted gives no three adjusted lines" >&2; status=1; }
[ $status = 0 ] && echo "compare.sh: $runs runs, every line as the definitions give it"
exit $status
