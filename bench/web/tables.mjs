// The 一覧 view's figures in headless Chromium: rateTable's records per
// second against the native kestrova-rate on the same files, in one run,
// and the time from dropping a 100 000-record file to the table on the
// screen. Usage: node tables.mjs KESTROVA_RATE ROUNDS FILE...   (run.sh)
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { basename } from 'node:path';
import { launch, serve } from '../../tests/web/harness.mjs';
import { seasonText } from '../../tests/web/rate_inputs.mjs';
import { median, openTableView } from './table_page.mjs';

const [nativeRate, roundsText, ...files] = process.argv.slice(2);
const rounds = Number(roundsText);

const server = await serve();
const browser = await launch();
const page = await openTableView(browser, server.url);

// The file goes into the page once; each round rates the same bytes.
async function load(file) {
  await page.evaluate((name, data) => {
    window.benchInput = { name, bytes: Uint8Array.from(atob(data), (c) => c.charCodeAt(0)) };
  }, basename(file), readFileSync(file).toString('base64'));
}

const wasmSeconds = () => page.evaluate(async () => {
  const { rateTable } = await import('./kestrova.mjs');
  const start = performance.now();
  const r = await rateTable([window.benchInput]);
  return { seconds: (performance.now() - start) / 1000, records: r.records };
});

function nativeSeconds(file) {
  const start = process.hrtime.bigint();
  const r = spawnSync(nativeRate, [file], { maxBuffer: 1 << 30 });
  if (r.status !== 0 && r.status !== 65) throw new Error(`kestrova-rate ended with ${r.status}`);
  return Number(process.hrtime.bigint() - start) / 1e9;
}

// From the drop to the first frame drawn after the table is in the document.
const dropToShown = () => page.evaluate(async () => {
  performance.clearMarks();
  const transfer = new DataTransfer();
  transfer.items.add(new File([window.benchInput.bytes], window.benchInput.name));
  const painted = window.benchMarked('kestrova-table-painted');
  const start = performance.now();
  const zone = document.getElementById('tableDrop');
  zone.dispatchEvent(new DragEvent('drop', { bubbles: true, cancelable: true, dataTransfer: transfer }));
  await painted;
  return (performance.now() - start) / 1000;
});

await wasmSeconds().catch(() => {});  // fetches and compiles the tools module
for (const file of files) {
  await load(file);
  const wasm = [];
  const native = [];
  let records = 0;
  for (let i = 0; i < rounds; ++i) {
    native.push(nativeSeconds(file));
    const w = await wasmSeconds();
    wasm.push(w.seconds);
    records = w.records;
  }
  const w = median(wasm);
  const n = median(native);
  const f = (x) => Math.round(x).toLocaleString('en');
  console.log(`== ${basename(file)}: ${records.toLocaleString('en')} records; rateTable in Chromium ${f(records / w)} /s `
    + `(${w.toFixed(3)} s), native kestrova-rate ${f(records / n)} /s (${n.toFixed(3)} s, start-up included): `
    + `${(n / w).toFixed(2)}x of native (median of ${rounds}, taking turns)`);
  const shown = [];
  for (let i = 0; i < rounds; ++i) shown.push(await dropToShown());
  console.log(`   drop to the table on the screen: ${median(shown).toFixed(3)} s median, ${Math.min(...shown).toFixed(3)}-${Math.max(...shown).toFixed(3)} s (${rounds} drops)`);
}

// A season of whole cards, dropped once; then from 順位をつける for 18 of
// its horses to the first frame drawn after their table, 馬柱 and chart
// (a site from before the 馬柱, measured for comparison, has none).
async function benchField() {
  await page.evaluate((data) => {
    window.benchInput = { name: 'season.csv', bytes: new TextEncoder().encode(data) };
  }, seasonText(52, 44));
  await dropToShown();
  await page.waitForFunction(() => document.querySelectorAll('#formGrid tbody tr:not(.spacer)').length > 0);
  const field = await page.$$eval('#formGrid tbody tr:not(.spacer)', (rows) => rows.slice(0, 18).map((r) => r.cells[0].textContent));
  const rankToShown = () => page.evaluate(async (names) => {
    performance.clearMarks();
    document.getElementById('entriesText').value = names.join('\n');
    const painted = window.benchMarked('kestrova-field-painted');
    const start = performance.now();
    document.getElementById('entriesRank').click();
    await painted;
    return (performance.now() - start) / 1000;
  }, field);
  // The first ranking after a drop also reads every horse's runs, once a table.
  const first = await rankToShown();
  const ranked = [];
  for (let i = 0; i < rounds; ++i) ranked.push(await rankToShown());
  console.log(`== 18 horses of a season (${await page.$eval('#tableStatus', (e) => e.textContent.split(' ')[0])} records): `
    + `順位をつける to field, 馬柱 and chart on the screen: first ${first.toFixed(3)} s, then ${median(ranked).toFixed(3)} s median, `
    + `${Math.min(...ranked).toFixed(3)}-${Math.max(...ranked).toFixed(3)} s (${rounds} rankings)`);
}

if ((await page.$('#fieldBlocks')) !== null) await benchField();

await browser.close();
await server.stop();
