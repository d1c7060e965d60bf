// The next race's field beyond its ranked table: the 馬柱 of its horses,
// and a chart of their indices over time with a line a horse, a legend that
// shows or hides each, and a run's details where it is pointed at or tapped.
import { drawSeries, fillValues, lineColour } from './form-chart.mjs';
import { byDate, dateText, fillBlocks, finishText } from './horse-blocks.mjs';

const $ = (id) => document.getElementById(id);

let series = [];
let dots = [];

function redraw() {
  $('fieldTip').hidden = true;
  const picked = series.find((s) => s.picked);
  dots = drawSeries($('fieldChart'), series,
    `出走馬の指数の推移。横軸は日付、縦軸は指数、1頭に1本の線。点の緑は芝、黄はダート。${picked ? `${picked.name} の線を太く示しています。` : ''}`);
}

function fillLegend() {
  $('fieldLegend').replaceChildren(...series.map((s) => {
    const b = document.createElement('button');
    b.type = 'button';
    b.className = 'series-key';
    b.setAttribute('aria-pressed', String(!s.hidden));
    const swatch = document.createElement('span');
    swatch.className = 'swatch';
    swatch.style.backgroundColor = s.colour;
    b.append(swatch, document.createTextNode(s.name));
    b.disabled = s.runs.length === 0;
    b.addEventListener('click', () => {
      s.hidden = !s.hidden;
      b.setAttribute('aria-pressed', String(!s.hidden));
      redraw();
    });
    return b;
  }));
}

// The run nearest the pointer, within a finger's width, told beside it.
function pointAt(e) {
  const svg = $('fieldChart');
  const box = svg.getBoundingClientRect();
  const scale = svg.viewBox.baseVal.width / box.width || 1;
  const x = (e.clientX - box.left) * scale;
  const y = (e.clientY - box.top) * scale;
  let best = null;
  let distance = 24 * scale;
  for (const d of dots) {
    const far = Math.hypot(d.x - x, d.y - y);
    if (far < distance) [best, distance] = [d, far];
  }
  const tip = $('fieldTip');
  if (!best) {
    tip.hidden = true;
    return;
  }
  const r = best.run;
  tip.textContent = `${best.series.name}\u3000${dateText(r.date)} ${r.course} ${r.going} ${finishText(r.finish)}\u3000指数 ${r.shown}`;
  tip.hidden = false;
  const left = Math.min(best.x / scale, box.width - tip.offsetWidth);
  tip.style.left = `${Math.max(0, left)}px`;
  tip.style.top = `${Math.max(0, best.y / scale - tip.offsetHeight - 10)}px`;
}

export function startFieldView() {
  $('fieldChart').addEventListener('pointermove', pointAt);
  $('fieldChart').addEventListener('pointerdown', pointAt);
  $('fieldChart').addEventListener('pointerleave', (e) => {
    if (e.pointerType === 'mouse') $('fieldTip').hidden = true;
  });
  $('fieldPrint').addEventListener('click', () => print());
}

// One horse of the field brought up, by its place in rank order: its 馬柱
// block scrolled into view and marked, its line drawn over the others (and
// shown again if its legend button had hidden it).
export function pickHorse(at) {
  const blocks = [...$('fieldBlocks').children];
  blocks.forEach((b, i) => b.classList.toggle('picked', i === at));
  blocks[at]?.scrollIntoView({ block: 'nearest', inline: 'start' });
  series.forEach((s, i) => {
    s.picked = i === at && s.runs.length > 0;
    if (s.picked) s.hidden = false;
  });
  fillLegend();
  redraw();
}

// horses: [{rank, mark, name, id, note, sharing, runs}] in rank order, runs
// with their shown index; show as fillBlocks takes it.
export function showField(horses, show) {
  fillBlocks($('fieldBlocks'), horses, show);
  series = horses.map((h, i) => ({
    name: h.name,
    colour: lineColour(i),
    runs: h.runs.filter((r) => r.refusal === '').sort(byDate),
    hidden: false,
    picked: false,
  }));
  fillLegend();
  redraw();
  fillValues($('fieldValues'), series.flatMap((s) => s.runs.map((r) => ({ ...r, horse: s.name }))),
    (r) => [r.horse, r.date, r.course, r.going, finishText(r.finish), r.shown]);
}
