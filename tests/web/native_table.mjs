// A native program's output read back as a table, to compare the page's
// results with: decoded in its encoding and split into records as the tools
// write them (RFC 4180 quoting, comma or tab).

function decodeBytes(bytes, encoding) {
  const decoder = new TextDecoder(encoding === 'cp932' ? 'shift_jis' : 'utf-8', { ignoreBOM: false });
  return decoder.decode(bytes);
}

// Records as arrays of fields; a line end inside quotes stays in its field.
function splitRecords(text, delimiter) {
  const records = [];
  let fields = [];
  let field = '';
  let i = 0;
  const n = text.length;
  const d = delimiter.charCodeAt(0);
  while (i < n) {
    const c = text.charCodeAt(i);
    if (c === 0x22 && field === '') {
      // A quoted field: up to the quote that is not doubled.
      let j = i + 1;
      let value = '';
      for (;;) {
        const q = text.indexOf('"', j);
        if (q < 0) {
          value += text.slice(j);
          j = n;
          break;
        }
        value += text.slice(j, q);
        if (text.charCodeAt(q + 1) === 0x22) {
          value += '"';
          j = q + 2;
        } else {
          j = q + 1;
          break;
        }
      }
      field = value;
      i = j;
      // Anything after the closing quote up to the delimiter is kept as it is.
      while (i < n && text.charCodeAt(i) !== d && text.charCodeAt(i) !== 0x0a && text.charCodeAt(i) !== 0x0d) {
        field += text[i++];
      }
      continue;
    }
    if (c === d) {
      fields.push(field);
      field = '';
      ++i;
    } else if (c === 0x0a || c === 0x0d) {
      fields.push(field);
      records.push(fields);
      fields = [];
      field = '';
      i += c === 0x0d && text.charCodeAt(i + 1) === 0x0a ? 2 : 1;
    } else {
      let j = i + 1;
      while (j < n) {
        const k = text.charCodeAt(j);
        if (k === d || k === 0x0a || k === 0x0d) break;
        ++j;
      }
      field += text.slice(i, j);
      i = j;
    }
  }
  if (field !== '' || fields.length > 0) {
    fields.push(field);
    records.push(fields);
  }
  return records;
}

// The header is the first record with an index and a refusal column; lines
// above it (a title) are not part of the table.
function tableOf(records) {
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
