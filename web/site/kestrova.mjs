// Kestrova's speed-index engine in WebAssembly: the same C++ as the desktop
// program, so the same entry gives the same text to the last digit.
import createKestrovaEngine from './kestrova-engine.mjs';

const TEXT_FIELDS = ['venue', 'going', 'distance', 'minutes', 'seconds', 'tenths'];
const SURFACES = { turf: 0, dirt: 1 };

const encoder = new TextEncoder();
const decoder = new TextDecoder();

function textOf(value, what) {
  if (typeof value !== 'string') throw new TypeError(`${what} must be a string`);
  return encoder.encode(value);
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
    const texts = TEXT_FIELDS.map((field) => textOf(entry[field], field));
    texts.push(textOf(separator, 'separator'));
    const total = texts.reduce((sum, t) => sum + t.length, 0);
    let at = wasm._kestrova_input(total);
    // The buffer may have moved memory; take the views after the call.
    const bytes = wasm.HEAPU8;
    const lengths = new Uint32Array(bytes.buffer);
    texts.forEach((t, i) => {
      bytes.set(t, at);
      at += t.length;
      lengths[lengthsAt + i] = t.length;
    });
    const result = wasm._kestrova_calculate(SURFACES[entry.surface]);
    const heap = wasm.HEAPU8;
    const end = heap.indexOf(0, result);
    const kind = String.fromCharCode(heap[result]);
    const text = decoder.decode(heap.subarray(result + 1, end));
    if (kind === 'T') return { text };
    if (kind === 'R') return { refusal: text };
    throw new RangeError('separator must be one character that is no digit, sign or blank');
  }

  return { calculate };
}
