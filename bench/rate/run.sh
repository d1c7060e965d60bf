#!/bin/bash
# Times kestrova-rate on generated race histories of 1 and 4 million records,
# output to a file, with /usr/bin/time -v for the peak resident set size.
# Usage: bench/rate/run.sh PATH/TO/kestrova-rate [RESULTS-FILE]
set -euo pipefail

rate=${1:?usage: run.sh PATH/TO/kestrova-rate [RESULTS-FILE]}
results=${2:-rate-bench-results.txt}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

: >"$results"
for n in 1000000 4000000; do
  input="$work/races-$n.csv"
  python3 "$here/generate_races.py" "$n" >"$input"
  cat "$input" >/dev/null  # into the page cache, so the first run is not timed on the disk
  for run in 1 2 3; do
    /usr/bin/time -v -o "$work/time.txt" taskset -c 0 "$rate" "$input" >"$work/out.csv"
    elapsed=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$work/time.txt")
    user=$(awk -F': ' '/User time/ {print $2}' "$work/time.txt")
    sys=$(awk -F': ' '/System time/ {print $2}' "$work/time.txt")
    rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
    secs=$(awk -v u="$user" -v s="$sys" 'BEGIN {print u + s}')
    rate_per_s=$(awk -v n="$n" -v t="$secs" 'BEGIN {printf "%.2f", n / t / 1e6}')
    printf 'records=%d bytes=%d run=%d wall=%s cpu_s=%s Mrecords_per_cpu_s=%s peak_rss_kB=%s\n' \
      "$n" "$(stat -c %s "$input")" "$run" "$elapsed" "$secs" "$rate_per_s" "$rss" | tee -a "$results"
  done
done
