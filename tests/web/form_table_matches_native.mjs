// The page's formTable in Chromium against the native kestrova-form: for
// generated histories in the forms it reads, with its filters and a field,
// the same output bytes, the same messages and the same exit status.
import { spawnSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { caseDirectory, check, equal, finish, launch, nativeResult, ok, runInPage, serve } from './harness.mjs';
import { nativeTable } from './native_table.mjs';
import { tableText } from './rate_inputs.mjs';

const native = process.env.KESTROVA_NATIVE_FORM;
if (!native) {
  console.error('KESTROVA_NATIVE_FORM is not set; run the page tests through scripts/test-web');
  process.exit(1);
}

const cp932 = (text) => spawnSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'], { input: text, maxBuffer: 1 << 30 }).stdout;
function bytesOf(file) {
  if (file.text !== undefined) return Buffer.from(file.text);
  const text = tableText(file.form, file.count, file.seed, file);
  return file.encoding === 'cp932' ? cp932(text) : Buffer.from(text);
}

const f = (name, form, count, seed, more = {}) => ({ name, form, count, seed, ...more });
const CARD = '枠番,馬番,馬名\n1,1,キタサンブラック\n1,2,ゴールドシップ\n2,3,"ミス""ラッキー"""\n2,4,出走なし\n3,5,ディープ\n3,6,サトノキング\n';
// Two days of races, and a variant file for them: the runs count by their adjusted indices.
const RACES = '日付,開催,R,着順,コース,馬場,タイム,馬名\n2024/10/26,東京,11,1,芝1600,良,1:33.5,キタノカゼ\n'
  + '2024/10/26,東京,11,2,芝1600,良,1:34.1,ミナミノソラ\n2024/11/02,東京,10,1,芝1800,良,1:46.0,キタノカゼ\n'
  + '2024/11/02,東京,9,1,ダ1400,稍重,1:24.2,ミナミノソラ\n';
const VARIANTS = 'date,venue,surface,variant\n2024/10/26,東京,芝,-1.5\n2024/11/02,東京,芝,2.5\n2024/11/02,東京,ダ,0.5\n';
const CASES = [
  ['UTF-8 history, every horse', [f('2015-2024.csv', 'history', 30000, 1)], {}],
  ['CP932 history, the last 3, one decimal, Japanese captions', [f('jra.csv', 'history', 15000, 2, { encoding: 'cp932' })],
    { last: 3, decimals: 1, japanese: true }],
  ['CP932 in, CP932 out', [f('excel.csv', 'history', 5000, 3, { encoding: 'cp932' })], { encoding: 'cp932' }],
  ['registration numbers and dates in three columns, tab-separated', [f('db.tsv', 'registered', 10000, 4, { delimiter: '\t' })], {}],
  ['turf runs near 1600 m since 2020', [f('h.csv', 'history', 8000, 5)], { surface: 'turf', distance: 1600, within: 200, since: '2020-01-01' }],
  ['two files in order, a race card ranked by mean3', [f('a.csv', 'history', 5000, 6), f('b.csv', 'history', 5000, 7)],
    { entries: CARD, rankBy: 'mean3' }],
  ['horses named, as an aligned table', [f('h.csv', 'history', 5000, 8)],
    { horses: ['ゴールドシップ', 'キタサン', 'ナリタブラック'], format: 'text' }],
  ['adjusted indices, the variant file handed over as its text', [{ name: 'races.csv', text: RACES, count: 4 }],
    { adjusted: true, variantFile: VARIANTS }],
];
const REFUSED = [
  ['a figure to rank by that is none', { rankBy: 'worst' }],
  ['a surface that is none', { surface: 'grass' }],
  ['within without a distance', { within: 200 }],
  ['a count of runs out of range', { last: 0 }],
  ['a delimiter that is none', { delimiter: ';' }],
];

function nativeArguments(options, dir) {
  const args = [];
  for (const [name, value] of Object.entries(options)) {
    const flag = `--${name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`)}`;
    if (value === true) args.push(flag);
    else if (name === 'entries') {
      writeFileSync(join(dir, 'entries.csv'), value);
      args.push('--entries', 'entries.csv');
    } else if (name === 'variantFile') {
      writeFileSync(join(dir, 'variantFile.csv'), value);
      args.push('--variant-file', 'variantFile.csv');
    } else if (name === 'horses') for (const h of value) args.push('--horse', h);
    else args.push(flag, String(value));
  }
  return args;
}

function nativeRun(dir, files, options) {
  const r = spawnSync(native, [...nativeArguments(options, dir), '--', ...files.map((x) => x.name)], { cwd: dir, maxBuffer: 1 << 30, env: { ...process.env, LANG: 'C', LC_ALL: 'C' } });
  return nativeResult(r);
}

const server = await serve();
const browser = await launch();
const page = await browser.newPage();
await page.goto(server.url, { waitUntil: 'networkidle0' });

const pageRun = (files, options) => runInPage(page, 'formTable', files, bytesOf, options, ['horses']);

let records = 0;
for (const [label, files, options] of CASES) {
  await check(label, async () => {
    const dir = caseDirectory('form-cases', label, files, bytesOf);
    const expected = nativeRun(dir, files, options);
    const actual = await pageRun(files, options);
    ok(!actual.thrown, `threw ${actual.thrown}: ${actual.message}`);
    const bytes = Buffer.from(actual.data, 'base64');
    ok(bytes.equals(expected.bytes), `output differs (${bytes.length} bytes, native ${expected.bytes.length})`);
    equal(actual.messages, expected.messages, 'messages');
    equal(actual.status, expected.status, 'exit status');
    ok(actual.horses > 0, 'no horse');
    // The cells the page shows are the output's, read by no CSV reader of its own.
    if (options.format !== 'text') {
      // The output is in the first input's encoding unless an option names another.
      const encoding = options.outputEncoding ?? options.encoding ?? files[0].encoding ?? 'utf-8';
      const { header, rows } = nativeTable(expected.bytes, encoding);
      equal(actual.table, { header, rows }, 'table');
    }
    records += files.reduce((n, x) => n + x.count, 0);
  });
}
for (const [label, options] of REFUSED) {
  await check(`refused like the command line: ${label}`, async () => {
    const files = [f('a.csv', 'history', 10, 9)];
    const dir = caseDirectory('form-cases', 'refused', files, bytesOf);
    const expected = nativeRun(dir, files, options);
    equal(expected.status, 64, 'native exit status');
    const actual = await pageRun(files, options);
    equal(actual.thrown, 'RangeError', 'thrown');
    equal(actual.message, expected.messages.filter((l) => !l.startsWith('Run with')).join('\n'), 'message');
  });
}
await check('the histories held 50 000 records or more', async () => {
  ok(records >= 50000, `${records} records`);
  console.log(`     ${records} records compared`);
});

await browser.close();
await server.stop();
finish();
