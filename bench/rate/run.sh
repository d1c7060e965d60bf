#!/bin/bash
# Times kestrova-rate on generated race histories of 1 and 4 million records,
# output to a file, with /usr/bin/time -v for the peak resident set size.
# A third file, with distances to the metre, has hardly a repeated record and
# shows the rate when no remembered answer helps.
# Usage: bench/rate/run.sh PATH/TO/kestrova-rate [RESULTS-FILE]
# KESTROVA_BENCH_CPU picks the core (default 0).
set -euo pipefail

rate=${1:?usage: run.sh PATH/TO/kestrova-rate [RESULTS-FILE]}
results=${2:-rate-bench-results.txt}
cpu=${KESTROVA_BENCH_CPU:-0}  # one core, so the figure is per core
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

measure() {  # name records generator-options...
  local name=$1 n=$2
  shift 2
  local input="$work/$name.csv"
  python3 "$here/generate_races.py" "$n" "$@" >"$input"
  cat "$input" >/dev/null  # into the page cache, so no run is timed on the disk
  for run in 1 2 3; do
    local start=$EPOCHREALTIME
    /usr/bin/time -v -o "$work/time.txt" taskset -c "$cpu" "$rate" "$input" >"$work/out.csv"
    local end=$EPOCHREALTIME
    local rss
    rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
    awk -v name="$name" -v n="$n" -v bytes="$(stat -c %s "$input")" -v run="$run" -v s="$start" -v e="$end" \
        -v rss="$rss" -v out="$(stat -c %s "$work/out.csv")" \
        'BEGIN {printf "%s records=%d input_bytes=%d output_bytes=%d run=%d wall_s=%.3f Mrecords_per_s=%.2f peak_rss_kB=%d\n",
                name, n, bytes, out, run, e - s, n / (e - s) / 1e6, rss}' | tee -a "$results"
  done
}

: >"$results"
measure realistic-1M 1000000
measure realistic-4M 4000000
measure any-distance-1M 1000000 --any-distance
