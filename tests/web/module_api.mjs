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

// The runs of a horse as the chart and 馬柱 show them: a record refused
// before its course was read shows no course, not a made-up 芝0.
const { horseRuns } = await import(pathToFileURL(join(site, 'kestrova-tables.mjs')));
const history = '日付,開催,R,着順,コース,馬場,タイム,馬名\n'
  + '2024/10/26,東京,11,1,芝1600,良,1:33.5,キタノカゼ\n'
  + '2024/11/02,東京,10,1,芝1800,良,1:46.0,キタノカゼ,余り\n'
  + '2024/11/09,東京,9,1,障3000,良,3:20.0,キタノカゼ\n';
const courses = [
  ['a rated run shows its course', '2024-10-26', '東京芝1600'],
  ['a record with more fields than the header shows none', '2024-11-02', ''],
  ['a run on no turf or dirt shows none', '2024-11-09', ''],
];
const runs = await horseRuns([{ name: 'history.csv', bytes: Buffer.from(history) }]);
for (const [name, date, course] of courses) {
  const run = runs.find((r) => r.date === date);
  if (!run || run.course !== course) {
    ++failed;
    console.log(`FAIL ${name}: ${JSON.stringify(run)}`);
  }
}
console.log(`${cases.length + throwing.length + courses.length - failed} of ${cases.length + throwing.length + courses.length} cases as expected`);
process.exit(failed ? 1 : 0);
