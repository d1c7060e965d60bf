// The page's figures in headless Chromium on the local server: time to first
// paint and to a usable engine, cold (nothing kept) and warm (from the
// service worker), and WebAssembly calculations per second over a mix.
// Usage: node browser.mjs SECONDS MIX_FILE...   (run by bench/web/run.sh)
import { readFileSync } from 'node:fs';
import { launch, serve } from '../../tests/web/harness.mjs';

const [seconds, ...mixPaths] = process.argv.slice(2);
const FIELDS = ['venue', 'going', 'surface', 'distance', 'minutes', 'seconds', 'tenths', 'separator'];
const mixOf = (path) => readFileSync(path, 'utf8').split('\n').filter(Boolean)
  .map((line) => Object.fromEntries(line.split('\x1f').map((v, i) => [FIELDS[i], v])));

import { median } from './table_page.mjs';
const ROUNDS = 7;

async function timings(page) {
  await page.waitForFunction(() => performance.getEntriesByName('kestrova-engine-ready').length > 0);
  return page.evaluate(() => {
    const paint = Object.fromEntries(performance.getEntriesByType('paint').map((p) => [p.name, p.startTime]));
    return { firstPaint: paint['first-paint'], firstContentfulPaint: paint['first-contentful-paint'],
      engineReady: performance.getEntriesByName('kestrova-engine-ready')[0].startTime };
  });
}

function summary(runs) {
  return Object.fromEntries(Object.keys(runs[0]).map((k) => [k, Math.round(median(runs.map((r) => r[k])) * 10) / 10]));
}

const server = await serve();
const browser = await launch();

const cold = [];
for (let i = 0; i < ROUNDS; ++i) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(server.url, { waitUntil: 'load' });
  cold.push(await timings(page));
  await context.close();
}

const warm = [];
{
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(server.url, { waitUntil: 'load' });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  for (let i = 0; i < ROUNDS; ++i) {
    await page.reload({ waitUntil: 'load' });
    warm.push(await timings(page));
  }
  await context.close();
}

const page = await browser.newPage();
await page.goto(server.url, { waitUntil: 'load' });
const rateOf = (mix) => page.evaluate(async (entries, wanted) => {
  const { createEngine } = await import('./kestrova.mjs');
  const engine = await createEngine();
  let done = 0;
  let check = 0;
  const start = performance.now();
  let elapsed = 0;
  do {
    for (const e of entries) {
      try {
        const r = engine.calculate(e, e.separator);
        check += (r.text ?? r.refusal).length;
      } catch {
        check += 1;
      }
    }
    done += entries.length;
    elapsed = (performance.now() - start) / 1000;
  } while (elapsed < wanted);
  return { calculations: done, seconds: Math.round(elapsed * 1000) / 1000, perSecond: Math.round(done / elapsed), check };
}, mix, Number(seconds));
const wasm = {};
for (const path of mixPaths) wasm[path.replace(/.*\//, '')] = await rateOf(mixOf(path));

console.log(JSON.stringify({ coldMs: summary(cold), warmMs: summary(warm), wasm, chromium: await browser.version() }));
await browser.close();
await server.stop();
