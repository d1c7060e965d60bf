// A horse's indices over time as an SVG the page draws itself: dates along
// the bottom, the index up the side, each run a dot in its surface's theme
// colour (turf green, dirt yellow) joined in date order; and the same values
// as a table for screen readers.

// The SVG namespace, read from the page's own svg element rather than
// spelled out here as an address.
let SVG = null;
const PAD = { left: 48, right: 12, top: 12, bottom: 32 };
export const SURFACE_COLOURS = { turf: 'rgb(0, 192, 0)', dirt: 'rgb(192, 192, 0)' };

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

// runs: [{date, index, surface, course}] in date order.
export function drawChart(svg, runs, title) {
  // Drawn at the width it is shown at, so that its text stays readable on a phone.
  const WIDTH = Math.max(280, Math.round(svg.getBoundingClientRect().width) || 640);
  const HEIGHT = Math.round(Math.min(260, Math.max(200, WIDTH * 0.45)));
  SVG = svg.namespaceURI;
  svg.replaceChildren();
  svg.setAttribute('viewBox', `0 0 ${WIDTH} ${HEIGHT}`);
  svg.setAttribute('role', 'img');
  svg.append(node('title', {}, title));
  if (runs.length === 0) return;
  const xs = runs.map((r) => day(r.date));
  const ys = runs.map((r) => Number(r.index));
  let [x0, x1] = [Math.min(...xs), Math.max(...xs)];
  let [y0, y1] = [Math.min(...ys), Math.max(...ys)];
  if (x0 === x1) [x0, x1] = [x0 - 864e5 * 30, x1 + 864e5 * 30];
  if (y0 === y1) [y0, y1] = [y0 - 5, y1 + 5];
  const margin = (y1 - y0) * 0.08;
  [y0, y1] = [y0 - margin, y1 + margin];
  const px = (x) => PAD.left + ((x - x0) / (x1 - x0)) * (WIDTH - PAD.left - PAD.right);
  const py = (y) => HEIGHT - PAD.bottom - ((y - y0) / (y1 - y0)) * (HEIGHT - PAD.top - PAD.bottom);
  const axes = node('g', { class: 'axes', 'aria-hidden': 'true' });
  for (const v of ticks(y0, y1, 5)) {
    axes.append(node('line', { x1: PAD.left, x2: WIDTH - PAD.right, y1: py(v), y2: py(v), class: 'grid-line' }));
    axes.append(node('text', { x: PAD.left - 6, y: py(v) + 4, 'text-anchor': 'end' }, String(v)));
  }
  const years = ticks(new Date(x0).getUTCFullYear(), new Date(x1).getUTCFullYear() + 1, 6).filter(Number.isInteger);
  for (const y of years) {
    const x = px(Date.UTC(y, 0, 1));
    if (x < PAD.left || x > WIDTH - PAD.right) continue;
    axes.append(node('line', { x1: x, x2: x, y1: PAD.top, y2: HEIGHT - PAD.bottom, class: 'grid-line' }));
    axes.append(node('text', { x, y: HEIGHT - PAD.bottom + 18, 'text-anchor': 'middle' }, String(y)));
  }
  axes.append(node('line', { x1: PAD.left, x2: PAD.left, y1: PAD.top, y2: HEIGHT - PAD.bottom, class: 'axis' }));
  axes.append(node('line', { x1: PAD.left, x2: WIDTH - PAD.right, y1: HEIGHT - PAD.bottom, y2: HEIGHT - PAD.bottom, class: 'axis' }));
  svg.append(axes);
  svg.append(node('polyline', { class: 'trace', points: runs.map((r, i) => `${px(xs[i])},${py(ys[i])}`).join(' ') }));
  runs.forEach((r, i) => {
    svg.append(node('circle', { cx: px(xs[i]), cy: py(ys[i]), r: 5, fill: SURFACE_COLOURS[r.surface], class: `run ${r.surface}` },
      undefined));
  });
}

// The chart's values, a row a run.
export function fillValues(table, runs) {
  const body = table.tBodies[0];
  body.replaceChildren(...runs.map((r) => {
    const tr = document.createElement('tr');
    for (const text of [r.date, r.course, r.surface === 'dirt' ? 'ダート' : '芝', r.shown ?? r.index]) {
      const td = document.createElement('td');
      td.textContent = text;
      tr.append(td);
    }
    return tr;
  }));
}
