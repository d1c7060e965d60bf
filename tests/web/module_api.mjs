// The module's contract as a page or another program uses it: what it takes,
// what it refuses to take, and texts long enough to make the wasm memory grow.
// Usage: node module_api.mjs SITE_DIR
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const site = process.argv[2];
const { createEngine } = await import(pathToFileURL(join(site, 'kestrova.mjs')));
const engine = await createEngine({ wasmBinary: readFileSync(join(site, 'kestrova-engine.wasm')) });

const race = { venue: '京都', going: '良', surface: 'turf', distance: '2000', minutes: '2', seconds: '0', tenths: '3' };
const cases = [
  ['a worked race', { ...race }, '.', { text: '88.5' }],
  ['the comma of German', { ...race }, ',', { text: '88,5' }],
  ['an Arabic separator', { ...race, seconds: '0٫5', tenths: '4' }, '٫', { text: '85٫5' }],
  ['a full-width separator is read as its ASCII form', { ...race, seconds: '0．5', tenths: '4' }, '．', { text: '85.5' }],
  ['dirt', { ...race, surface: 'dirt' }, '.', { text: '122.4' }],
  ['empty venue', { ...race, venue: '' }, '.', { refusal: 'venue-missing' }],
  ['a venue of one blank is no refusal', { ...race, venue: ' ' }, '.', { text: '-513.9' }],
  ['a time text that is no number', { ...race, minutes: 'x' }, '.', { refusal: 'time-not-number' }],
  ['distance zero', { ...race, distance: '0' }, '.', { refusal: 'distance-invalid' }],
  ['a million digits of distance grow the memory', { ...race, distance: '2' + '0'.repeat(3) + '.' + '0'.repeat(1_000_000) }, '.', { text: '88.5' }],
  ['a million-character venue', { ...race, venue: '京'.repeat(1_000_000) }, '.', { text: '-513.9' }],
  ['and a short one after', { ...race }, '.', { text: '88.5' }],
];
const throwing = [
  ['a number for a text', { ...race, distance: 2000 }, '.', TypeError],
  ['a missing field', { ...race, tenths: undefined }, '.', TypeError],
  ['a surface that is no surface', { ...race, surface: 'toString' }, '.', TypeError],
  ['a surface in capitals', { ...race, surface: 'Turf' }, '.', TypeError],
  ['no separator', { ...race }, '', RangeError],
  ['a digit as separator', { ...race }, '5', RangeError],
  ['two characters as separator', { ...race }, '..', RangeError],
  ['a separator that is no string', { ...race }, 46, TypeError],
];

let failed = 0;
for (const [name, entry, separator, want] of cases) {
  const got = JSON.stringify(engine.calculate(entry, separator));
  if (got !== JSON.stringify(want)) {
    ++failed;
    console.log(`FAIL ${name}: got ${got}, expected ${JSON.stringify(want)}`);
  }
}
for (const [name, entry, separator, kind] of throwing) {
  try {
    engine.calculate(entry, separator);
    ++failed;
    console.log(`FAIL ${name}: no ${kind.name}`);
  } catch (e) {
    if (!(e instanceof kind)) {
      ++failed;
      console.log(`FAIL ${name}: ${e} instead of ${kind.name}`);
    }
  }
}
console.log(`${cases.length + throwing.length - failed} of ${cases.length + throwing.length} cases as expected`);
process.exit(failed ? 1 : 0);
