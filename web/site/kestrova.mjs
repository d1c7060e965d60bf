// Kestrova's speed-index engine in WebAssembly: the same C++ as the desktop
// program, so the same entry gives the same text to the last digit.
import createKestrovaEngine from './kestrova-engine.mjs';

const TEXT_FIELDS = ['venue', 'going', 'distance', 'minutes', 'seconds', 'tenths'];
const SURFACES = { turf: 0, dirt: 1 };

const encoder = new TextEncoder();
const decoder = new TextDecoder();

function checkText(value, what) {
  if (typeof value !== 'string') throw new TypeError(`${what} must be a string`);
  return value;
}

// UTF-8 of text into heap at at, which has room for 3 bytes per UTF-16 unit.
// Most texts are a few ASCII digits, copied here byte by byte: the encoder's
// call costs more than the whole calculation.
function writeUtf8(text, heap, at) {
  let n = 0;
  for (; n < text.length; ++n) {
    const c = text.charCodeAt(n);
    if (c >= 0x80) return n + encoder.encodeInto(text.slice(n), heap.subarray(at + n)).written;
    heap[at + n] = c;
  }
  return n;
}

function readUtf8(heap, from, to) {
  let ascii = true;
  for (let i = from; i < to; ++i) ascii &&= heap[i] < 0x80;
  return ascii ? String.fromCharCode(...heap.subarray(from, to)) : decoder.decode(heap.subarray(from, to));
}

// options.wasmBinary: the bytes of kestrova-engine.wasm, for hosts without
// fetch of file URLs (Node); a page leaves it out.
export async function createEngine(options = {}) {
  const wasm = await createKestrovaEngine({ ...options });
  const lengthsAt = wasm._kestrova_lengths() >>> 2;

  // entry: {venue, going, surface: "turf" | "dirt", distance, minutes,
  // seconds, tenths}, texts as typed. Returns {text} or {refusal}.
  function calculate(entry, separator) {
    if (!Object.hasOwn(SURFACES, entry.surface)) throw new TypeError('surface must be "turf" or "dirt"');
    let room = 3 * checkText(separator, 'separator').length;
    for (const field of TEXT_FIELDS) room += 3 * checkText(entry[field], field).length;
    let at = wasm._kestrova_input(room);
    // The buffer may have moved memory; take the views after the call.
    const heap = wasm.HEAPU8;
    const lengths = new Uint32Array(heap.buffer, 0, lengthsAt + TEXT_FIELDS.length + 1);
    for (let i = 0; i <= TEXT_FIELDS.length; ++i) {
      const written = writeUtf8(i < TEXT_FIELDS.length ? entry[TEXT_FIELDS[i]] : separator, heap, at);
      at += written;
      lengths[lengthsAt + i] = written;
    }
    const result = wasm._kestrova_calculate(SURFACES[entry.surface]);
    const out = wasm.HEAPU8;
    const kind = String.fromCharCode(out[result]);
    const text = readUtf8(out, result + 1, out.indexOf(0, result));
    if (kind === 'T') return { text };
    if (kind === 'R') return { refusal: text };
    throw new RangeError('separator must be one character that is no digit, sign or blank');
  }

  return { calculate };
}

export { formTable, horseRuns, pageTexts, rateTable, refusalTexts } from './kestrova-tables.mjs';
