// Two builds of the site side by side in one Chromium, in turns: rateTable's
// time on each file (and the time to then read every row, table.rows), from
// a drop to the table on the screen, and its first sort, the median of
// ROUNDS each.
// Native kestrova-rate on the same file takes its turn too.
// Usage: node tables-ab.mjs KESTROVA_RATE SITE_A SITE_B ROUNDS FILE...
//   (KESTROVA_SOURCE_DIR and KESTROVA_NODE_MODULES as for bench/web/run.sh)
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { basename } from 'node:path';
import { launch, serve } from '../../tests/web/harness.mjs';
import { median, openTableView } from './table_page.mjs';

const [nativeRate, siteA, siteB, roundsText, ...files] = process.argv.slice(2);
const rounds = Number(roundsText);

const browser = await launch();
const sides = [];
for (const dir of [siteA, siteB]) {
  const server = await serve(dir);
  const page = await openTableView(browser, server.url);
  sides.push({ dir, server, page });
}

function nativeMs(file) {
  const start = process.hrtime.bigint();
  const r = spawnSync(nativeRate, [file], { maxBuffer: 1 << 30 });
  if (r.status !== 0 && r.status !== 65) throw new Error(`kestrova-rate ended with ${r.status}`);
  return Number(process.hrtime.bigint() - start) / 1e6;
}

const rate = (page) => page.evaluate(async () => {
  const { rateTable } = await import('./kestrova.mjs');
  const start = performance.now();
  const r = await rateTable([window.benchInput]);
  const rated = performance.now();
  const n = r.table.rows.length;
  return { rate: rated - start, all: performance.now() - rated, records: r.records, n };
});

const drop = (page) => page.evaluate(async () => {
  performance.clearMarks();
  const transfer = new DataTransfer();
  transfer.items.add(new File([window.benchInput.bytes], window.benchInput.name));
  const painted = window.benchMarked('kestrova-table-painted');
  const start = performance.now();
  document.getElementById('tableDrop').dispatchEvent(new DragEvent('drop', { bubbles: true, cancelable: true, dataTransfer: transfer }));
  await painted;
  return performance.now() - start;
});

// The first sort of the table on the screen, by the index: it reads every row.
const firstSort = (page) => page.evaluate(() => {
  const start = performance.now();
  document.querySelector('#tableGrid thead th:nth-child(2) button').click();
  return performance.now() - start;
});

for (const { page } of sides) {
  await page.evaluate(async () => {
    window.benchInput = { name: 'warm.csv', bytes: new TextEncoder().encode('venue,going\n') };
    const { rateTable } = await import('./kestrova.mjs');
    await rateTable([window.benchInput]).catch(() => {});
  });
}
for (const file of files) {
  const data = readFileSync(file).toString('base64');
  for (const { page } of sides) {
    await page.evaluate((name, d) => {
      window.benchInput = { name, bytes: Uint8Array.from(atob(d), (c) => c.charCodeAt(0)) };
    }, basename(file), data);
  }
  const got = sides.map(() => ({ rate: [], all: [], drop: [], sort: [], records: 0 }));
  const native = [];
  for (let i = 0; i < rounds; ++i) {
    const order = i % 2 === 0 ? [0, 1] : [1, 0];
    native.push(nativeMs(file));
    for (const s of order) {
      const r = await rate(sides[s].page);
      got[s].rate.push(r.rate);
      got[s].all.push(r.all);
      got[s].records = r.records;
    }
    for (const s of order) {
      // A page behind another draws no frames.
      await sides[s].page.bringToFront();
      got[s].drop.push(await drop(sides[s].page));
      got[s].sort.push(await firstSort(sides[s].page));
    }
  }
  const n = median(native);
  console.log(`== ${basename(file)} (${got[0].records} records; median of ${rounds}, in turns): native kestrova-rate ${n.toFixed(0)} ms (start-up included)`);
  got.forEach((g, s) => console.log(`   ${s === 0 ? 'A' : 'B'} ${sides[s].dir}: rateTable ${median(g.rate).toFixed(0)} ms `
    + `(${(n / median(g.rate)).toFixed(2)}x of native), `
    + `then table.rows ${median(g.all).toFixed(0)} ms; drop to shown ${median(g.drop).toFixed(0)} ms, `
    + `then the first sort by index ${median(g.sort).toFixed(0)} ms`));
}

await browser.close();
for (const { server } of sides) await server.stop();
