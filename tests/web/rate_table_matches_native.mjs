// The page's rateTable in Chromium against the native kestrova-rate: for
// generated tables of every form, the same output bytes, the same messages
// and the same exit status.
import { spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { caseDirectory, check, equal, finish, launch, nativeResult, ok, serve } from './harness.mjs';
import { seasonText, tableText } from './rate_inputs.mjs';
import { nativeTable } from './native_table.mjs';

const native = process.env.KESTROVA_NATIVE_RATE;
if (!native) {
  console.error('KESTROVA_NATIVE_RATE is not set; run the page tests through scripts/test-web');
  process.exit(1);
}

const cp932 = (text) => {
  const r = spawnSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'], { input: text, maxBuffer: 1 << 30 });
  if (r.status !== 0) throw new Error(`iconv: ${r.stderr}`);
  return r.stdout;
};

// file: {name, form, count, seed, encoding, delimiter, lineEnd, bom, extra}
function bytesOf(file) {
  if (file.raw) return file.raw;
  const text = tableText(file.form, file.count, file.seed, file) + (file.extra ?? '');
  if (file.encoding === 'cp932') return cp932(text);
  return Buffer.concat([Buffer.from(file.bom ? '\ufeff' : ''), Buffer.from(text)]);
}

const f = (name, form, count, seed, more = {}) => ({ name, form, count, seed, ...more });
const CASES = [
  ['UTF-8, English names, comma', [f('2024.csv', 'english', 20000, 1)], {}],
  ['UTF-8 with a byte-order mark and CR LF', [f('bom.csv', 'english', 5000, 2, { bom: true, lineEnd: '\r\n' })], {}],
  ['CP932, Japanese names', [f('jra.csv', 'japanese', 15000, 3, { encoding: 'cp932' })], {}],
  ['CP932 results with course and time texts, CR LF', [f('results.csv', 'results', 10000, 4, { encoding: 'cp932', lineEnd: '\r\n' })], {}],
  ['UTF-8 results, tab-separated', [f('paste.tsv', 'results', 5000, 5, { delimiter: '\t' })], {}],
  ['CP932, tab-separated', [f('excel.txt', 'japanese', 3000, 6, { encoding: 'cp932', delimiter: '\t' })], {}],
  ['a rated file rated again', [f('rated.csv', 'rated', 5000, 7)], {}],
  ['the window fallback', [f('fallback.csv', 'english', 5000, 8)], { windowFallback: true }],
  ['UTF-8 then CP932: the second is written in UTF-8', [f('a.csv', 'english', 3000, 9), f('b.csv', 'english', 3000, 10, { encoding: 'cp932' })], {}],
  ['CP932 then UTF-8: characters CP932 lacks become "?"',
    [f('a.csv', 'english', 3000, 11, { encoding: 'cp932' }), f('b.csv', 'english', 3000, 12, { extra: 'é🐎,東京,良,芝,1600,1,34,5\n' })], {}],
  ['an encoding forced on a file in the other', [f('forced.csv', 'japanese', 2000, 13)], { encoding: 'cp932' }],
  ['a header of another table skips that input', [f('a.csv', 'english', 1000, 14), f('b.csv', 'japanese', 1000, 15)], {}],
  ['rounded to two decimals, refusals in Japanese, in CP932', [f('ja.csv', 'japanese', 5000, 17, { encoding: 'cp932' })], { decimals: 2, japanese: true }],
  ['horses of one race with its values given, non-runners among them', [f('race.tsv', 'horses', 3000, 18, { delimiter: '\t' })],
    { venue: '東京', going: '良', surface: '芝', distance: '1600' }],
  ['a column chosen where two name the venue, under a title line', [f('export.csv', 'export', 3000, 19, { title: '2024年 成績' })],
    { columns: { venue: '場所' } }],
  ['a comma file read as tab-separated', [f('forced.csv', 'english', 1000, 20)], { delimiter: 'tab' }],
  ['the delimiter named in capitals', [f('paste.tsv', 'results', 1000, 21, { delimiter: '\t' })], { delimiter: 'TAB' }],
  ['the day\'s variant and the adjusted index, a flag given true', [f('season.csv', 'history', 5000, 22)], { variant: true }],
  // Whole cards, so that days have variants.
  ['the day variants as a file, as --write-variant-file writes it', [{ name: 'season.csv', raw: Buffer.from(seasonText(20, 23)) }],
    { variant: true, writeVariantFile: true }],
  ['the day variants of a CP932 season saved with CR LF, in its encoding and line ends',
    [{ name: 'excel.csv', encoding: 'cp932', raw: cp932(seasonText(20, 24).replaceAll('\n', '\r\n')) }], { variant: true, writeVariantFile: true }],
  ['the day variants of a season with a byte-order mark',
    [{ name: 'bom.csv', raw: Buffer.from(`\ufeff${seasonText(12, 25)}`) }], { variant: true, writeVariantFile: true }],
  ['a venue beyond the ten on the lines given, a JRA row set aside',
    [f('oi.csv', 'english', 2000, 21, { extra: 'ホシ,大井,良,ダート,1200,1,13,2\nホシ,大井,重,ダート,1200,1,13,2\nホシ,東京,良,芝,1600,1,33,5\n' })],
    { lines: 'venue,surface,going,a,b,status\n大井,ダート,良,0.005,55,ok\n東京,芝,良,0.0031,55.4,ok\n' }],
  ['the lines in place of the built-in ones',
    [f('jra.csv', 'english', 2000, 22, { extra: 'ホシ,東京,良,芝,1600,1,33,5\n' })],
    { lines: 'venue,surface,going,a,b,status\n東京,芝,良,0.0031,55.4,ok\n', replaceBuiltin: true }],
  ['bytes in neither encoding', [{ name: 'broken.csv', raw: Buffer.from('venue,going\n\xff\xfe,\x80\n', 'latin1') }, f('ok.csv', 'english', 500, 16)], {}],
];

// The options as the command line takes them.
function nativeArguments(options) {
  const args = [];
  if (options.windowFallback) args.push('--window-fallback');
  if (options.japanese) args.push('--japanese');
  if (options.variant) args.push('--variant');
  if (options.lines !== undefined) args.push('--lines', 'lines.csv');
  if (options.replaceBuiltin) args.push('--replace-builtin');
  if (options.writeVariantFile) args.push('--write-variant-file', 'days.csv');
  for (const name of ['encoding', 'decimals', 'delimiter', 'venue', 'going', 'surface', 'distance', 'course']) {
    if (options[name] !== undefined) args.push(`--${name}`, String(options[name]));
  }
  for (const [quantity, cell] of Object.entries(options.columns ?? {})) args.push('--column', `${quantity}=${cell}`);
  return args;
}

function nativeRun(dir, files, options) {
  const args = nativeArguments(options);
  const r = spawnSync(native, [...args, '--', ...files.map((x) => x.name)], { cwd: dir, maxBuffer: 1 << 30 });
  return nativeResult(r);
}

const server = await serve();
const browser = await launch();
const page = await browser.newPage();
await page.goto(server.url, { waitUntil: 'networkidle0' });

async function pageRun(files, options) {
  const out = await page.evaluate(async (list, opts) => {
    const { rateTable } = await import('./kestrova.mjs');
    const from64 = (t) => Uint8Array.from(atob(t), (c) => c.charCodeAt(0));
    const inputs = list.map(({ name, data }) => ({ name, bytes: from64(data) }));
    const r = await rateTable(inputs, opts);
    let text = '';
    for (let i = 0; i < r.bytes.length; i += 0x8000) text += String.fromCharCode(...r.bytes.subarray(i, i + 0x8000));
    const days = r.dayVariants === null ? null : btoa(String.fromCharCode(...r.dayVariants));
    // The rows one at a time, as a view asks for them, before the whole
    // table is read: past the first few thousand the text is decoded whole.
    const byRow = Array.from({ length: r.table.length }, (_, i) => r.table.row(i));
    const beyond = [r.table.row(-1), r.table.row(r.table.length)];
    return { data: btoa(text), messages: r.messages, status: r.status, records: r.records, refused: r.refused, table: r.table, days, byRow, beyond };
  }, files.map((x) => ({ name: x.name, data: bytesOf(x).toString('base64') })), options);
  return { ...out, bytes: Buffer.from(out.data, 'base64'), days: out.days === null ? null : Buffer.from(out.days, 'base64') };
}

function firstDifference(a, b) {
  const n = Math.min(a.length, b.length);
  for (let i = 0; i < n; ++i) if (a[i] !== b[i]) return i;
  return a.length === b.length ? -1 : n;
}

let records = 0;
for (const [label, files, options] of CASES) {
  await check(label, async () => {
    const dir = caseDirectory('rate-cases', label, files, bytesOf);
    if (options.lines !== undefined) writeFileSync(join(dir, 'lines.csv'), options.lines);
    const expected = nativeRun(dir, files, options);
    const actual = await pageRun(files, options);
    const at = firstDifference(actual.bytes, expected.bytes);
    ok(at < 0, `output differs at byte ${at}: page ${JSON.stringify(actual.bytes.subarray(at, at + 40).toString('latin1'))}, native ${JSON.stringify(expected.bytes.subarray(at, at + 40).toString('latin1'))}`);
    equal(actual.messages, expected.messages, 'messages');
    equal(actual.status, expected.status, 'exit status');
    if (options.writeVariantFile) {
      const days = readFileSync(join(dir, 'days.csv'));
      ok(days.length > 40, `${days.length} bytes of day variants`);
      ok(actual.days?.equals(days), `day variants differ: page ${actual.days?.subarray(0, 80).toString('latin1')}, native ${days.subarray(0, 80).toString('latin1')}`);
    } else {
      equal(actual.days, null, 'no day variants asked for');
    }
    // The counts rateTable gives, against the native output read back; a
    // record longer than the header has its refusal after its own fields.
    const encoding = files[0].encoding === 'cp932' || options.encoding === 'cp932' ? 'cp932' : 'utf-8';
    const delimiter = options.delimiter?.toLowerCase() === 'tab' || files[0].delimiter === '\t' ? '\t' : ',';
    const table = nativeTable(expected.bytes, encoding, delimiter);
    if (table.refusal >= 0) {
      const width = table.header.length;
      const refused = table.rows.filter((r) => r[table.refusal] || r.length > width).length;
      equal([actual.records, actual.refused], [table.rows.length, refused], 'records and refused');
      // The cells the page shows are the output's, read by no CSV reader of its own.
      equal(actual.table, table, 'table');
    }
    equal(actual.byRow, actual.table.rows, 'the rows asked for one by one');
    equal(actual.beyond, [null, null], 'no row before the first or past the last');
    records += actual.records;
  });
}
// Options the program refuses: the page throws a RangeError with the
// program's own message.
const REFUSED_OPTIONS = [
  ['a value for a column the table has', { venue: '東京' }],
  ['decimals out of range', { decimals: 4 }],
  ['a column choice for no quantity', { columns: { weather: '天候' } }],
  ['an encoding the tools do not know', { encoding: 'latin1' }],
  ['course with distance', { course: '芝1600', distance: '1600' }],
  ['a delimiter that is none', { delimiter: 'semicolon' }],
  ['the day variants asked for without the variant', { writeVariantFile: true }],
];
for (const [label, options] of REFUSED_OPTIONS) {
  await check(`refused like the command line: ${label}`, async () => {
    const files = [f('a.csv', 'english', 10, 30)];
    const dir = caseDirectory('rate-cases', 'refused options', files, bytesOf);
    const expected = nativeRun(dir, files, options);
    equal(expected.status, 64, 'native exit status');
    const thrown = await page.evaluate(async (data, opts) => {
      const { rateTable } = await import('./kestrova.mjs');
      try {
        await rateTable([{ name: 'a.csv', bytes: Uint8Array.from(atob(data), (c) => c.charCodeAt(0)) }], opts);
        return null;
      } catch (e) {
        return { type: e.constructor.name, message: e.message };
      }
    }, bytesOf(files[0]).toString('base64'), options);
    equal(thrown?.type, 'RangeError', 'thrown');
    equal(thrown.message, expected.messages.filter((l) => !l.startsWith('Run with')).join('\n'), 'message');
  });
}

// A field of the wrong type is the page's TypeError, before any run.
for (const [label, options, message] of [
  ['a flag given a text', { variant: 'yes' }, 'variant must be true or false'],
  ['the day variants asked for by a file name', { variant: true, writeVariantFile: 'days.csv' }, 'writeVariantFile must be true or false'],
]) {
  await check(`${label} is a TypeError`, async () => {
    const thrown = await page.evaluate(async (opts) => {
      const { rateTable } = await import('./kestrova.mjs');
      try {
        await rateTable(new TextEncoder().encode('a,b\n1,2\n'), opts);
        return null;
      } catch (e) {
        return { type: e.constructor.name, message: e.message };
      }
    }, options);
    equal(thrown, { type: 'TypeError', message }, 'thrown');
  });
}

await check('asked for Japanese, the messages and a refused option come in the catalogue\'s words', async () => {
  const said = await page.evaluate(async () => {
    const { rateTable } = await import('./kestrova.mjs');
    const bytes = new TextEncoder().encode('a,b\n1,2\n');
    const told = await rateTable(bytes, { name: 'x.csv', language: 'ja' });
    let refused = null;
    try {
      await rateTable(bytes, { decimals: 9, language: 'ja' });
    } catch (e) {
      refused = e.message;
    }
    const english = await rateTable(bytes, { name: 'x.csv' });
    return { messages: told.messages, refused, english: english.messages };
  });
  ok(said.messages.some((m) => m.startsWith('kestrova-rate: x.csv:1: 見出しに列')), `messages ${said.messages}`);
  ok(said.refused !== null && [...said.refused].some((c) => c.charCodeAt(0) > 0x7f), `refused ${said.refused}`);
  ok(said.english.some((m) => m.includes('header lacks the column')), `English again: ${said.english}`);
});

await check('the tables held 50 000 records or more', async () => {
  ok(records >= 50000, `${records} records`);
  console.log(`     ${records} records compared`);
});

await browser.close();
await server.stop();
finish();
