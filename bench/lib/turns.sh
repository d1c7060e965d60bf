# shellcheck shell=bash disable=SC2154  # the variables are set by the run.sh that sources this
# Sourced by the benchmarks' run.sh: times programs on generated inputs,
# taking turns within each round so that a drift of the machine's speed falls
# on all of them alike, with /usr/bin/time -v for the peak resident set size.
#
# The caller sets labels and programs (arrays), rounds, inputs (comma-separated
# names), results (the results file), unit (what a line of input is, e.g.
# records or runs) and key (what a label is called, e.g. build), and defines generate NAME, which writes that input to
# standard output. Each timing is one line of results:
#   NAME KEY=LABEL UNIT=N input_bytes=… output_bytes=… round=R wall_s=… MUNIT_per_s=… peak_rss_kB=…
# KESTROVA_BENCH_CPU picks the core (default 0).

# Reads -r ROUNDS, -f INPUTS, -o RESULTS and -j JOBS over the caller's
# defaults; the caller then shifts by OPTIND - 1.
jobs=
read_options() {  # arg...
  local opt
  while getopts "r:f:o:j:" opt; do
    case $opt in
      r) rounds=$OPTARG ;;
      f) inputs=$OPTARG ;;
      o) results=$OPTARG ;;
      j) jobs=$OPTARG ;;
      *) exit 64 ;;
    esac
  done
}

# Appends each [LABEL=]PROGRAM to labels and programs; a program without a
# label is labelled default, or by itself when default is empty. With -j N,
# each program runs a second time in every round as LABEL-jN, with --jobs N
# (program_args holds the arguments a program runs with).
program_args=()
add_programs() {  # default arg...
  local default=$1 arg label program
  shift
  for arg in "$@"; do
    if [[ $arg == *=* ]]; then
      label=${arg%%=*} program=${arg#*=}
    else
      label=${default:-$arg} program=$arg
    fi
    labels+=("$label") programs+=("$program") program_args+=("")
    if [ -n "$jobs" ]; then
      labels+=("$label-j$jobs") programs+=("$program") program_args+=("--jobs $jobs")
    fi
  done
}

take_turns() {
  local cpu=${KESTROVA_BENCH_CPU:-0}  # one core, so the figure is per core (a list, 10-13, for --jobs)
  local work args
  work=$(mktemp -d)
  # shellcheck disable=SC2064  # the directory is known now
  trap "rm -rf '$work'" EXIT
  : >"$results"
  local names name input n round i start end status rss
  IFS=, read -ra names <<<"$inputs"
  for name in "${names[@]}"; do
    input="$work/$name.csv"
    generate "$name" >"$input"
    n=$(($(wc -l <"$input") - 1))
    cat "$input" >/dev/null  # into the page cache, so no run is timed on the disk
    for round in $(seq "$rounds"); do
      for i in "${!programs[@]}"; do
        read -ra args <<<"${program_args[$i]:-}"
        start=$EPOCHREALTIME
        status=0
        /usr/bin/time -v -o "$work/time.txt" taskset -c "$cpu" "${programs[$i]}" "${args[@]}" "$input" >"$work/out.csv" \
          2>"$work/err.txt" || status=$?
        end=$EPOCHREALTIME
        [ "$status" = 0 ] || echo "run.sh: ${labels[$i]} on $name: exit status $status, $(head -c 200 "$work/err.txt")" >&2
        rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
        awk -v name="$name" -v key="$key" -v label="${labels[$i]}" -v unit="$unit" -v n="$n" -v bytes="$(stat -c %s "$input")" \
            -v round="$round" -v s="$start" -v e="$end" -v rss="$rss" -v out="$(stat -c %s "$work/out.csv")" \
            'BEGIN {printf "%s %s=%s %s=%d input_bytes=%d output_bytes=%d round=%d wall_s=%.3f M%s_per_s=%.2f peak_rss_kB=%d\n",
                    name, key, label, unit, n, bytes, out, round, e - s, unit, n / (e - s) / 1e6, rss}' | tee -a "$results"
      done
    done
  done
}
