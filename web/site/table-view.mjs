// The 一覧 view: whole tables rated by kestrova-rate's own code in the page,
// from files picked or dropped, or a table pasted from a results page or
// Excel. Nothing leaves the browser: the files are read here, rated here, and
// the rated file is handed back as a download.
import { rateTable, refusalTexts } from './kestrova.mjs';
import { Grid } from './table-grid.mjs';
import { formFor } from './form-view.mjs';
import { captionsOf, columnOf, indexText, leading, loadTexts, shownDecimals } from './fan-view.mjs';

const $ = (id) => document.getElementById(id);
const encoder = new TextEncoder();

let grid = null;
const downloadUrls = {};
let japanese = {};
let lastInputs = null;

// A file made from the input: its name with -rated (or another word) before its extension.
export function ratedName(name, word = 'rated') {
  const m = /^(.*?)(\.(?:csv|tsv|txt))?$/i.exec(name);
  const base = m[1] === '' ? 'table' : m[1];
  return `${base}-${word}${m[2] ?? '.csv'}`;
}

function raceOptions() {
  const options = {};
  for (const [id, name] of [['tableVenue', 'venue'], ['tableGoing', 'going'], ['tableSurface', 'surface'], ['tableDistance', 'distance']]) {
    const value = $(id).value.trim();
    if (value !== '') options[name] = value;
  }
  return options;
}

// The 小数 and 馬場差 choices, as the command line's options.
function ratingChoices() {
  const options = {};
  if ($('tableDecimals').value !== '') options.decimals = $('tableDecimals').value;
  if ($('tableVariant').value !== '') Object.assign(options, { variant: true, writeVariantFile: true });
  return options;
}

const INDEX_COLUMNS = ['index', 'adjusted'];

// The horse (or the table's first column), its index and what qualifies it
// first; indices at the decimals shown.
function viewOf(header) {
  const decimals = shownDecimals($('tableDecimals').value);
  const named = columnOf(header, 'horse', 'horse-id');
  const [index, refusal, variant, adjusted] = ['index', 'refusal', 'variant', 'adjusted'].map((n) => header.lastIndexOf(n));
  const first = named >= 0 ? named : [...header.keys()].find((c) => ![index, refusal, variant, adjusted].includes(c)) ?? -1;
  const format = [];
  for (const name of INDEX_COLUMNS) {
    const at = header.lastIndexOf(name);
    if (at >= 0) format[at] = (text) => indexText(text, decimals);
  }
  return { columns: leading(header, [first, index, adjusted, variant, refusal]), captions: captionsOf(header), format };
}

// On a phone the status sits below the inputs: brought into view with the
// start of the table under it.
function bringIntoView() {
  const box = $('tableStatus').getBoundingClientRect();
  if (box.top < 0 || box.bottom > innerHeight) $('tableStatus').scrollIntoView({ block: 'start' });
}

// The lines file picked, as --lines (and --replace-builtin) take it.
async function linesOptions() {
  const file = $('tableLines').files[0];
  if (!file) return {};
  const options = { lines: new Uint8Array(await file.arrayBuffer()) };
  if ($('tableReplaceBuiltin').checked) options.replaceBuiltin = true;
  return options;
}

function say(text) {
  $('tableStatus').textContent = text;
}

function showMessages(lines) {
  const list = $('tableMessages');
  list.replaceChildren(...lines.map((line) => {
    const li = document.createElement('li');
    li.textContent = line;
    return li;
  }));
  $('tableMessagesBox').hidden = lines.length === 0;
}

// The link of that id offers the bytes under the name; with no bytes it hides.
function offerDownload(id, bytes, encoding, name, text = `${name} をダウンロード`) {
  const link = $(id);
  if (downloadUrls[id]) URL.revokeObjectURL(downloadUrls[id]);
  downloadUrls[id] = null;
  link.hidden = bytes === null;
  if (bytes === null) return;
  const type = `text/csv; charset=${encoding === 'cp932' ? 'Shift_JIS' : 'UTF-8'}`;
  downloadUrls[id] = URL.createObjectURL(new Blob([bytes], { type }));
  link.href = downloadUrls[id];
  link.download = name;
  link.textContent = text;
}

function show(result, name) {
  const { table } = result;
  const refusal = table.refusal;
  grid.setTable(table.header, table, viewOf(table.header));
  grid.describe = (row) => {
    const code = row[refusal];
    if (refusal < 0 || !code) return null;
    const cells = [];
    cells[refusal] = japanese[code] ?? code;
    return { className: 'refused', cells };
  };
  grid.render();
  $('tableResult').hidden = false;
  offerDownload('tableDownload', result.bytes, result.encoding, ratedName(name));
  // The day variants as kestrova-rate --write-variant-file writes them, for --variant-file later.
  const days = ratedName(name, 'variants');
  offerDownload('tableVariantDownload', result.dayVariants, result.encoding, days, `各日の馬場差 ${days} をダウンロード`);
  const encoding = result.encoding === 'cp932' ? 'Shift_JIS' : 'UTF-8';
  const delimiter = result.delimiter === '\t' ? 'タブ区切り' : 'カンマ区切り';
  say(`${result.records} 件を評価しました（うち指数なし ${result.refused} 件）。${encoding}・${delimiter}。`);
  showMessages(result.messages);
  bringIntoView();
  performance.mark('kestrova-table-shown');
  // For measuring how soon a dropped file shows; nothing reads it otherwise.
  return afterPaint().then(() => {
    performance.mark('kestrova-table-painted');
    return table;
  });
}

// Resolves once the browser has drawn what the page shows now: the work
// that follows runs on this thread and would hold the drawing back.
const afterPaint = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));

async function rate(inputs, name) {
  performance.mark('kestrova-table-start');
  say('評価しています…');
  await afterPaint();
  lastInputs = { inputs, name };
  try {
    const given = await linesOptions();
    const result = await rateTable(inputs, { ...raceOptions(), ...given, ...ratingChoices(), language: 'ja' });
    japanese = await refusalTexts();
    await loadTexts();
    if (result.records === 0 && result.status !== 0) {
      // No table came out: the messages say why.
      failed('表を評価できませんでした。', result.messages);
      return;
    }
    // The figures after the table is on the screen, not before.
    const table = await show(result, name);
    formFor(inputs, { decimals: shownDecimals($('tableDecimals').value), adjusted: $('tableVariant').value !== '' }, table, given);
  } catch (e) {
    failed(`評価できませんでした: ${e.message}`, []);
  }
}

// A rating that gave no table: the result and what hangs on it hidden, the
// reason said and brought into view.
function failed(text, messages) {
  $('tableResult').hidden = true;
  $('tableVariantDownload').hidden = true;
  $('formSection').hidden = true;
  say(text);
  showMessages(messages);
  bringIntoView();
}

async function rateFiles(files) {
  const list = [...files];
  if (list.length === 0) return;
  performance.mark('kestrova-table-files');
  const inputs = await Promise.all(list.map(async (f) => ({ name: f.name, bytes: new Uint8Array(await f.arrayBuffer()) })));
  await rate(inputs, list[0].name);
}

function ratePaste() {
  let text = $('tablePaste').value;
  if (text.trim() === '') {
    say('表が貼り付けられていません。');
    return;
  }
  if (!text.endsWith('\n')) text += '\n';
  rate([{ name: 'paste.tsv', bytes: encoder.encode(text) }], 'paste.tsv');
}

function wireDrop() {
  const zone = $('tableDrop');
  const view = $('tableView');
  view.addEventListener('dragover', (e) => {
    e.preventDefault();
    zone.classList.add('over');
  });
  view.addEventListener('dragleave', (e) => {
    if (e.target === zone || !view.contains(e.relatedTarget)) zone.classList.remove('over');
  });
  view.addEventListener('drop', (e) => {
    e.preventDefault();
    zone.classList.remove('over');
    rateFiles(e.dataTransfer.files);
  });
}

export function startTableView() {
  if (grid) return;
  grid = new Grid($('tableGrid'), {
    label: '評価した表',
    rightAligned: (c) => ['index', 'variant', 'adjusted'].includes(grid?.header[c]),
  });
  // A new choice rates the same tables again.
  for (const id of ['tableDecimals', 'tableVariant']) {
    $(id).addEventListener('change', () => lastInputs && rate(lastInputs.inputs, lastInputs.name));
  }
  $('tableFiles').addEventListener('change', (e) => rateFiles(e.target.files));
  $('tablePasteForm').addEventListener('submit', (e) => {
    e.preventDefault();
    ratePaste();
  });
  wireDrop();
}

