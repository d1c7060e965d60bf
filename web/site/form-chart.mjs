// Horses' indices over time as an SVG the page draws itself: dates along
// the bottom with a labelled tick a month (or every few months over a long
// span), the index up the side, one line a horse with its name at its last
// run, each run a dot in its surface's theme colour (turf green, dirt
// yellow); and the same values as a table for screen readers.

// The SVG namespace, read from the page's own svg element rather than
// spelled out here as an address.
let SVG = null;
const PAD = { left: 44, right: 12, top: 14, bottom: 36 };
export const SURFACE_COLOURS = { turf: 'rgb(0, 192, 0)', dirt: 'rgb(192, 192, 0)' };
// A line a horse: hues far enough apart to tell 18 horses by, dark enough
// to read on white.
const LINE_COLOURS = ['#1f4e9c', '#b3261e', '#6b3fa0', '#00796b', '#c05600', '#37474f', '#ad1457', '#2e7d32', '#5d4037',
  '#0277bd', '#827717', '#4527a0', '#00838f', '#d84315', '#283593', '#6a1b9a', '#558b2f', '#4e342e'];
export const lineColour = (i) => LINE_COLOURS[i % LINE_COLOURS.length];

function node(name, attributes = {}, text) {
  const e = document.createElementNS(SVG, name);
  for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, String(v));
  if (text !== undefined) e.textContent = text;
  return e;
}

const day = (text) => Date.UTC(Number(text.slice(0, 4)), Number(text.slice(5, 7)) - 1, Number(text.slice(8, 10)));

// Round steps for an axis: 1, 2 or 5 times a power of ten.
function ticks(low, high, count) {
  const raw = (high - low) / count || 1;
  const power = 10 ** Math.floor(Math.log10(raw));
  const step = [1, 2, 5, 10].map((m) => m * power).find((s) => s >= raw);
  const out = [];
  for (let v = Math.ceil(low / step) * step; v <= high + 1e-9; v += step) out.push(Number(v.toFixed(6)));
  return out;
}

// The first of every month (every 2, 3, 6 or 12 months when a month's
// label would not fit) from x0 to x1, each with its label: the year on
// January and on the first tick, the month alone on the others.
export function monthTicks(x0, x1, width) {
  const start = new Date(x0);
  const months = (new Date(x1).getUTCFullYear() - start.getUTCFullYear()) * 12 + new Date(x1).getUTCMonth() - start.getUTCMonth() + 1;
  const room = Math.max(1, Math.floor(width / 64));
  const step = [1, 2, 3, 6, 12, 24, 60].find((s) => months / s <= room) ?? 120;
  const out = [];
  let y = start.getUTCFullYear();
  let m = start.getUTCMonth();
  // Ticks on months the step divides, so that a long span shows its Januaries.
  while (m % step !== 0 && step <= 12) {
    if (++m === 12) [m, y] = [0, y + 1];
  }
  for (;;) {
    const t = Date.UTC(y, m, 1);
    if (t > x1) break;
    if (t >= x0) out.push({ at: t, label: out.length === 0 || m === 0 ? `${y}年${m + 1}月` : `${m + 1}月` });
    m += step;
    y += Math.floor(m / 12);
    m %= 12;
  }
  return out;
}

// series: [{name, colour, runs: [{date, index, surface, ...}] in date order,
// hidden, picked}]. A picked line is drawn over the others, which fade.
// Gives the dots drawn, each with its run and series, for a tooltip.
export function drawSeries(svg, series, title) {
  // Drawn at the width it is shown at, so that its text stays readable on a phone.
  const WIDTH = Math.max(280, Math.round(svg.getBoundingClientRect().width) || 640);
  const HEIGHT = Math.round(Math.min(320, Math.max(220, WIDTH * 0.45)));
  SVG = svg.namespaceURI;
  svg.replaceChildren();
  svg.setAttribute('viewBox', `0 0 ${WIDTH} ${HEIGHT}`);
  svg.setAttribute('role', 'img');
  svg.append(node('title', {}, title));
  // The picked one last, so that it lies on top.
  const shown = series.filter((s) => !s.hidden && s.runs.length > 0).sort((a, b) => Boolean(a.picked) - Boolean(b.picked));
  const anyPicked = shown.some((s) => s.picked);
  const all = series.flatMap((s) => s.runs);
  if (all.length === 0) return [];
  // The axes span every horse's runs, so that a legend's toggle moves no line.
  const xs = all.map((r) => day(r.date));
  const ys = all.map((r) => Number(r.index));
  let [x0, x1] = [Math.min(...xs), Math.max(...xs)];
  let [y0, y1] = [Math.min(...ys), Math.max(...ys)];
  // At least a month either side of a lone day, so that its month has a tick.
  if (x1 - x0 < 864e5 * 30) [x0, x1] = [x0 - 864e5 * 20, x1 + 864e5 * 20];
  x0 = Math.min(x0, Date.UTC(new Date(x0).getUTCFullYear(), new Date(x0).getUTCMonth(), 1));
  if (y0 === y1) [y0, y1] = [y0 - 5, y1 + 5];
  const margin = (y1 - y0) * 0.08;
  [y0, y1] = [y0 - margin, y1 + margin];
  const named = series.length > 1;
  const right = PAD.right + (named ? Math.min(96, WIDTH * 0.22) : 0);  // room for the names
  const px = (x) => PAD.left + ((x - x0) / (x1 - x0)) * (WIDTH - PAD.left - right);
  const py = (y) => HEIGHT - PAD.bottom - ((y - y0) / (y1 - y0)) * (HEIGHT - PAD.top - PAD.bottom);
  const axes = node('g', { class: 'axes', 'aria-hidden': 'true' });
  for (const v of ticks(y0, y1, 5)) {
    axes.append(node('line', { x1: PAD.left, x2: WIDTH - right, y1: py(v), y2: py(v), class: 'grid-line' }));
    axes.append(node('text', { x: PAD.left - 6, y: py(v) + 4, 'text-anchor': 'end' }, String(v)));
  }
  for (const { at, label } of monthTicks(x0, x1, WIDTH - PAD.left - right)) {
    const x = px(at);
    axes.append(node('line', { x1: x, x2: x, y1: PAD.top, y2: HEIGHT - PAD.bottom + 4, class: 'grid-line month' }));
    axes.append(node('text', { x: x + 2, y: HEIGHT - PAD.bottom + 16, 'text-anchor': 'start', class: 'month-label' }, label));
  }
  axes.append(node('line', { x1: PAD.left, x2: PAD.left, y1: PAD.top, y2: HEIGHT - PAD.bottom, class: 'axis' }));
  axes.append(node('line', { x1: PAD.left, x2: WIDTH - right, y1: HEIGHT - PAD.bottom, y2: HEIGHT - PAD.bottom, class: 'axis' }));
  svg.append(axes);
  const dots = [];
  const labels = [];
  for (const s of shown) {
    const g = node('g', { class: s.picked ? 'series picked' : anyPicked ? 'series faded' : 'series', 'data-horse': s.name });
    const points = s.runs.map((r) => [px(day(r.date)), py(Number(r.index))]);
    const line = node('polyline', { class: 'trace', points: points.map((p) => p.join(',')).join(' ') });
    line.style.stroke = s.colour ?? '#808080';  // a property, which the page's policy allows where a style attribute is not
    g.append(line);
    s.runs.forEach((r, i) => {
      g.append(node('circle', { cx: points[i][0], cy: points[i][1], r: 5, fill: SURFACE_COLOURS[r.surface], class: `run ${r.surface}` }));
      dots.push({ x: points[i][0], y: points[i][1], run: r, series: s });
    });
    if (named) labels.push({ x: points.at(-1)[0] + 8, y: points.at(-1)[1] + 4, text: s.name, colour: s.colour, g });
    svg.append(g);
  }
  // Names at their lines' ends, pushed apart where they would overlap.
  labels.sort((a, b) => a.y - b.y);
  for (let i = 1; i < labels.length; ++i) {
    if (Math.abs(labels[i].x - labels[i - 1].x) < 80) labels[i].y = Math.max(labels[i].y, labels[i - 1].y + 12);
  }
  for (const l of labels) {
    const name = node('text', { x: l.x, y: l.y, class: 'series-name' }, l.text);
    name.style.fill = l.colour;
    l.g.append(name);
  }
  return dots;
}

// One horse's runs (date order) as a chart, grey line and coloured dots.
export function drawChart(svg, runs, title) {
  return drawSeries(svg, [{ name: '', runs }], title);
}

// The chart's values, a row a run: cells(run) the row's texts.
export function fillValues(table, runs, cells = (r) => [r.date, r.course, r.surface === 'dirt' ? 'ダート' : '芝', r.shown ?? r.index]) {
  const body = table.tBodies[0];
  body.replaceChildren(...runs.map((r) => {
    const tr = document.createElement('tr');
    for (const text of cells(r)) {
      const td = document.createElement('td');
      td.textContent = text;
      tr.append(td);
    }
    return tr;
  }));
}
