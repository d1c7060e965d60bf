// The page as a row of the agreement table: the cases of
// tests/table/agreement/cases.tsv, which tests/table/agreement_test.cpp gives
// to kestrova-rate, its --variant, kestrova-form, its --adjusted and
// --entries, given to the page's module (the very file the page loads, run
// under Node) for each of the same readings. The page must write what the
// native program writes of the case, byte for byte, with the same messages
// and exit status; the native test holds every program to the plain table's
// reading, so the page reads each case as the plain table is read, or
// refuses it alike.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { caseDirectory, check, equal, finish, nativeResult, ok, site, sourceDir } from './harness.mjs';

const natives = { rate: process.env.KESTROVA_NATIVE_RATE, form: process.env.KESTROVA_NATIVE_FORM };
if (!natives.rate || !natives.form) {
  console.error('KESTROVA_NATIVE_RATE and KESTROVA_NATIVE_FORM are not set; run the page tests through scripts/test-web');
  process.exit(1);
}

const { rateTable, formTable } = await import(pathToFileURL(join(site, 'kestrova-tables.mjs')));

const casesDir = join(sourceDir, 'tests/table/agreement');
const cp932 = (bytes) => spawnSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'], { input: bytes }).stdout;

// name, table, args, variants, encoding, refusal; comments and the header skipped.
const cases = readFileSync(join(casesDir, 'cases.tsv'), 'utf8').split('\n')
  .filter((l) => l !== '' && !l.startsWith('#')).slice(1)
  .map((l) => {
    const [name, table, args, variants, encoding, refusal] = l.split('\t');
    return { name, table, args: args.split(' ').filter((a) => a !== ''), variants, encoding, refusal };
  });

// A case's arguments as the page's fields: --delimiter tab is {delimiter: 'tab'}, a flag true.
function fieldsOf(args) {
  const fields = {};
  for (let i = 0; i < args.length; ++i) {
    const name = args[i].slice(2).replace(/-([a-z0-9])/g, (_, c) => c.toUpperCase());
    const flag = i + 1 === args.length || args[i + 1].startsWith('--');
    fields[name] = flag ? true : args[++i];
  }
  return fields;
}

// The readings of the native test: each with its arguments, and the page's
// call with its fields. The page names a file an option takes after the
// field (variantFile.csv, entries.csv); the native run is given the same names.
const READINGS = [
  { name: 'kestrova-rate', program: 'rate', args: [], variant: false },
  { name: 'kestrova-rate --variant', program: 'rate', args: ['--variant'], variant: true },
  { name: 'kestrova-form', program: 'form', args: [], variant: false },
  { name: 'kestrova-form --adjusted', program: 'form', args: ['--adjusted'], variant: true },
  { name: 'kestrova-form --entries', program: 'form', args: ['--entries', 'entries.csv'], variant: false, entries: true },
];

async function pageRun(reading, table, fields, variants) {
  const more = { ...fields, ...fieldsOf(reading.args.filter((a) => a !== 'entries.csv')) };
  if (reading.entries) more.entries = table;
  if (variants) more.variantFile = variants;
  const inputs = [{ name: 'table.csv', bytes: table }];
  return reading.program === 'rate' ? rateTable(inputs, more) : formTable(inputs, more);
}

for (const c of cases) {
  const encode = (text) => (c.encoding === 'cp932' ? cp932(text) : Buffer.from(text));
  const table = encode(readFileSync(join(casesDir, c.table)));
  const variants = encode(readFileSync(join(casesDir, c.variants === '' ? 'variants.csv' : c.variants)));
  for (const reading of READINGS) {
    for (const variantFile of [false, true]) {
      if (variantFile && !reading.variant) continue;
      // A case with a variant file of its own is read with it only.
      if (!variantFile && reading.variant && c.variants !== '') continue;
      const withVariants = reading.variant && (variantFile || c.variants !== '');
      const label = `${c.name}: ${reading.name}${withVariants ? ' --variant-file' : ''}`;
      await check(label, async () => {
        const files = [{ name: 'table.csv', bytes: table }, { name: 'entries.csv', bytes: table }, { name: 'variantFile.csv', bytes: variants }];
        const dir = caseDirectory('agreement', label, files, (f) => f.bytes);
        const args = [...reading.args, ...c.args, ...(withVariants ? ['--variant-file', 'variantFile.csv'] : []), '--', 'table.csv'];
        const expected = nativeResult(spawnSync(natives[reading.program], args,
          { cwd: dir, maxBuffer: 1 << 30, env: { ...process.env, LANG: 'C', LC_ALL: 'C' } }));
        const actual = await pageRun(reading, table, fieldsOf(c.args), withVariants ? variants : undefined);
        ok(Buffer.from(actual.bytes).equals(expected.bytes),
          `output differs (${actual.bytes.length} bytes, native ${expected.bytes.length})`);
        equal(actual.messages, expected.messages, 'messages');
        equal(actual.status, expected.status, 'exit status');
        if (c.refusal !== '') {
          // Each line on an input is the case's refusal, the card's under its own name.
          const said = actual.messages.filter((l) => l.includes('table.csv') || l.includes('entries.csv'));
          ok(said.length > 0, 'the refusal is not said');
          for (const line of said) {
            equal(line.slice(line.indexOf(': ') + 2).replace('entries.csv', 'table.csv'), c.refusal, 'refusal');
          }
          equal(actual.status, 65, 'exit status of a refused table');
        } else {
          equal(actual.status, 0, 'exit status');
          ok(expected.bytes.length > 0, 'nothing written');
        }
      });
    }
  }
}

finish();
