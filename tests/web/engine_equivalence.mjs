// The WebAssembly engine against the native one: every generated entry must
// give the same display text or the same refusal, byte for byte.
// Usage: node engine_equivalence.mjs ORACLE SITE_DIR COUNT CASES.jsonl
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [oracle, site, count, casesPath] = process.argv.slice(2);

const made = spawnSync(oracle, [count, '20240601', casesPath], { stdio: 'inherit' });
if (made.error || made.status !== 0) {
  console.error(`the native oracle ${oracle} failed: ${made.error ?? `exit ${made.status}`}`);
  process.exit(1);
}

const { createEngine } = await import(pathToFileURL(join(site, 'kestrova.mjs')));
const engine = await createEngine({ wasmBinary: readFileSync(join(site, 'kestrova-engine.wasm')) });

function actualOf(entry, separator) {
  try {
    return engine.calculate(entry, separator);
  } catch (e) {
    if (e instanceof RangeError) return { error: 'separator' };
    throw e;
  }
}

const lines = readFileSync(casesPath, 'utf8').split('\n').filter((l) => l.length > 0);
const tally = new Map();
let mismatches = 0;
for (const line of lines) {
  const { entry, separator, expected } = JSON.parse(line);
  const actual = actualOf(entry, separator);
  const kind = expected.refusal ?? expected.error ?? 'text';
  tally.set(kind, (tally.get(kind) ?? 0) + 1);
  if (JSON.stringify(actual) !== JSON.stringify(expected)) {
    if (++mismatches <= 20) {
      console.error(`MISMATCH ${JSON.stringify({ entry, separator })}\n  native ${JSON.stringify(expected)}\n  wasm   ${JSON.stringify(actual)}`);
    }
  }
}
console.log(`${lines.length} entries: ${[...tally].map(([k, n]) => `${k} ${n}`).join(', ')}`);
if (lines.length !== Number(count)) {
  console.error(`expected ${count} entries, read ${lines.length}`);
  process.exit(1);
}
if (mismatches > 0) {
  console.error(`${mismatches} entries differ`);
  process.exit(1);
}
console.log('all identical');
