// Lighthouse's accessibility and best-practice audits of both layouts,
// against the system Chromium with no network beyond the local server.
// Every audit that counts must pass; the reports stay in the build tree.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { check, chromiumFlags, chromiumPath, finish, modulesDir, ok, outputDir, serve } from './harness.mjs';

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
    const report = JSON.parse(readFileSync(`${base}.report.json`, 'utf8'));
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
      console.log(`     ${view} ${layout} ${category.id}: ${Math.round(category.score * 100)}`);
    }
    ok(failed.length === 0, `failed audits:\n     ${failed.join('\n     ')}`);
  });
}

await server.stop();
finish();
