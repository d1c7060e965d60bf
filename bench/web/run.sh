#!/usr/bin/env bash
# Figures for the site, not a test: page weight (every file, gzip -9), time
# to first paint and to a usable engine in headless Chromium on the local
# server, and calculations per second of the WebAssembly engine in Chromium
# against the native engine over the same entries, measured in one run.
#
# Then the 一覧 view: rateTable's records per second against native
# kestrova-rate on the same files, and drop to shown table (bench/web/tables.mjs).
#
#   bench/web/run.sh [SECONDS]   (per rate measurement, default 3)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
seconds="${1:-3}"
out=build/web-bench
mkdir -p "$out"

# The site and the page-test modules, as scripts/test-web leaves them.
if [ ! -d build/web/tests/web/node/node_modules ] || [ ! -f build/default/tests/web/kestrova_web_oracle ] ||
    [ ! -x build/default/tools/kestrova-rate ]; then
    scripts/test-web
fi
cmake --build --preset web --parallel "$(nproc)" >/dev/null

# The native side in a Release build of the engine alone.
cmake -S . -B "$out/native" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKESTROVA_BUILD_WINDOW=OFF \
    -DKESTROVA_BUILD_TOOLS=OFF -DKESTROVA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$out/native" --target kestrova_engine --parallel "$(nproc)" >/dev/null
# With the floating-point options every target linking the engine gets from it.
g++ -std=c++20 -O2 -ffp-contract=off -fno-fast-math -DKESTROVA_STRICT_FP -I engine/include bench/web/native_rate.cpp \
    "$out/native/engine/libkestrova_engine.a" -o "$out/native_rate"

# Two mixes from 20 000 generated entries with a usable separator: "typed",
# every text shorter than 12 characters as people type them, and "all",
# which adds the 300-digit and other odd texts of the comparison test.
build/default/tests/web/kestrova_web_oracle 20000 7 "$out/cases.jsonl"
# shellcheck disable=SC2016  # JavaScript, whose ${} is its own
node -e '
const fs = require("fs");
const all = fs.readFileSync(process.argv[1], "utf8").split("\n").filter(Boolean).map(JSON.parse)
  .filter((c) => !c.expected.error).map(({ entry: e, separator }) =>
    [e.venue, e.going, e.surface, e.distance, e.minutes, e.seconds, e.tenths, separator]);
const write = (name, rows) => fs.writeFileSync(`${process.argv[2]}/${name}`, rows.map((r) => r.join("\x1f")).join("\n") + "\n");
write("mix-typed.txt", all.filter((r) => r.every((t) => t.length < 12)));
write("mix-all.txt", all);
' "$out/cases.jsonl" "$out"

echo "== page weight (build/web/site)"
total=0
total_gz=0
for f in build/web/site/*; do
    size=$(stat -c %s "$f")
    gz=$(gzip -9c "$f" | wc -c)
    total=$((total + size))
    total_gz=$((total_gz + gz))
    printf '  %-24s %8d bytes  %7d gzip\n' "$(basename "$f")" "$size" "$gz"
done
printf '  %-24s %8d bytes  %7d gzip\n' "all files" "$total" "$total_gz"

export KESTROVA_SITE_DIR="$root/build/web/site" KESTROVA_SOURCE_DIR="$root" KESTROVA_OUTPUT_DIR="$root/$out" \
    KESTROVA_NODE_MODULES="$root/build/web/tests/web/node/node_modules"
echo "== Chromium (median of 7 loads; cold: nothing kept, warm: from the service worker)"
browser=$(node bench/web/browser.mjs "$seconds" "$out/mix-typed.txt" "$out/mix-all.txt")
echo "  $browser"
for mix in mix-typed.txt mix-all.txt; do
    native=$("$out/native_rate" "$out/$mix" "$seconds")
    # shellcheck disable=SC2016  # JavaScript, whose ${} is its own
    node -e '
const [mix, n, b] = [process.argv[1], JSON.parse(process.argv[2]), JSON.parse(process.argv[3]).wasm[process.argv[1]]];
const f = (x) => x.toLocaleString("en");
console.log(`== ${mix}: wasm in Chromium ${f(b.perSecond)} /s, native ${f(n.perSecond)} /s: wasm at ${(100 * b.perSecond / n.perSecond).toFixed(1)} % of native`);
' "$mix" "$native" "$browser"
done

# The 一覧 view: rateTable against kestrova-rate (the default build's) on
# 100 000 generated records of three forms, and drop to shown table.
# shellcheck disable=SC2016  # JavaScript, whose ${} is its own
node --input-type=module -e '
import { writeFileSync } from "node:fs";
import { spawnSync } from "node:child_process";
import { tableText } from "./tests/web/rate_inputs.mjs";
const out = process.argv[1];
writeFileSync(`${out}/english-100k.csv`, tableText("english", 100000, 41));
writeFileSync(`${out}/results-100k.tsv`, tableText("results", 100000, 42, { delimiter: "\t" }));
writeFileSync(`${out}/jra-100k.csv`, spawnSync("iconv", ["-f", "UTF-8", "-t", "CP932"],
  { input: tableText("japanese", 100000, 43), maxBuffer: 1 << 30 }).stdout);
' "$out"
echo "== 一覧 view"
node bench/web/tables.mjs "$root/build/default/tools/kestrova-rate" 5 \
    "$out/english-100k.csv" "$out/results-100k.tsv" "$out/jra-100k.csv"
