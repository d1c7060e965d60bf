// A table of any length in the document: only the rows in view (and a few
// around them) are elements, the rest is two spacer rows of the right
// height, so scrolling 100 000 rows is as smooth as scrolling 40. Every
// column sorts; screen readers get the full row count and each row's place.

const OVERSCAN = 8;
const collator = new Intl.Collator('ja', { numeric: true });

// A column sorts by number when nearly all its filled cells are numbers.
function numericKeys(rows, column) {
  const keys = new Float64Array(rows.length);
  let numbers = 0;
  let filled = 0;
  for (let i = 0; i < rows.length; ++i) {
    const text = rows.row(i)[column] ?? '';
    if (text === '') {
      keys[i] = NaN;
      continue;
    }
    ++filled;
    const v = Number(text);
    keys[i] = v;
    if (!Number.isNaN(v)) ++numbers;
  }
  return filled > 0 && numbers >= filled * 0.9 ? keys : null;
}

const rowsOf = (rows) => (Array.isArray(rows) ? { length: rows.length, row: (i) => rows[i] } : rows);

export class Grid {
  // parent: the element to fill; label: the table's accessible name;
  // describe(row): {className, cells} overrides for a row, or null (cells by
  // the table's own column). rightAligned(c) and sorting take the table's
  // own columns too; a view (setView) only chooses how they are shown.
  // pick(r), when given, is called with the table's row r when its row is
  // clicked, or focused and Enter or Space pressed: each row takes the focus.
  constructor(parent, { label, rightAligned = () => false, describe = () => null, pick = null }) {
    this.rightAligned = rightAligned;
    this.describe = describe;
    this.pick = pick;
    this.view = null;
    this.scroller = document.createElement('div');
    this.scroller.className = 'grid-scroll';
    this.scroller.tabIndex = 0;
    this.scroller.setAttribute('role', 'region');
    this.scroller.setAttribute('aria-label', label);
    this.table = document.createElement('table');
    this.table.className = 'grid';
    this.colgroup = document.createElement('colgroup');
    this.head = document.createElement('thead');
    this.body = document.createElement('tbody');
    this.table.append(this.colgroup, this.head, this.body);
    this.scroller.append(this.table);
    parent.append(this.scroller);
    this.header = [];
    this.rows = rowsOf([]);
    this.order = new Uint32Array(0);
    this.sortColumn = -1;
    this.descending = false;
    this.frame = 0;
    this.scroller.addEventListener('scroll', () => this.schedule(), { passive: true });
    if (pick) {
      this.body.addEventListener('click', (e) => {
        const tr = e.target.closest('tr[data-row]');
        if (tr) pick(Number(tr.dataset.row));
      });
      this.body.addEventListener('keydown', (e) => {
        if ((e.key !== 'Enter' && e.key !== ' ') || !e.target.matches('tr[data-row]')) return;
        e.preventDefault();  // Space would scroll the table
        pick(Number(e.target.dataset.row));
      });
    }
    new ResizeObserver(() => this.schedule()).observe(this.scroller);
  }

  // columns: the table's columns in the order shown (the first stays in view
  // while the rest scroll sideways); captions[c] and format[c](text) how a
  // column's header and cells read, by the table's own column.
  setView({ columns, captions = [], format = [] } = {}) {
    this.view = { columns, captions, format };
  }

  shown() {
    return this.view?.columns ?? this.header.map((_, c) => c);
  }

  // rows: an array of rows, or a table's {length, row(i)} that makes each
  // row when asked for it: only the rows drawn and those sorted by are made.
  setTable(header, rows, view) {
    this.header = header;
    this.rows = rowsOf(rows);
    if (view !== undefined) this.setView(view);
    this.order = Uint32Array.from({ length: rows.length }, (_, i) => i);
    this.sortColumn = -1;
    this.descending = false;
    this.table.setAttribute('aria-rowcount', String(rows.length + 1));
    this.table.setAttribute('aria-colcount', String(this.shown().length));
    this.renderHeader();
    this.sizeColumns();
    this.scroller.scrollTop = 0;
    this.render();
  }

  renderHeader() {
    const tr = document.createElement('tr');
    tr.setAttribute('aria-rowindex', '1');
    this.shown().forEach((c) => {
      const name = this.view?.captions?.[c] ?? this.header[c];
      const th = document.createElement('th');
      th.scope = 'col';
      if (this.rightAligned(c)) th.className = 'number';
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = name === '' ? `（${c + 1}列目）` : name;
      button.addEventListener('click', () => this.sortBy(c));
      th.append(button);
      if (c === this.sortColumn) th.setAttribute('aria-sort', this.descending ? 'descending' : 'ascending');
      tr.append(th);
    });
    this.head.replaceChildren(tr);
  }

  // Widths from the header and the first rows, so that columns do not jump
  // as other rows scroll in.
  sizeColumns() {
    const cols = this.shown().map((c) => {
      const format = this.view?.format?.[c];
      let width = [...(this.view?.captions?.[c] ?? this.header[c])].length + 3;
      for (let i = 0; i < Math.min(this.rows.length, 300); ++i) {
        const text = this.rows.row(i)[c] ?? '';
        width = Math.max(width, [...(format ? format(text) : text)].length + 1);
      }
      const col = document.createElement('col');
      col.style.width = `${Math.min(width, 24) * 1.1 + 1}em`;
      return col;
    });
    this.colgroup.replaceChildren(...cols);
  }

  // By the table's own column c; descending: the direction wanted, else the
  // other one when sorted by c already, or best first for numbers.
  sortBy(column, descending) {
    const rows = this.rows;
    const keys = numericKeys(rows, column);
    if (descending !== undefined) {
      this.sortColumn = column;
      this.descending = descending;
    } else if (column === this.sortColumn) {
      this.descending = !this.descending;
    } else {
      this.sortColumn = column;
      // Numbers, such as the index, are wanted best first.
      this.descending = keys !== null;
    }
    const sign = this.descending ? -1 : 1;
    const order = Array.from({ length: rows.length }, (_, i) => i);
    if (keys) {
      // Empty and unreadable cells last, in either direction.
      order.sort((a, b) => {
        const x = keys[a];
        const y = keys[b];
        if (Number.isNaN(x) || Number.isNaN(y)) return Number.isNaN(x) - Number.isNaN(y) || a - b;
        return sign * (x - y) || a - b;
      });
    } else {
      order.sort((a, b) => {
        const x = rows.row(a)[column] ?? '';
        const y = rows.row(b)[column] ?? '';
        if (x === '' || y === '') return (x === '') - (y === '') || a - b;
        return sign * collator.compare(x, y) || a - b;
      });
    }
    this.order = Uint32Array.from(order);
    this.renderHeader();
    this.render();
  }

  rowHeight() {
    return parseFloat(getComputedStyle(this.scroller).getPropertyValue('--row-height')) || 28;
  }

  schedule() {
    if (this.frame) return;
    this.frame = requestAnimationFrame(() => {
      this.frame = 0;
      this.render();
    });
  }

  spacer(height) {
    const tr = document.createElement('tr');
    tr.className = 'spacer';
    tr.setAttribute('aria-hidden', 'true');
    tr.style.height = `${height}px`;
    return tr;
  }

  render() {
    const h = this.rowHeight();
    const headHeight = this.head.getBoundingClientRect().height;
    const top = Math.max(0, this.scroller.scrollTop - headHeight);
    const n = this.order.length;
    const first = Math.max(0, Math.floor(top / h) - OVERSCAN);
    const last = Math.min(n, Math.ceil((top + this.scroller.clientHeight) / h) + OVERSCAN);
    const parts = [this.spacer(first * h)];
    for (let i = first; i < last; ++i) parts.push(this.rowElement(this.order[i], i));
    parts.push(this.spacer((n - last) * h));
    // The rows are made anew: a focused row keeps the focus in its new element.
    const focused = this.body.contains(document.activeElement) ? document.activeElement.dataset.row : undefined;
    this.body.replaceChildren(...parts);
    if (focused !== undefined) this.body.querySelector(`tr[data-row="${focused}"]`)?.focus({ preventScroll: true });
  }

  rowElement(r, place) {
    const row = this.rows.row(r);
    const tr = document.createElement('tr');
    tr.setAttribute('aria-rowindex', String(place + 2));
    const extra = this.describe(row);
    if (extra?.className) tr.className = extra.className;
    if (this.pick) {
      tr.tabIndex = 0;
      tr.dataset.row = String(r);
    }
    for (const c of this.shown()) {
      const td = document.createElement('td');
      if (this.rightAligned(c)) td.className = 'number';
      const format = this.view?.format?.[c];
      td.textContent = extra?.cells?.[c] ?? (format ? format(row[c] ?? '') : row[c] ?? '');
      tr.append(td);
    }
    return tr;
  }
}
