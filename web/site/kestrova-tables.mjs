// The command-line tools in WebAssembly: whole tables in, the bytes the
// native programs write out. The module is fetched on the first call only.

const encoder = new TextEncoder();

// The fields rateTable takes, as the command line's options; true for a flag.
const RATE_OPTIONS = {
  windowFallback: 'flag',
  decimals: 'value',
  japanese: 'flag',
  variant: 'value',
  delimiter: 'value',
  encoding: 'value',
  venue: 'value',
  going: 'value',
  surface: 'value',
  distance: 'value',
  course: 'value',
  columns: 'value',
  replaceBuiltin: 'flag',
};

// formTable's, as kestrova-form takes them; entries and horses are read apart.
const FORM_OPTIONS = {
  last: 'value',
  surface: 'value',
  distance: 'value',
  within: 'value',
  since: 'value',
  rankBy: 'value',
  decimals: 'value',
  japanese: 'flag',
  encoding: 'value',
  outputEncoding: 'value',
  bom: 'flag',
  delimiter: 'value',
  windowFallback: 'flag',
  format: 'value',
  replaceBuiltin: 'flag',
};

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

const kebab = (name) => name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);

function optionText(name, value) {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  throw new TypeError(`${name} must be a string or a number`);
}

const DELIMITERS = { ',': 'comma', '\t': 'tab', comma: 'comma', tab: 'tab' };

// columns: {venue: '場所', ...} or ['venue=場所', ...], one --column each.
function columnArguments(value) {
  if (value === null || typeof value !== 'object') throw new TypeError('columns must be an object or an array');
  const choices = Array.isArray(value)
    ? value.map((c) => optionText('columns', c))
    : Object.entries(value).map(([quantity, cell]) => `${quantity}=${optionText('columns', cell)}`);
  return choices.flatMap((c) => ['--column', c]);
}

function optionArguments(options, table) {
  if (options === null || typeof options !== 'object') throw new TypeError('options must be an object');
  const args = [];
  for (const [name, value] of Object.entries(options)) {
    if (name === 'name' || name === 'language' || value === undefined) continue;
    if (table === FORM_OPTIONS && (name === 'entries' || name === 'horses')) continue;
    if (name === 'lines') continue;
    const kind = table[name];
    if (kind === undefined) throw new TypeError(`unknown option ${name}`);
    if (kind === 'flag') {
      if (typeof value !== 'boolean') throw new TypeError(`${name} must be true or false`);
      if (value) args.push(`--${kebab(name)}`);
    } else if (name === 'columns') {
      args.push(...columnArguments(value));
    } else if (name === 'delimiter') {
      args.push('--delimiter', DELIMITERS[value] ?? optionText(name, value));
    } else {
      args.push(`--${kebab(name)}`, optionText(name, value));
    }
  }
  return args;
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

// The delimiter the output's header is written with.
function delimiterOf(bytes) {
  let commas = 0;
  let tabs = 0;
  let quoted = false;
  for (let i = 0; i < bytes.length && (quoted || bytes[i] !== 0x0a); ++i) {
    if (bytes[i] === 0x22) quoted = !quoted;
    else if (!quoted && bytes[i] === 0x2c) ++commas;
    else if (!quoted && bytes[i] === 0x09) ++tabs;
  }
  return tabs > commas ? '\t' : ',';
}

// The refusal names the tools write, each with its Japanese text:
// {'venue-missing': '開催地なし', ...}.
export async function refusalTexts() {
  const wasm = await loadTools();
  const at = wasm._kestrova_tools_refusals();
  const text = new TextDecoder().decode(wasm.HEAPU8.subarray(at, wasm.HEAPU8.indexOf(0, at)));
  return Object.fromEntries(text.split('\n').filter((l) => l !== '').map((l) => l.split('\t')));
}

async function run(tool, program, inputs, args, extraFiles = [], wanted = 'en') {
  const wasm = await loadTools();
  // Nothing may wait between handing over the files and the run, or a
  // failure in between would leave them for the next call.
  await speak(wasm, wanted);
  for (const { name, bytes } of extraFiles) {
    putText(wasm, wasm._kestrova_tools_name, name);
    put(wasm, wasm._kestrova_tools_file, bytes);
  }
  for (const { name, bytes } of inputs) {
    putText(wasm, wasm._kestrova_tools_name, name);
    put(wasm, wasm._kestrova_tools_file, bytes);
  }
  const encoding = wasm._kestrova_tools_encoding(extraFiles.length);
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
  const counts = new Uint32Array(wasm.HEAPU8.buffer, wasm._kestrova_tools_counts(), 2).slice();
  wasm._kestrova_tools_release();
  const said = messages;
  messages = [];
  // The program's own words on a bad option, without its hint at --help.
  if (status === 64) throw new RangeError(said.filter((l) => l !== '' && !l.includes('--help')).join('\n'));
  return { bytes, status, messages: said, encoding, counts };
}

// lines: standard-pace lines as kestrova-lines writes them (their bytes, or
// their text), given as --lines.
function linesArguments(options, inputs) {
  if (options.lines === undefined) return { args: [], files: [] };
  let name = 'lines.csv';
  while (inputs.some((i) => i.name === name)) name = `_${name}`;
  const { lines } = options;
  const bytes = typeof lines === 'string' ? encoder.encode(lines) : asBytes(lines, 'lines');
  return { args: ['--lines', name], files: [{ name, bytes }] };
}

// bytes: the table (a Uint8Array or ArrayBuffer), or several as
// [{name, bytes}]; options: kestrova-rate's options as fields, name (the
// input's name in messages) and language ('en', or 'ja' for the messages
// in Japanese). Resolves to {bytes, encoding, delimiter,
// records, refused, messages, status}.
export async function rateTable(bytes, options = {}) {
  const args = optionArguments(options, RATE_OPTIONS);
  const inputs = inputsOf(bytes, options);
  const lines = linesArguments(options, inputs);
  const out = await run(0, 'kestrova-rate', inputs, [...args, ...lines.args], lines.files, options.language ?? 'en');
  const forced = typeof options.encoding === 'string' ? !/^utf-?8$/i.test(options.encoding) : null;
  const told = (forced ?? out.encoding === 1) ? 'cp932' : 'utf-8';
  return {
    bytes: out.bytes,
    encoding: told,
    delimiter: delimiterOf(out.bytes),
    records: out.counts[0],
    refused: out.counts[1],
    messages: out.messages,
    status: out.status,
  };
}

// The field of the next race: a race card's bytes (or its text), given as
// --entries, or horse names, one --horse each.
function fieldArguments(options, inputs) {
  const { entries, horses } = options;
  const args = [];
  const files = [];
  if (entries !== undefined) {
    if (Array.isArray(entries)) {
      for (const name of entries) args.push('--horse', optionText('entries', name));
    } else {
      let name = 'entries.csv';
      while (inputs.some((i) => i.name === name)) name = `_${name}`;
      files.push({ name, bytes: typeof entries === 'string' ? encoder.encode(entries) : asBytes(entries, 'entries') });
      args.push('--entries', name);
    }
  }
  if (horses !== undefined) {
    if (!Array.isArray(horses)) throw new TypeError('horses must be an array of names');
    for (const name of horses) args.push('--horse', optionText('horses', name));
  }
  return { args, files };
}

// inputs: result files as for rateTable; options: kestrova-form's options
// as fields ({last, surface, distance, within, since, entries, rankBy, ...}).
// Resolves to {bytes, horses, messages, status}.
export async function formTable(inputs, options = {}) {
  const args = optionArguments(options, FORM_OPTIONS);
  const list = inputsOf(inputs, options);
  const field = fieldArguments(options, list);
  const given = linesArguments(options, list);
  const out = await run(1, 'kestrova-form', list, [...args, ...field.args, ...given.args], [...field.files, ...given.files],
    options.language ?? 'en');
  // An aligned table has a line a horse under its header line.
  const lines = () => out.bytes.reduce((n, b) => n + (b === 0x0a), 0) - 1;
  const horses = options.format === 'text' ? Math.max(0, lines()) : out.counts[0];
  return { bytes: out.bytes, horses, messages: out.messages, status: out.status };
}

// Every rated run of every horse in the inputs, in the order read, for a
// chart: [{key, horse, date: '2024-10-28', index: '88.5', surface: 'turf' |
// 'dirt', course: '東京芝1600'}]; key is the horse as kestrova-form finds it
// (its identifier, else its name's key), horse its name. Runs kestrova-form
// refuses are left out, and a run read twice is listed once.
export async function horseRuns(inputs, options = {}) {
  const list = inputsOf(inputs, options);
  const given = linesArguments(options, list);
  const args = [...(options.windowFallback ? ['--window-fallback'] : []), ...given.args];
  if (options.replaceBuiltin) args.push('--replace-builtin');
  const out = await run(2, 'kestrova-form', list, args, given.files);
  const text = new TextDecoder().decode(out.bytes);
  return text.split('\n').filter((l) => l !== '').map((l) => {
    const [key, horse, date, index, surface, course] = l.split('\t');
    return { key, horse, date, index, surface, course };
  });
}
