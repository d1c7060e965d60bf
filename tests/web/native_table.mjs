// A native program's output read back as a table, to compare the page's
// results with: decoded in its encoding and split as the page splits CSV.
import { splitRecords } from '../../web/site/table-text.mjs';

export function decodeBytes(bytes, encoding) {
  const decoder = new TextDecoder(encoding === 'cp932' ? 'shift_jis' : 'utf-8', { ignoreBOM: false });
  return decoder.decode(bytes);
}

// The header is the first record with an index and a refusal column; lines
// above it (a title) are not part of the table.
export function tableOf(records) {
  const at = records.findIndex((r) => r.includes('index') && r.includes('refusal'));
  const headerAt = at < 0 ? 0 : at;
  const header = records[headerAt] ?? [];
  const rows = records.slice(headerAt + 1).filter((r) => !(r.length === 1 && r[0] === ''));
  return {
    header,
    rows,
    index: header.lastIndexOf('index'),
    refusal: header.lastIndexOf('refusal'),
  };
}

// The table of a program's output bytes.
export const nativeTable = (bytes, encoding, delimiter = ',') => tableOf(splitRecords(decodeBytes(bytes, encoding), delimiter));
