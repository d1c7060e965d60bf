// The 馬柱 part of the 一覧 view, for tables with a horse and a date column:
// every horse's figures as kestrova-form computes them, a chart of the
// picked horse's indices over time, and the field of the next race ranked.
import { formTable, horseRuns } from './kestrova.mjs';
import { drawChart, fillValues } from './form-chart.mjs';
import { Grid } from './table-grid.mjs';

const $ = (id) => document.getElementById(id);

let inputs = null;
let lines = {};  // the lines file the table was rated on, as rateTable took it
let runs = null;
let formGrid = null;
let fieldGrid = null;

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

function say(id, text) {
  $(id).textContent = text;
}

// False when the table has no horses to show (no horse or date column).
async function showBook() {
  try {
    const result = await formTable(inputs, { ...filters(), ...lines, ...SHOWN });
    if (result.horses === 0) return false;
    const t = result.table;
    formGrid.setTable(t.header, t.rows);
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
  const own = runs.filter((r) => r.key === key).sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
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
  const firstLine = text.split('\n')[0];
  const entries = /[\t,]/.test(firstLine) ? `${text}\n` : text.split('\n').map((l) => l.trim()).filter((l) => l !== '');
  try {
    const result = await formTable(inputs, { ...filters(), ...lines, entries, rankBy: $('entriesRankBy').value, ...SHOWN });
    const t = result.table;
    fieldGrid.setTable(t.header, t.rows);
    $('fieldResult').hidden = false;
    say('fieldStatus', `${result.horses} 頭を順位づけしました。`);
  } catch (e) {
    $('fieldResult').hidden = true;
    say('fieldStatus', `順位をつけられませんでした: ${e.message}`);
  }
}

function numeric(grid) {
  return (c) => NUMBER_COLUMNS.has(grid.header[c]);
}

export function startFormView() {
  formGrid = new Grid($('formGrid'), { label: '馬柱', rightAligned: (c) => numeric(formGrid)(c) });
  fieldGrid = new Grid($('fieldGrid'), { label: '出走馬の順位', rightAligned: (c) => numeric(fieldGrid)(c) });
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
}

// After a table is rated: the 馬柱 part shows when the table has horses and
// dates, which kestrova-form tells by reading it.
// newLines: {lines, replaceBuiltin} when the table was rated on a lines file.
export async function formFor(newInputs, newLines = {}) {
  inputs = newInputs;
  lines = newLines;
  runs = null;
  $('horseChartBox').hidden = true;
  $('fieldResult').hidden = true;
  say('formStatus', '馬柱を作っています…');
  $('formSection').hidden = !(await showBook());
}
