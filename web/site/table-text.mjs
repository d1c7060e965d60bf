// A tool's CSV output split into records as the tools write them (RFC 4180
// quoting, comma or tab), for the 馬柱 view.

// Records as arrays of fields; a line end inside quotes stays in its field.
export function splitRecords(text, delimiter) {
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
