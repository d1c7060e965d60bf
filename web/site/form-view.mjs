// The 馬柱 part of the 一覧 view, for tables with a horse and a date column:
// every horse's figures as kestrova-form computes them, a chart of the
// picked horse's indices over time, and the field of the next race ranked.
import { backtestTable, formTable, horseRuns, refusalTexts } from './kestrova.mjs';
import { pickHorse, showField, startFieldView } from './field-view.mjs';
import { drawChart, fillValues } from './form-chart.mjs';
import { byDate } from './horse-blocks.mjs';
import { Grid } from './table-grid.mjs';
import { captionsOf, columnOf, indexText, leading, wordText } from './fan-view.mjs';

const $ = (id) => document.getElementById(id);

let inputs = null;
// How the figures are counted and shown: {decimals, adjusted}.
let choices = { decimals: 1, adjusted: false };
// The rated table ({header, rows}) the runs' adjusted indices are read from.
let rated = null;
let lines = {};  // the lines file the table was rated on, as rateTable took it
let runs = null;
let formGrid = null;
let fieldGrid = null;
let backtestGrid = null;
// The field's rows (the table's own) by their blocks' places in rank order.
let blockOfRow = new Map();

function filters() {
  const options = {};
  const surface = $('formSurface').value;
  if (surface !== '') options.surface = surface;
  for (const [id, name] of [['formDistance', 'distance'], ['formWithin', 'within'], ['formSince', 'since']]) {
    const v = $(id).value.trim();
    if (v !== '') options[name] = v;
  }
  return options;
}

const NUMBER_COLUMNS = new Set(['runs', 'rated', 'last', 'best', 'mean3', 'trend', 'rank']);
// The page decodes what the tool writes as UTF-8, whatever the input's encoding.
const SHOWN = { language: 'ja', outputEncoding: 'utf-8' };

// The figures rounded as shown; the adjusted indices when 馬場差 is chosen.
function counting() {
  return { decimals: String(choices.decimals), ...(choices.adjusted ? { adjusted: true } : {}) };
}

// A race card: one of its first 10 lines is a header naming the horse
// column, as the command line finds a card's header (title lines may stand
// above it); else a name a line.
function isCard(text) {
  return text.split('\n').slice(0, 10).some((l) => columnOf(l.split(l.includes('\t') ? '\t' : ','), 'horse', 'horse-id') >= 0);
}

function say(id, text) {
  $(id).textContent = text;
}

// False when the table has no horses to show (no horse or date column).
async function showBook() {
  try {
    const result = await formTable(inputs, { ...filters(), ...lines, ...counting(), ...SHOWN });
    if (result.horses === 0) return false;
    const t = result.table;
    formGrid.setTable(t.header, t.rows, { columns: leading(t.header, []), captions: captionsOf(t.header) });
    $('horseNames').replaceChildren(...t.rows.slice(0, 5000).map((r) => {
      const o = document.createElement('option');
      o.value = r[0];
      return o;
    }));
    say('formStatus', `${result.horses} 頭の成績です。行を押すか馬名を入れると、その馬の指数の推移を描きます。`);
  } catch (e) {
    say('formStatus', `馬柱を作れませんでした: ${e.message}`);
  }
  return true;
}

// A horse is drawn by its key, as kestrova-form finds it: its identifier
// where the table has one, so that two horses of one name are two charts.
// A name the table gives to several identifiers draws the first and says so.
async function showHorse(name, id = '') {
  if (!name && !id) return;
  runs ??= await horseRuns(inputs, lines);
  const keys = id !== '' ? [id] : [...new Set(runs.filter((r) => r.horse === name || r.key === name).map((r) => r.key))];
  const key = keys[0];
  const own = runs.filter((r) => r.key === key && r.refusal === '').sort(byDate)
    .map((r) => ({ ...r, shown: indexText(r.index, choices.decimals) }));
  $('horseChartBox').hidden = false;  // shown first: the chart is drawn at its width
  const shared = keys.length > 1 ? `。同じ名前の馬がほかに ${keys.length - 1} 頭います（${keys.slice(1).join('、')}）。表の行から選べます` : '';
  // The name its latest run gives, and the identifier where the table has them.
  const shownName = own.at(-1)?.horse ?? name;
  const who = formGrid.header.includes('horse-id') && key !== undefined ? `${shownName}（${key}）` : shownName;
  $('horseChartTitle').textContent = `${who} の指数の推移（${own.length} 走）${shared}`;
  drawChart($('horseChart'), own, `${who} の指数の推移。横軸は日付、縦軸は指数。緑は芝、黄はダート。`);
  fillValues($('horseValues'), own);
  $('horsePick').value = name;
}

async function rankField() {
  const text = $('entriesText').value.trim();
  if (text === '') {
    say('fieldStatus', '出走馬が入っていません。');
    return;
  }
  // A pasted race card keeps its columns; otherwise a name a line.
  const entries = isCard(text) ? `${text}\n` : text.split('\n').map((l) => l.trim()).filter((l) => l !== '');
  try {
    const result = await formTable(inputs, { ...filters(), ...lines, ...counting(), entries, rankBy: $('entriesRankBy').value, ...SHOWN });
    const t = result.table;
    // Rank and mark before the horse and the figure it is ranked by, the
    // field in rank order.
    const [rank, mark, horse, by] = ['rank', 'mark', 'horse', $('entriesRankBy').value].map((n) => t.header.indexOf(n));
    const format = [];
    format[t.header.indexOf('note')] = wordText;
    fieldGrid.setTable(t.header, t.rows, { columns: leading(t.header, [rank, mark, horse, by]), captions: captionsOf(t.header), format });
    if (rank >= 0) fieldGrid.sortBy(rank, false);
    $('fieldResult').hidden = false;
    const order = [...fieldGrid.order];
    blockOfRow = new Map(order.map((r, at) => [r, at]));
    await fieldBlocks(t, order, result.fieldHorses, { rank, mark, horse });
    // For measuring how soon the field shows; nothing reads it otherwise.
    requestAnimationFrame(() => setTimeout(() => performance.mark('kestrova-field-painted'), 0));
    say('fieldStatus', `${result.horses} 頭を順位づけしました。行を押すと、その馬の馬柱とグラフの線を示します。`);
    offerTarget(typeof entries === 'string' ? entries : null);
  } catch (e) {
    $('fieldResult').hidden = true;
    say('fieldStatus', `順位をつけられませんでした: ${e.message}`);
  }
}

// Each figure scored on the loaded history, as kestrova-backtest scores it,
// on the lines file the table was rated on (--lines) when one was picked.
async function runBacktest() {
  const options = { ...lines, japanese: true, ...SHOWN };
  for (const [id, name] of [['backtestBy', 'by'], ['backtestSince', 'since'], ['backtestUntil', 'until']]) {
    const v = $(id).value.trim();
    if (v !== '') options[name] = v;
  }
  say('backtestStatus', '検証しています…');
  try {
    const result = await backtestTable(inputs, options);
    const t = result.table;
    backtestGrid.setTable(t.header, t.rows);
    $('backtestResult').hidden = false;
    const races = t.rows.find((r) => r[0] === 'all')?.[2] ?? '0';
    const problems = result.messages.length > 0 ? ` ${result.messages.join(' ')}` : '';
    say('backtestStatus', `${races} レースを検証しました（前走指数）。${problems}`);
  } catch (e) {
    $('backtestResult').hidden = true;
    say('backtestStatus', `検証できませんでした: ${e.message}`);
  }
}

let targetUrl = null;

// The card's external-index (外部指数) file for TARGET frontier JV, as
// kestrova-form --format target --with-rank writes it, named as its
// --output-dir would name the day's file; only a card tells the races.
async function offerTarget(card) {
  const link = $('fieldTarget');
  link.hidden = true;
  say('targetStatus', '');
  if (targetUrl) URL.revokeObjectURL(targetUrl);
  targetUrl = null;
  if (card === null) return;
  try {
    const result = await formTable(inputs, { ...filters(), ...lines, ...counting(), entries: card, rankBy: $('entriesRankBy').value,
      format: 'target', withRank: true, language: 'ja' });
    if (result.bytes.length === 0) {
      say('targetStatus', `外部指数ファイルは作れませんでした: ${result.messages.join(' ')}`);
      return;
    }
    const day = /^\d{8}/.exec(new TextDecoder().decode(result.bytes.subarray(0, 8)))?.[0];
    targetUrl = URL.createObjectURL(new Blob([result.bytes], { type: 'text/csv' }));
    link.href = targetUrl;
    link.download = day ? `kestrova_${day}.csv` : 'kestrova.csv';
    link.textContent = `外部指数ファイル ${link.download} をダウンロード（TARGET frontier JV 用）`;
    link.hidden = false;
  } catch (e) {
    say('targetStatus', `外部指数ファイルは作れませんでした: ${e.message}`);
  }
}

// A run's adjusted index from the rated table's record it was read from,
// when that record is the horse's.
function adjustedOf(run) {
  const at = rated?.header.lastIndexOf('adjusted') ?? -1;
  const row = rated?.row(run.record);
  if (at < 0 || !row) return '';
  const horse = columnOf(rated.header, 'horse', 'horse-id');
  if (horse >= 0 && ![run.horse, run.id].includes((row[horse] ?? '').trim())) return '';
  return indexText(row[at] ?? '', choices.decimals);
}

// Every horse's runs by its key, as kestrova-form finds the horse: its
// identifier, else its name's key (a renamed horse's runs under both names).
function runIndex(all) {
  const byKey = new Map();
  for (const r of all) {
    if (!byKey.has(r.key)) byKey.set(r.key, []);
    byKey.get(r.key).push(r);
  }
  return byKey;
}

// The field's 馬柱 and chart, its horses in rank order: order, the table's
// rows so; fieldHorses, the horses kestrova-form matched each row with. A
// row of an ambiguous name is none of its horses: the tool takes none.
async function fieldBlocks(t, order, fieldHorses, { rank, mark, horse }) {
  runs ??= await horseRuns(inputs, lines);
  const reasons = await refusalTexts();
  const byKey = runIndex(runs);
  const horses = order.map((at) => {
    const row = t.rows[at];
    const keys = fieldHorses[at] ?? [];
    const own = (keys.length === 1 ? byKey.get(keys[0]) ?? [] : [])
      .map((r) => ({ ...r, shown: r.index === '' ? '' : indexText(r.index, choices.decimals) }));
    return { rank: row[rank] ?? '', mark: row[mark] ?? '', name: row[horse] ?? '', id: own.find((r) => r.id !== '')?.id ?? '',
      note: wordText(row[t.header.indexOf('note')] ?? ''), sharing: keys.length > 1 ? keys : [], runs: own };
  });
  showField(horses, {
    index: (r) => r.shown,
    adjusted: choices.adjusted ? adjustedOf : null,
    reason: (r) => reasons[r.refusal] ?? r.refusal,
  });
}

function numeric(grid) {
  return (c) => NUMBER_COLUMNS.has(grid.header[c]);
}

export function startFormView() {
  formGrid = new Grid($('formGrid'), { label: '各馬の成績', rightAligned: (c) => numeric(formGrid)(c) });
  startFieldView();
  fieldGrid = new Grid($('fieldGrid'), {
    label: '出走馬の順位',
    rightAligned: (c) => numeric(fieldGrid)(c),
    pick: (r) => {
      if (blockOfRow.has(r)) pickHorse(blockOfRow.get(r));
    },
  });
  $('formGrid').addEventListener('click', (e) => {
    const row = e.target.closest('tbody tr:not(.spacer)');
    if (!row) return;
    const idAt = formGrid.header.indexOf('horse-id');
    showHorse(row.cells[0].textContent, idAt > 0 ? row.cells[idAt].textContent : '');
  });
  $('horsePickForm').addEventListener('submit', (e) => {
    e.preventDefault();
    showHorse($('horsePick').value.trim());
  });
  $('formFilters').addEventListener('change', () => inputs && showBook());
  $('entriesForm').addEventListener('submit', (e) => {
    e.preventDefault();
    rankField();
  });
  // Every column but the segment and the figure holds numbers.
  backtestGrid = new Grid($('backtestGrid'), { label: '検証', rightAligned: (c) => c >= 2 });
  $('backtestForm').addEventListener('submit', (e) => {
    e.preventDefault();
    runBacktest();
  });
}

// After a table is rated: the 馬柱 part shows when the table has horses and
// dates, which kestrova-form tells by reading it.
// newChoices: {decimals, adjusted}; ratedTable: the rated table ({header,
// rows}) as shown; newLines: {lines, replaceBuiltin} when the table was
// rated on a lines file.
export async function formFor(newInputs, newChoices = choices, ratedTable = null, newLines = {}) {
  inputs = newInputs;
  choices = newChoices;
  rated = ratedTable;
  lines = newLines;
  runs = null;
  $('horseChartBox').hidden = true;
  $('fieldResult').hidden = true;
  $('backtestResult').hidden = true;
  say('backtestStatus', '');
  say('formStatus', '馬柱を作っています…');
  $('formSection').hidden = !(await showBook());
}
