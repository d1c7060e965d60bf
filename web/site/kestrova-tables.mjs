// The command-line tools in WebAssembly: whole tables in, the bytes the
// native programs write out. The module is fetched on the first call only.

const encoder = new TextEncoder();

const RATE = 0;
const FORM = 1;
const HORSE_RUNS = 2;
const BACKTEST = 3;

let tools = null;
let messages = [];

const inNode = Boolean(globalThis.process?.versions?.node);

async function siteFile(name) {
  if (inNode) {
    const { readFile } = await import('node:fs/promises');
    return readFile(new URL(name, import.meta.url));
  }
  const response = await fetch(new URL(name, import.meta.url));
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

// The language the tools speak in: 'en' as under the C locale, or 'ja' with
// the build's catalogue, as under a Japanese locale.
let language = 'en';
let japaneseCatalogue = null;

async function speak(wasm, wanted) {
  if (wanted !== 'en' && wanted !== 'ja') throw new TypeError('language must be "en" or "ja"');
  if (wanted === language) return;
  if (wanted === 'ja') {
    japaneseCatalogue ??= await siteFile('kestrova-ja.mo');
    put(wasm, wasm._kestrova_tools_catalogue, japaneseCatalogue);
  } else {
    wasm._kestrova_tools_catalogue(0);
  }
  wasm._kestrova_tools_use_catalogue();
  language = wanted;
}

function loadTools() {
  if (tools) return tools;
  language = 'en';  // a new instance speaks English until told otherwise
  tools = (async () => {
    const { default: createKestrovaTools } = await import('./kestrova-tools.mjs');
    const options = { print: (line) => messages.push(line), printErr: (line) => messages.push(line) };
    if (inNode) options.wasmBinary = await siteFile('kestrova-tools.wasm');
    return createKestrovaTools(options);
  })();
  tools.catch(() => {
    tools = null;
  });
  return tools;
}

// The options a program takes, from its own option table in the module:
// {windowFallback: {option: '--window-fallback', kind: 'flag'}, ...}, the
// field named as the option in camel case. Kinds: flag, value, values, file.
const optionTables = new Map();

function optionTable(wasm, tool) {
  if (!optionTables.has(tool)) {
    const at = wasm._kestrova_tools_options(tool);
    const text = new TextDecoder().decode(wasm.HEAPU8.subarray(at, wasm.HEAPU8.indexOf(0, at)));
    const table = {};
    for (const line of text.split('\n').filter((l) => l !== '')) {
      const [option, kind] = line.split('\t');
      table[option.slice(2).replace(/-([a-z0-9])/g, (_, c) => c.toUpperCase())] = { option, kind };
    }
    optionTables.set(tool, table);
  }
  return optionTables.get(tool);
}

function optionText(name, value) {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  throw new TypeError(`${name} must be a string or a number`);
}

// The bytes of a file an option names: a Uint8Array, an ArrayBuffer or a text.
function fileBytes(value, name) {
  return typeof value === 'string' ? encoder.encode(value) : asBytes(value, name);
}

// columns: {venue: '場所', ...} or ['venue=場所', ...], one --column each.
function columnArguments(value) {
  if (value === null || typeof value !== 'object') throw new TypeError('columns must be an object or an array');
  const choices = Array.isArray(value)
    ? value.map((c) => optionText('columns', c))
    : Object.entries(value).map(([quantity, cell]) => `${quantity}=${optionText('columns', cell)}`);
  return choices.flatMap((c) => ['--column', c]);
}

// The program's arguments for the fields of options, by its option table;
// fields read apart (the input's name, the language, a form's field) are
// left to the caller. A file an option names is handed over with the inputs.
function optionArguments(options, table, apart, inputs) {
  if (options === null || typeof options !== 'object') throw new TypeError('options must be an object');
  const args = [];
  const files = [];
  for (const [name, value] of Object.entries(options)) {
    if (apart.includes(name) || value === undefined) continue;
    if (name === 'columns' && table.column) {
      args.push(...columnArguments(value));
      continue;
    }
    const entry = Object.hasOwn(table, name) ? table[name] : undefined;
    if (entry === undefined) throw new TypeError(`unknown option ${name}`);
    if (entry.kind === 'flag') {
      if (typeof value !== 'boolean') throw new TypeError(`${name} must be true or false`);
      if (value) args.push(entry.option);
    } else if (entry.kind === 'values') {
      for (const v of Array.isArray(value) ? value : [value]) args.push(entry.option, optionText(name, v));
    } else if (entry.kind === 'file') {
      const file = { name: `${name}.csv`, bytes: fileBytes(value, name) };
      while ([...inputs, ...files].some((i) => i.name === file.name)) file.name = `_${file.name}`;
      files.push(file);
      args.push(entry.option, file.name);
    } else {
      args.push(entry.option, optionText(name, value));
    }
  }
  return { args, files };
}

function asBytes(value, what) {
  if (value instanceof Uint8Array) return value;
  if (value instanceof ArrayBuffer) return new Uint8Array(value);
  if (ArrayBuffer.isView(value)) return new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
  throw new TypeError(`${what} must be a Uint8Array or an ArrayBuffer`);
}

// One input, or several as [{name, bytes}]; names are made unique, since the
// tool tells its inputs apart by name.
function inputsOf(input, options) {
  const list = Array.isArray(input) ? input : [{ name: options?.name ?? 'input', bytes: input }];
  if (list.length === 0) throw new TypeError('no input');
  const seen = new Set();
  return list.map((item, i) => {
    if (item === null || typeof item !== 'object') throw new TypeError(`input ${i + 1} must be {name, bytes}`);
    let name = typeof item.name === 'string' && item.name !== '' && !item.name.startsWith('-') ? item.name : `input-${i + 1}`;
    for (let n = 2; seen.has(name); ++n) name = `${item.name} (${n})`;
    seen.add(name);
    return { name, bytes: asBytes(item.bytes, `input ${i + 1}`) };
  });
}

function put(wasm, room, bytes) {
  const at = room(bytes.length);
  wasm.HEAPU8.set(bytes, at);
}

function putText(wasm, room, text) {
  put(wasm, room, encoder.encode(text));
}

// The refusal names the tools write, each with its Japanese text:
// {'venue-missing': '開催地なし', ...}.
export async function refusalTexts() {
  const wasm = await loadTools();
  const at = wasm._kestrova_tools_refusals();
  const text = new TextDecoder().decode(wasm.HEAPU8.subarray(at, wasm.HEAPU8.indexOf(0, at)));
  return Object.fromEntries(text.split('\n').filter((l) => l !== '').map((l) => l.split('\t')));
}

// The cells a run gave, each followed by 0x1F, each row by 0x1E, in the
// output's encoding (1 CP932), the header first, and where each row ends:
// {header, length (the rows after it), row(i) (the cells of row i, made
// when first asked for), rows (every row, made when first read)}. A view
// that shows forty rows of 100 000 decodes forty; once a few thousand are
// asked for (a sort reads every row), the whole text is decoded and cut
// at once, which is several times faster than row by row. Making every
// row's cells in rateTable took 0.4 of its time on a UTF-8 file.
const ROWS_ONE_BY_ONE = 2000;

function cellTable(bytes, ends, encoding) {
  const decoder = new TextDecoder(encoding === 1 ? 'shift_jis' : 'utf-8');
  const count = ends.length;
  const made = new Array(count);
  let madeOneByOne = 0;
  let whole = false;
  // Every row not made yet, cut from the whole text in one walk: splitting
  // each row's text made it and then its cells, a slower way.
  const makeAll = () => {
    whole = true;
    const text = decoder.decode(bytes);
    let row = [];
    for (let at = 0, i = 0; at < text.length;) {
      if (text.charCodeAt(at) === 0x1e) {
        made[i] ??= row;
        ++i;
        row = [];
        ++at;
        continue;
      }
      const end = text.indexOf('\x1f', at);
      if (end < 0) break;
      row.push(text.slice(at, end));
      at = end + 1;
    }
  };
  const cellsOf = (i) => {
    if (made[i] === undefined && !whole && ++madeOneByOne > ROWS_ONE_BY_ONE) makeAll();
    if (made[i] === undefined) {
      const cells = decoder.decode(bytes.subarray(i === 0 ? 0 : ends[i - 1] + 1, ends[i])).split('\x1f');
      cells.pop();  // the unit separator after the last cell
      made[i] = cells;
    }
    return made[i];
  };
  const length = Math.max(0, count - 1);
  let all = null;
  // header and rows as before, row(i) and length beside them unlisted, so
  // that the table reads (and copies) as {header, rows}.
  const table = {
    header: count > 0 ? cellsOf(0) : [],
    get rows() {
      if (all === null) {
        if (!whole) makeAll();
        all = made.slice(1);
      }
      return all;
    },
  };
  return Object.defineProperties(table, {
    length: { value: length },
    row: { value: (i) => (Number.isInteger(i) && i >= 0 && i < length ? cellsOf(i + 1) : undefined) },
  });
}

// The bytes of a file the run was to write under that name: empty when it
// wrote none, null for a name not expected.
function madeFile(wasm, name) {
  putText(wasm, wasm._kestrova_tools_name, name);
  const at = wasm._kestrova_tools_made();
  return at === 0 ? null : wasm.HEAPU8.slice(at, at + wasm._kestrova_tools_made_size());
}

async function run(wasm, tool, program, inputs, args, extraFiles = [], wanted = 'en', made = []) {
  // Nothing may wait between handing over the files and the run, or a
  // failure in between would leave them for the next call.
  await speak(wasm, wanted);
  for (const name of made) {
    putText(wasm, wasm._kestrova_tools_name, name);
    wasm._kestrova_tools_expect();
  }
  for (const { name, bytes } of extraFiles) {
    putText(wasm, wasm._kestrova_tools_name, name);
    put(wasm, wasm._kestrova_tools_file, bytes);
  }
  for (const { name, bytes } of inputs) {
    putText(wasm, wasm._kestrova_tools_name, name);
    put(wasm, wasm._kestrova_tools_file, bytes);
  }
  const argv = [program, ...args, '--', ...inputs.map((i) => i.name)];
  putText(wasm, wasm._kestrova_tools_arguments, argv.map((a) => `${a}\0`).join(''));
  messages = [];
  let status;
  try {
    status = wasm._kestrova_tools_run(tool);
  } catch (e) {
    tools = null;  // an aborted module keeps nothing usable
    throw e;
  }
  const at = wasm._kestrova_tools_output();
  const bytes = wasm.HEAPU8.slice(at, at + wasm._kestrova_tools_output_size());
  // What the run counted of its output: records, refused, encoding, delimiter.
  const written = new Int32Array(wasm.HEAPU8.buffer, wasm._kestrova_tools_written(), 4).slice();
  // Copies: the module's memory is given back below.
  const cellsAt = wasm._kestrova_tools_rows();
  const ends = new Uint32Array(wasm.HEAPU8.buffer, wasm._kestrova_tools_row_ends(), wasm._kestrova_tools_row_count()).slice();
  const cells = cellTable(wasm.HEAPU8.slice(cellsAt, cellsAt + wasm._kestrova_tools_rows_size()), ends, written[2]);
  // A field's horses, in the same form (UTF-8): a few rows, cut at once.
  const horsesAt = wasm._kestrova_tools_field_horses();
  const fieldHorses = new TextDecoder().decode(wasm.HEAPU8.subarray(horsesAt, horsesAt + wasm._kestrova_tools_field_horses_size()))
    .split('\x1e').slice(0, -1).map((row) => row.split('\x1f').slice(0, -1));
  const files = Object.fromEntries(made.map((name) => [name, madeFile(wasm, name)]));
  wasm._kestrova_tools_release();
  const said = messages;
  messages = [];
  // The program's own words on a bad option, without its hint at --help.
  if (status === 64) throw new RangeError(said.filter((l) => l !== '' && !l.includes('--help')).join('\n'));
  return { bytes, status, messages: said, written, cells, fieldHorses, files };
}

// bytes: the table (a Uint8Array or ArrayBuffer), or several as
// [{name, bytes}]; options: kestrova-rate's options as fields, name (the
// input's name in messages) and language ('en', or 'ja' for the messages
// in Japanese); writeVariantFile: true (with variant) for the day variants
// as --write-variant-file writes them. Resolves to {bytes, table: {header,
// rows, index, refusal} (the cells of bytes, and the columns of the index
// and refusal), encoding, delimiter, records, refused, messages, status,
// dayVariants (the bytes of that file, or null)}.
export async function rateTable(bytes, options = {}) {
  const wasm = await loadTools();
  const inputs = inputsOf(bytes, options);
  const { writeVariantFile } = options;
  if (writeVariantFile !== undefined && typeof writeVariantFile !== 'boolean') throw new TypeError('writeVariantFile must be true or false');
  const { args, files } = optionArguments(options, optionTable(wasm, RATE), ['name', 'language', 'writeVariantFile'], inputs);
  // The file is the page's own: a name no input or option file has.
  const made = [];
  if (writeVariantFile) {
    let name = 'variants.csv';
    while ([...inputs, ...files].some((i) => i.name === name)) name = `_${name}`;
    made.push(name);
    args.push(optionTable(wasm, RATE).writeVariantFile.option, name);
  }
  const out = await run(wasm, RATE, 'kestrova-rate', inputs, args, files, options.language ?? 'en', made);
  const [records, refused, encoding, delimiter] = out.written;
  const table = out.cells;
  table.index = table.header.lastIndexOf('index');
  table.refusal = table.header.lastIndexOf('refusal');
  return {
    bytes: out.bytes,
    table,
    encoding: encoding === 1 ? 'cp932' : 'utf-8',
    delimiter: String.fromCharCode(delimiter),
    records,
    refused,
    messages: out.messages,
    status: out.status,
    // A file written has its header at least: empty, the run wrote none.
    dayVariants: made.length > 0 && out.files[made[0]].length > 0 ? out.files[made[0]] : null,
  };
}

// The field of the next race: a race card's bytes (or its text), given as
// --entries, or horse names, one --horse each.
function fieldArguments(options, table, inputs) {
  const { entries, horses } = options;
  const field = {};
  if (Array.isArray(entries)) field.horse = entries.map((name) => optionText('entries', name));
  else if (entries !== undefined) field.entries = entries;
  if (horses !== undefined) {
    if (!Array.isArray(horses)) throw new TypeError('horses must be an array of names');
    field.horse = [...(field.horse ?? []), ...horses.map((name) => optionText('horses', name))];
  }
  return optionArguments(field, table, [], inputs);
}

// inputs: result files as for rateTable; options: kestrova-form's options
// as fields ({last, surface, distance, within, since, entries, rankBy, ...}).
// Resolves to {bytes, table: {header, rows} (the cells of the horses'
// table), horses, fieldHorses, messages, status}; fieldHorses, of a field,
// are a row's horses by horseRuns' keys: the one it was matched with, the
// horses of an ambiguous name (none taken), or none.
export async function formTable(inputs, options = {}) {
  const wasm = await loadTools();
  const table = optionTable(wasm, FORM);
  const list = inputsOf(inputs, options);
  const given = optionArguments(options, table, ['name', 'language', 'entries', 'horses'], list);
  const field = fieldArguments(options, table, [...list, ...given.files]);
  const out = await run(wasm, FORM, 'kestrova-form', list, [...given.args, ...field.args], [...given.files, ...field.files],
    options.language ?? 'en');
  return { bytes: out.bytes, table: out.cells, horses: out.written[0], fieldHorses: out.fieldHorses, messages: out.messages,
    status: out.status };
}

// inputs: result files with races, placings and, if given, odds and
// popularity; options: kestrova-backtest's options as fields ({last, by,
// since, until, sameSurface, within, ...}). Resolves to {bytes, table:
// {header, rows} (the cells of the segment and figure lines), messages,
// status}.
export async function backtestTable(inputs, options = {}) {
  const wasm = await loadTools();
  const list = inputsOf(inputs, options);
  const { args, files } = optionArguments(options, optionTable(wasm, BACKTEST), ['name', 'language'], list);
  const out = await run(wasm, BACKTEST, 'kestrova-backtest', list, args, files, options.language ?? 'en');
  return { bytes: out.bytes, table: out.cells, messages: out.messages, status: out.status };
}

// Every dated run of every horse in the inputs, in the order read, for a
// chart and a 馬柱: [{key, horse, date: '2024-10-28', index: '88.5', surface:
// 'turf' | 'dirt', course: '東京芝1600', id, going, finish, time: '1:33.5',
// refusal: '' or its name, record: the run's place among the data records}];
// key is the horse as kestrova-form finds it (its identifier, else its
// name's key), horse its name. A run read twice is listed once.
export async function horseRuns(inputs, options = {}) {
  const wasm = await loadTools();
  const list = inputsOf(inputs, options);
  const { windowFallback, lines, replaceBuiltin } = options;
  const given = optionArguments({ windowFallback, lines, replaceBuiltin }, optionTable(wasm, FORM), [], list);
  const out = await run(wasm, HORSE_RUNS, 'kestrova-form', list, given.args, given.files);
  const text = new TextDecoder().decode(out.bytes);
  return text.split('\n').filter((l) => l !== '').map((l) => {
    const [key, horse, date, index, surface, course, id, going, finish, time, refusal, record] = l.split('\t');
    return { key, horse, date, index, surface, course, id, going, finish, time, refusal, record: Number(record) };
  });
}

// What the page shows people: {captions: {index: 'スピード指数', ...}, round(text,
// decimals)}, the tools' Japanese captions and their rounding of an index
// text ('46.8000000000001' at 1 is '46.8'), the latter synchronous.
export async function pageTexts() {
  const wasm = await loadTools();
  const cString = (at) => new TextDecoder().decode(wasm.HEAPU8.subarray(at, wasm.HEAPU8.indexOf(0, at)));
  const captions = Object.fromEntries(cString(wasm._kestrova_tools_captions()).split('\n').filter((l) => l !== '')
    .map((l) => l.split('\t')).reverse());
  const round = (text, decimals) => {
    putText(wasm, wasm._kestrova_tools_rounding_text, text);
    return cString(wasm._kestrova_tools_round(decimals));
  };
  return { captions, round };
}
