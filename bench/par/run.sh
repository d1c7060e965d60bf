#!/bin/bash
# Times kestrova-par writing the whole default table to a file, for one or
# more builds taking turns round by round, so that a drift of the machine's
# speed falls on all of them alike. Reports the median wall time of each
# build and its peak resident set size (/usr/bin/time -v).
#
# Usage: bench/par/run.sh [-r ROUNDS] [LABEL=]PROGRAM... [-- OPTION...]
#   -r  rounds (default 21)
#   OPTIONs after -- go to every run (default: none, the whole table).
# KESTROVA_BENCH_CPU picks the core (default 0).
set -euo pipefail

rounds=21
while getopts "r:" opt; do
  case $opt in
    r) rounds=$OPTARG ;;
    *) exit 64 ;;
  esac
done
shift $((OPTIND - 1))
programs=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do programs+=("$1"); shift; done
[ $# -gt 0 ] && shift
[ ${#programs[@]} -gt 0 ] || { echo "usage: run.sh [-r ROUNDS] [LABEL=]PROGRAM... [-- OPTION...]" >&2; exit 64; }

cpu=${KESTROVA_BENCH_CPU:-0}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for ((round = 0; round < rounds; round++)); do
  for i in "${!programs[@]}"; do
    program=${programs[$i]#*=}
    /usr/bin/time -f '%e %M' -o "$work/time" taskset -c "$cpu" "$program" "$@" > "$work/out"
    start=$(date +%s%N)
    taskset -c "$cpu" "$program" "$@" > "$work/out"
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $(cut -d' ' -f2 "$work/time")" >> "$work/runs.$i"
  done
done

for i in "${!programs[@]}"; do
  label=${programs[$i]%%=*}
  [ "$label" = "${programs[$i]}" ] && label=$(basename "${programs[$i]}")
  rows=$(($(wc -l < "$work/out") - 1))
  sort -n "$work/runs.$i" | awk -v label="$label" -v rows="$rows" -v n="$rounds" '
    { us[NR] = $1; if ($2 > rss) rss = $2 }
    END { m = us[int((n + 1) / 2)];
          printf "%s: median %.1f ms wall for %d lines after the first (min %.1f, max %.1f), peak RSS %d KiB, %d rounds\n",
                 label, m / 1000, rows, us[1] / 1000, us[n] / 1000, rss, n }'
done
