// The page's backtestTable in Chromium against the native kestrova-backtest:
// for generated seasons, by every segment and option, the same output
// bytes, the same messages and the same exit status, and the cells the
// page shows those of the output read back.
import { spawnSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { caseDirectory, check, equal, finish, launch, nativeResult, ok, runInPage, serve } from './harness.mjs';
import { nativeTable } from './native_table.mjs';

const native = process.env.KESTROVA_NATIVE_BACKTEST;
if (!native) {
  console.error('KESTROVA_NATIVE_BACKTEST is not set; run the page tests through scripts/test-web');
  process.exit(1);
}
const generator = join(process.env.KESTROVA_SOURCE_DIR, 'bench', 'backtest', 'generate_season.py');

const cp932 = (text) => spawnSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'], { input: text, maxBuffer: 1 << 30 }).stdout;
const seasons = new Map();
function bytesOf(file) {
  const key = `${file.count}/${file.seed}/${file.encoding}`;
  if (!seasons.has(key)) {
    const text = spawnSync('python3', [generator, String(file.count), '--seed', String(file.seed)], { maxBuffer: 1 << 30 }).stdout;
    seasons.set(key, file.encoding === 'cp932' ? cp932(text) : text);
  }
  return seasons.get(key);
}

const f = (name, count, seed, more = {}) => ({ name, count, seed, ...more });
const CASES = [
  ['a UTF-8 season by every segment', [f('season.csv', 30000, 1)], { by: 'surface,distance,class,venue,month' }],
  ['a CP932 season, Japanese captions, two months', [f('jra.csv', 10000, 2, { encoding: 'cp932' })],
    { japanese: true, since: '2014-01-15', until: '2014/03/15' }],
  ['two files, the last 3, as an aligned table', [f('a.csv', 5000, 3), f('b.csv', 5000, 4)], { last: 3, format: 'text' }],
  ['earlier runs on the surface within 200 m', [f('season.csv', 8000, 5)], { sameSurface: true, within: 200 }],
  ['rated on a lines file in place of the built-in lines', [f('season.csv', 8000, 6)],
    { lines: 'venue,surface,going,a,b,status\n中京,ダート,良,0.004,56,ok\n東京,芝,良,0.0031,55.4,ok\n京都,ダート,良,0.006,52,ok\n', replaceBuiltin: true }],
  ['a lines file whose JRA rows are set aside', [f('season.csv', 5000, 7)],
    { lines: 'venue,surface,going,a,b,status\n東京,芝,良,0.0031,55.4,ok\n' }],
];
const REFUSED = [
  ['a segment that is none', { by: 'going' }],
  ['until before since', { since: '2024-02-01', until: '2024-01-01' }],
];

// A file an option names is in the case's directory, named lines.csv.
function nativeArguments(options) {
  const args = [];
  for (const [name, value] of Object.entries(options)) {
    const flag = `--${name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`)}`;
    if (name === 'lines') args.push(flag, 'lines.csv');
    else if (value === true) args.push(flag);
    else args.push(flag, String(value));
  }
  return args;
}

function nativeRun(dir, files, options) {
  const r = spawnSync(native, [...nativeArguments(options), '--', ...files.map((x) => x.name)], { cwd: dir, maxBuffer: 1 << 30, env: { ...process.env, LANG: 'C', LC_ALL: 'C' } });
  return nativeResult(r);
}

const server = await serve();
const browser = await launch();
const page = await browser.newPage();
await page.goto(server.url, { waitUntil: 'networkidle0' });

const pageRun = (files, options) => runInPage(page, 'backtestTable', files, bytesOf, options);

for (const [label, files, options] of CASES) {
  await check(label, async () => {
    const dir = caseDirectory('backtest-cases', label, files, bytesOf);
    if (options.lines !== undefined) writeFileSync(join(dir, 'lines.csv'), options.lines);
    const expected = nativeRun(dir, files, options);
    const actual = await pageRun(files, options);
    ok(!actual.thrown, `threw ${actual.thrown}: ${actual.message}`);
    const bytes = Buffer.from(actual.data, 'base64');
    ok(bytes.equals(expected.bytes), `output differs (${bytes.length} bytes, native ${expected.bytes.length})`);
    equal(actual.messages, expected.messages, 'messages');
    equal(actual.status, expected.status, 'exit status');
    ok(actual.table.rows.length >= 3, `${actual.table.rows.length} lines`);
    if (options.format !== 'text') {
      // The output is in the first input's encoding unless an option names another.
      const encoding = options.outputEncoding ?? options.encoding ?? files[0].encoding ?? 'utf-8';
      const { header, rows } = nativeTable(expected.bytes, encoding);
      equal(actual.table, { header, rows }, 'table');
    }
  });
}
for (const [label, options] of REFUSED) {
  await check(`refused like the command line: ${label}`, async () => {
    const files = [f('a.csv', 100, 9)];
    const dir = caseDirectory('backtest-cases', 'refused', files, bytesOf);
    const expected = nativeRun(dir, files, options);
    equal(expected.status, 64, 'native exit status');
    const actual = await pageRun(files, options);
    equal(actual.thrown, 'RangeError', 'thrown');
    equal(actual.message, expected.messages.filter((l) => !l.startsWith('Run with')).join('\n'), 'message');
  });
}

await browser.close();
await server.stop();
finish();
