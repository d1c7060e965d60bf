#!/bin/bash
# Figures for kestrova-rate --variant, from one build:
#  1. speed: kestrova-rate and kestrova-rate --variant take turns on the same
#     inputs, with /usr/bin/time -v for the peak resident set size; the
#     summary gives the median wall time of each and their ratio.
#       realistic-1M  bench/rate/generate_races.py's 1 M records, with a date
#                     and a race-number column put in front: each venue's
#                     records, in the order they come, make races of 14 and
#                     days of 12 races, so --variant has races to tally
#       season-1M     a generated season of about 1 M records (variant_season)
#  2. recovery: a full generated season (52 weeks) through --variant, scored
#     against its planted variants by variant_season.
#
# Usage: bench/variant/run.sh [-r ROUNDS] [-o RESULTS-FILE] BUILD-DIR   (5 rounds by default)
#   BUILD-DIR holds tools/kestrova-rate and bench/variant/variant_season
#   (build/default after cmake --build --preset default).
# KESTROVA_BENCH_CPU picks the core (default 0).
set -euo pipefail

rounds=5
results=variant-bench-results.txt
while getopts "r:o:" opt; do
  case $opt in
    r) rounds=$OPTARG ;;
    o) results=$OPTARG ;;
    *) exit 64 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -eq 1 ] || { echo "usage: run.sh [-r ROUNDS] [-o RESULTS] BUILD-DIR" >&2; exit 64; }
rate=$1/tools/kestrova-rate
season=$1/bench/variant/variant_season
cpu=${KESTROVA_BENCH_CPU:-0}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$here/../rate/generate_races.py" 1000000 |
  awk -F, 'NR == 1 {print "日付,R," $0; next}
           {n = count[$1]++; race = int(n / 14); day = int(race / 12)
            printf "%04d/%02d/%02d,%d,%s\n", 2000 + int(day / 336), int(day / 28) % 12 + 1, day % 28 + 1, race % 12 + 1, $0}' \
  >"$work/realistic-1M.csv"
"$season" --weeks 675 generate "$work/season-1M.csv" >/dev/null

: >"$results"
for name in realistic-1M season-1M; do
  input="$work/$name.csv"
  records=$(($(wc -l <"$input") - 1))
  cat "$input" >/dev/null  # into the page cache
  for round in $(seq "$rounds"); do
    for label in plain variant; do
      args=()
      [ "$label" = variant ] && args=(--variant)
      start=$EPOCHREALTIME
      status=0
      /usr/bin/time -v -o "$work/time.txt" taskset -c "$cpu" "$rate" "${args[@]}" "$input" >"$work/out.csv" \
        2>"$work/err.txt" || status=$?
      end=$EPOCHREALTIME
      [ "$status" = 0 ] || echo "run.sh: $label on $name: exit status $status, $(head -c 200 "$work/err.txt")" >&2
      rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
      awk -v name="$name" -v label="$label" -v n="$records" -v round="$round" -v s="$start" -v e="$end" -v rss="$rss" \
          'BEGIN {printf "%s build=%s records=%d round=%d wall_s=%.3f peak_rss_kB=%d\n", name, label, n, round, e - s, rss}' |
        tee -a "$results"
    done
  done
done

python3 - "$results" <<'PY'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    f = dict(kv.split("=", 1) for kv in line.split()[1:])
    runs.setdefault(line.split()[0], {}).setdefault(f["build"], []).append((float(f["wall_s"]), int(f["peak_rss_kB"])))
print(f"\n{'input':<14} {'run':<8} {'median s':>9} {'ratio':>6} {'peak RSS kB':>11}")
for name, builds in runs.items():
    plain = statistics.median(s for s, _ in builds["plain"])
    for label, r in builds.items():
        med = statistics.median(s for s, _ in r)
        print(f"{name:<14} {label:<8} {med:>9.3f} {med / plain:>6.2f} {max(k for _, k in r):>11}")
PY

echo
"$season" generate "$work/season.csv"
"$rate" --variant "$work/season.csv" >"$work/season-rated.csv"
"$season" score "$work/season-rated.csv" | tee -a "$results"
