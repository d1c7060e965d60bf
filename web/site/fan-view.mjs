// How a tool's table reads to a fan: Japanese captions from the tools' own
// tables, the horse and its index first, indices at the 小数 choice (one
// decimal unless told) by the tools' own rounding. The table itself, and
// every download, keeps the tools' English names and texts.
import { pageTexts } from './kestrova.mjs';

let texts = null;

// The tools' captions and rounding; fetched once the tools are loaded.
export async function loadTexts() {
  texts ??= await pageTexts();
  return texts;
}

// The decimals shown: the 小数 choice, or one when it keeps the window's text.
export function shownDecimals(choice) {
  return choice === '' || choice === undefined ? 1 : Number(choice);
}

const cell = (name) => name.trim().toLowerCase();

// Where a header names one of the given English names or its caption.
export function columnOf(header, ...names) {
  for (const name of names) {
    const japanese = texts?.captions[name];
    const at = header.findIndex((h) => cell(h) === name || (japanese !== undefined && h.trim() === japanese));
    if (at >= 0) return at;
  }
  return -1;
}

// A header's captions for people: an English name the tools know gets its
// Japanese caption, any other cell stays as the file has it.
export function captionsOf(header) {
  return header.map((h) => texts?.captions[cell(h)] ?? h);
}

// A word the tools write in a cell (a note's by-name) in Japanese.
export function wordText(text) {
  return texts?.captions[text] ?? text;
}

// An index text as people read it: rounded to decimals, or as it is when it
// is no number (an empty cell, a refusal).
export function indexText(text, decimals) {
  return text === '' || texts === null ? text : texts.round(text, decimals);
}

// The columns first in view, in order, then the rest as the table has them.
export function leading(header, first) {
  const front = first.filter((c) => c >= 0);
  return [...front, ...header.map((_, c) => c).filter((c) => !front.includes(c))];
}
