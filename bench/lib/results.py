"""Reads the results file bench/lib/turns.sh writes: by input, by label (in
the order met), the lines' fields as a dict each."""


def read_results(path, key):
    runs = {}
    for line in open(path):
        name, *pairs = line.split()
        f = dict(kv.split("=", 1) for kv in pairs)
        runs.setdefault(name, {}).setdefault(f[key], []).append(f)
    return runs


def print_against(path, reference):
    """The median time of each program on each input, its spread, its time
    over that of the reference program, and its peak memory."""
    import statistics
    runs = {name: {label: [(float(f["wall_s"]), int(f["peak_rss_kB"])) for f in lines]
                   for label, lines in progs.items()}
            for name, progs in read_results(path, "program").items()}
    ratio = "time/" + reference.removeprefix("kestrova-")
    print(f"\n{'input':<12} {'program':<18} {'median s':>9} {'min-max s':>13} {ratio:>9} {'peak RSS kB':>11}")
    for name, progs in runs.items():
        base = statistics.median(x for x, _ in progs[reference])
        for label, r in progs.items():
            med = statistics.median(x for x, _ in r)
            lo, hi = min(x for x, _ in r), max(x for x, _ in r)
            print(f"{name:<12} {label:<18} {med:>9.3f} {lo:>6.3f}-{hi:<6.3f} {med / base:>9.2f} "
                  f"{max(k for _, k in r):>11}")
