// Lighthouse's accessibility and best-practice audits of both layouts,
// against the system Chromium with no network beyond the local server.
// Every audit that counts must pass; the reports stay in the build tree.
import { spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { check, chromiumFlags, chromiumPath, finish, launch, modulesDir, ok, outputDir, serve } from './harness.mjs';
import { seasonText } from './rate_inputs.mjs';

// Audits that fail and stay, each with the reason; empty while none does.
const ACCEPTED = {};

const LAYOUTS = {
  desktop: ['--preset=desktop'],
  phone: ['--form-factor=mobile', '--screenEmulation.mobile', '--screenEmulation.width=360',
    '--screenEmulation.height=640', '--screenEmulation.deviceScaleFactor=2'],
};

const server = await serve();

// The form at the page's own address, and the 一覧 view at #table.
const VIEWS = { form: '', table: '#table' };

for (const [view, hash] of Object.entries(VIEWS)) for (const [layout, flags] of Object.entries(LAYOUTS)) {
  await check(`Lighthouse accessibility and best practices, ${view === 'form' ? '' : `${view} view, `}${layout} layout`, async () => {
    const base = join(outputDir, `lighthouse-${view === 'form' ? '' : `${view}-`}${layout}`);
    const run = spawnSync(process.execPath, [
      join(modulesDir, 'lighthouse', 'cli', 'index.js'), server.url + hash,
      `--chrome-path=${chromiumPath()}`,
      `--chrome-flags=--headless=new ${chromiumFlags().join(' ')}`,
      '--only-categories=accessibility,best-practices',
      '--output=json', '--output=html', `--output-path=${base}`,
      '--quiet', ...flags,
    ], { encoding: 'utf8', env: { ...process.env, CI: '1' } });
    ok(run.status === 0, `lighthouse ended with ${run.status}: ${run.stderr.slice(-2000)}`);
    judge(JSON.parse(readFileSync(`${base}.report.json`, 'utf8')), `${view} ${layout}`);
  });
}

// Every audit that counts passes, each category's score said.
function judge(report, what) {
  ok(!report.runtimeError, `runtime error ${JSON.stringify(report.runtimeError)}`);
  const failed = [];
  for (const category of Object.values(report.categories)) {
    for (const ref of category.auditRefs) {
      const audit = report.audits[ref.id];
      const counts = ['binary', 'numeric', 'metricSavings'].includes(audit.scoreDisplayMode);
      if (counts && audit.score !== null && audit.score < 1 && !ACCEPTED[ref.id]) {
        failed.push(`${category.id}/${ref.id}: ${audit.title}`);
      }
    }
    console.log(`     ${what} ${category.id}: ${Math.round(category.score * 100)}`);
  }
  ok(failed.length === 0, `failed audits:\n     ${failed.join('\n     ')}`);
}

// The 一覧 view as a fan leaves it: a season rated, its 馬柱 and the field
// of the next race with its 馬柱 and chart, audited where it stands.
const { snapshot } = await import(pathToFileURL(join(modulesDir, 'lighthouse', 'core', 'index.js')).href);
const SCREENS = {
  desktop: { viewport: { width: 1280, height: 800 }, formFactor: 'desktop' },
  phone: { viewport: { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, formFactor: 'mobile' },
};
const browser = await launch();
for (const [layout, { viewport, formFactor }] of Object.entries(SCREENS)) {
  await check(`Lighthouse accessibility and best practices, table view with a season and a field, ${layout} layout`, async () => {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.goto(`${server.url}#table`, { waitUntil: 'networkidle0' });
    await page.waitForSelector('#tableView:not([hidden])');
    await page.$eval('#tablePaste', (e, text) => {
      e.value = text;
    }, seasonText(26, 31).replaceAll(',', '\t'));
    await page.click('#tablePasteRate');
    await page.waitForFunction(() => document.querySelectorAll('#formGrid tbody tr:not(.spacer)').length > 0);
    await page.$eval('#entriesText', (e) => {
      e.value = [...document.querySelectorAll('#formGrid tbody tr:not(.spacer)')].slice(0, 18).map((r) => r.cells[0].textContent).join('\n');
    });
    await page.click('#entriesRank');
    await page.waitForSelector('#fieldChart .series');
    const result = await snapshot(page, {
      flags: { onlyCategories: ['accessibility', 'best-practices'], formFactor, screenEmulation: { disabled: true } },
    });
    writeFileSync(join(outputDir, `lighthouse-table-loaded-${layout}.report.json`), JSON.stringify(result.lhr));
    judge(result.lhr, `table loaded ${layout}`);
    await page.close();
  });
}
await browser.close();

await server.stop();
finish();
