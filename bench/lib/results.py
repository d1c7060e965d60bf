"""Reads the results file bench/lib/turns.sh writes: by input, by label (in
the order met), the lines' fields as a dict each."""


def read_results(path, key):
    runs = {}
    for line in open(path):
        name, *pairs = line.split()
        f = dict(kv.split("=", 1) for kv in pairs)
        runs.setdefault(name, {}).setdefault(f[key], []).append(f)
    return runs
