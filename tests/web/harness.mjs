// What the page tests share: the site's server, the system Chromium driven
// through puppeteer-core, and a list of named checks that all run and are
// reported together.
import { spawn } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';

export const site = process.env.KESTROVA_SITE_DIR;
export const sourceDir = process.env.KESTROVA_SOURCE_DIR;
export const outputDir = process.env.KESTROVA_OUTPUT_DIR;
const modules = process.env.KESTROVA_NODE_MODULES;

for (const [name, value] of Object.entries({ site, sourceDir, outputDir, modules })) {
  if (!value) {
    console.error(`${name} is not set; run the page tests through scripts/test-web`);
    process.exit(1);
  }
}

const require = createRequire(join(modules, 'package.json'));
export const puppeteer = require('puppeteer-core');
export const modulesDir = modules;

export function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Chromium's sandbox cannot start as root; everyone else keeps it.
export function chromiumFlags() {
  return process.getuid?.() === 0 ? ['--no-sandbox'] : [];
}

export async function launch(extraArgs = []) {
  return puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: [...chromiumFlags(), ...extraArgs],
  });
}

// scripts/serve-web on a free port, for the site or another folder;
// resolves to {url, stop()}.
export function serve(dir = site) {
  return new Promise((resolve, reject) => {
    const child = spawn(join(sourceDir, 'scripts', 'serve-web'), ['--port', '0', '--quiet', '--dir', dir], {
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    let seen = '';
    child.stdout.on('data', (chunk) => {
      seen += chunk;
      const m = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(seen);
      if (m) {
        child.stdout.removeAllListeners('data');
        resolve({
          url: m[1],
          stop: () =>
            new Promise((done) => {
              child.once('exit', done);
              child.kill('SIGTERM');
            }),
        });
      }
    });
    child.once('exit', (code) => reject(new Error(`serve-web ended with ${code} before serving`)));
  });
}

const results = [];

export async function check(name, body) {
  try {
    await body();
    results.push({ name, ok: true });
    console.log(`ok   ${name}`);
  } catch (e) {
    results.push({ name, ok: false });
    console.log(`FAIL ${name}\n     ${String(e?.stack ?? e).split('\n').slice(0, 4).join('\n     ')}`);
  }
}

export function finish() {
  const failed = results.filter((r) => !r.ok);
  console.log(`${results.length - failed.length} of ${results.length} checks passed`);
  process.exit(failed.length === 0 && results.length > 0 ? 0 : 1);
}

export function equal(actual, expected, what) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}: got ${a}, expected ${e}`);
}

export function ok(condition, what) {
  if (!condition) throw new Error(what);
}

// Where a native program is run on a case: a directory under the output
// named after the label, holding the case's input files as bytesOf makes them.
export function caseDirectory(group, label, files, bytesOf) {
  const dir = join(outputDir, group, label.replace(/[^A-Za-z0-9]+/g, '-'));
  mkdirSync(dir, { recursive: true });
  for (const file of files) writeFileSync(join(dir, file.name), bytesOf(file));
  return dir;
}

// A native run as the page's results are compared with it: the output
// bytes, the message lines and the exit status.
export function nativeResult(run) {
  return { bytes: run.stdout, messages: run.stderr.toString('utf8').split('\n').filter((l) => l !== ''), status: run.status };
}

// One of the page module's table functions (formTable, backtestTable) run in
// the page on the files as bytesOf makes them: its output as base64 in data,
// its messages, exit status and table, and the further fields named; or what
// it threw, {thrown, message}.
export function runInPage(page, functionName, files, bytesOf, options, fields = []) {
  return page.evaluate(async (name, list, opts, more) => {
    const module = await import('./kestrova.mjs');
    const inputs = list.map(({ name: file, data }) => ({ name: file, bytes: Uint8Array.from(atob(data), (c) => c.charCodeAt(0)) }));
    try {
      const r = await module[name](inputs, opts);
      let text = '';
      for (let i = 0; i < r.bytes.length; i += 0x8000) text += String.fromCharCode(...r.bytes.subarray(i, i + 0x8000));
      const out = { data: btoa(text), messages: r.messages, status: r.status, table: r.table };
      for (const f of more) out[f] = r[f];
      return out;
    } catch (e) {
      return { thrown: e.constructor.name, message: e.message };
    }
  }, functionName, files.map((x) => ({ name: x.name, data: bytesOf(x).toString('base64') })), options, fields);
}
