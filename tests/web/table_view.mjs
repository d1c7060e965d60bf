// The 一覧 view driven as a user would: from the form's link, a CP932 file
// dropped, a file picked, a TSV table pasted, sorted, scrolled through
// 100 000 rows, downloaded and compared with the native kestrova-rate; and
// the view on a phone.
import { spawnSync } from 'node:child_process';
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { check, equal, finish, launch, ok, outputDir, serve } from './harness.mjs';
import { seasonText, tableText } from './rate_inputs.mjs';
import { nativeTable } from './native_table.mjs';

const native = process.env.KESTROVA_NATIVE_RATE;
const nativeForm = process.env.KESTROVA_NATIVE_FORM;
const nativeBacktest = process.env.KESTROVA_NATIVE_BACKTEST;
const seasonGenerator = join(process.env.KESTROVA_SOURCE_DIR, 'bench', 'backtest', 'generate_season.py');
const dir = join(outputDir, 'table-view');
mkdirSync(dir, { recursive: true });

const cp932 = (text) => spawnSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'], { input: text, maxBuffer: 1 << 30 }).stdout;
const files = {
  'jra.csv': cp932(tableText('japanese', 2000, 21)),
  'big.csv': Buffer.from(tableText('english', 100000, 22)),
  'small.csv': Buffer.from('venue,going,surface,distance,minutes,seconds,tenths\n京都,良,芝,2000,2,0,3\n'),
  'history.csv': cp932(tableText('history', 6000, 24)),
  'season.csv': Buffer.from(seasonText(26, 31)),
  'registered.csv': Buffer.from(tableText('registered', 4000, 25)),
  'backtest-season.csv': spawnSync('python3', [seasonGenerator, '4000', '--seed', '25']).stdout,
};
for (const [name, bytes] of Object.entries(files)) writeFileSync(join(dir, name), bytes);
const nativeOf = (name) => spawnSync(native, [name], { cwd: dir, maxBuffer: 1 << 30 }).stdout;
// In UTF-8, as the page asks for it: the tool writes a CP932 history back in CP932.
const formOf = (args, file = 'history.csv') => nativeTable(spawnSync(nativeForm, ['--output-encoding', 'utf-8', ...args, '--', file], { cwd: dir, maxBuffer: 1 << 30 }).stdout, 'utf-8', ',');
const formOfFile = (file, args) => formOf(args, file);
const recordsOf = (bytes, encoding, delimiter = ',') => nativeTable(bytes, encoding, delimiter).rows.length;

const server = await serve();
const browser = await launch();
const foreign = [];
const errors = [];

async function openView(viewport) {
  const page = await browser.newPage();
  page.setDefaultTimeout(20000);
  await page.emulate(viewport);
  page.on('request', (r) => {
    if (!r.url().startsWith(server.url) && !r.url().startsWith('blob:')) foreign.push(r.url());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  await page.goto(server.url, { waitUntil: 'networkidle0' });
  return page;
}

const DESKTOP = { viewport: { width: 1280, height: 800 }, userAgent: await browser.userAgent() };
const PHONE = { viewport: { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, userAgent: await browser.userAgent() };

// Drops files on the view as a file manager would.
async function drop(page, names) {
  await page.evaluate((list) => {
    const transfer = new DataTransfer();
    for (const { name, data } of list) {
      transfer.items.add(new File([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))], name));
    }
    const zone = document.getElementById('tableDrop');
    zone.dispatchEvent(new DragEvent('dragover', { bubbles: true, cancelable: true, dataTransfer: transfer }));
    zone.dispatchEvent(new DragEvent('drop', { bubbles: true, cancelable: true, dataTransfer: transfer }));
  }, names.map((name) => ({ name, data: files[name].toString('base64') })));
}

const shownAfter = (page, before) =>
  page.waitForFunction((t) => document.getElementById('tableStatus').textContent !== t && !document.getElementById('tableStatus').textContent.endsWith('…'), {}, before);

async function rateBy(page, act) {
  await page.$eval('#tableStatus', (e) => {
    e.textContent = '';
  });
  await act();
  await shownAfter(page, '');
}

// Clicks a download link and reads the file the browser saved.
let downloads = 0;
async function downloaded(page, link = '#tableDownload') {
  const into = join(dir, `download-${++downloads}`);
  rmSync(into, { recursive: true, force: true });  // an earlier run's file would be read instead
  mkdirSync(into, { recursive: true });
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: into, eventsEnabled: true });
  const done = new Promise((resolve) => cdp.on('Browser.downloadProgress', (e) => e.state === 'completed' && resolve()));
  await page.click(link);
  await done;
  await cdp.detach();
  const [name] = readdirSync(into);
  return { name, bytes: readFileSync(join(into, name)) };
}

const visibleRows = (page) => page.$$eval('#tableGrid tbody tr:not(.spacer)', (rows) =>
  rows.map((r) => ({ at: Number(r.getAttribute('aria-rowindex')), refused: r.classList.contains('refused'), cells: [...r.cells].map((c) => c.textContent) })));

const page = await openView(DESKTOP);

await check('the form links to the 一覧 view, which hides the window and has its own address', async () => {
  await page.click('a[href="#table"]');
  await page.waitForSelector('#tableView:not([hidden])');
  equal(await page.evaluate(() => [location.hash, document.querySelector('.window').hidden]), ['#table', true], 'hash, window hidden');
  await page.click('#tableView a[href="#"]');
  await page.waitForFunction(() => !document.querySelector('.window').hidden);
  equal(await page.evaluate(() => document.getElementById('tableView').hidden), true, 'view hidden again');
  await page.goto(`${server.url}#table`, { waitUntil: 'networkidle0' });
  await page.waitForSelector('#tableView:not([hidden])');
});

await check('a dropped CP932 file is rated, and its download is the native output byte for byte', async () => {
  await rateBy(page, () => drop(page, ['jra.csv']));
  const status = await page.$eval('#tableStatus', (e) => e.textContent);
  const records = recordsOf(nativeOf('jra.csv'), 'cp932');
  ok(status.startsWith(`${records} 件`), `status ${status}, expected ${records} records`);
  ok(status.includes('Shift_JIS'), `status names the encoding: ${status}`);
  const file = await downloaded(page);
  equal(file.name, 'jra-rated.csv', 'download name');
  ok(file.bytes.equals(nativeOf('jra.csv')), 'downloaded bytes differ from kestrova-rate\'s');
});

await check('the table has the horse, its index and the reason first under Japanese captions, the rest as the file has it', async () => {
  const header = await page.$$eval('#tableGrid thead th', (ths) => ths.map((th) => th.textContent));
  equal(header, ['馬名', 'スピード指数', '備考', '場所', '馬場', '芝ダ', '距離', '分', '秒', '1/100'], 'header');
  const align = await page.$eval('#tableGrid tbody tr:not(.spacer) td:nth-child(2)', (td) => getComputedStyle(td).textAlign);
  equal(align, 'right', 'index alignment');
  const rows = await visibleRows(page);
  const refused = rows.filter((r) => r.refused);
  ok(refused.length > 0 && refused.every((r) => r.cells[1] === '' && r.cells[2] !== ''), 'refused rows have a refusal and no index');
  const codes = refused.map((r) => r.cells[2]).filter((t) => /^[a-z-]+$/.test(t));
  equal(codes, [], 'refusals shown by their names rather than in Japanese');
  ok(rows.filter((r) => !r.refused).every((r) => r.cells[1] !== ''), 'rated rows have an index');
});

// The rows in view as the native output has them, with the index rounded
// to one decimal as kestrova-rate --decimals 1 rounds it.
await check('indices show one decimal, rounded as kestrova-rate --decimals 1 rounds them', async () => {
  const rounded = nativeTable(spawnSync(native, ['--decimals', '1', 'jra.csv'], { cwd: dir }).stdout, 'cp932', ',');
  const rows = await visibleRows(page);
  const expected = rounded.rows.slice(0, rows.length).map((r) => r[rounded.index]);
  equal(rows.map((r) => r.cells[1]), expected, 'indices in view');
  ok(rows.every((r) => !/\.\d{2,}/.test(r.cells[1])), 'no index with more than one decimal');
});

await check('小数 rounds the view and the download alike, the download as kestrova-rate --decimals writes it', async () => {
  await page.select('#tableDecimals', '2');
  const indicesShown = (pattern) => page.waitForFunction((p) => [...document.querySelectorAll('#tableGrid tbody tr:not(.spacer) td:nth-child(2)')]
    .some((td) => new RegExp(p).test(td.textContent)), {}, pattern);
  await indicesShown('^-?\\d+\\.\\d\\d$');
  await page.waitForFunction(() => !document.getElementById('tableStatus').textContent.endsWith('…'));
  const file = await downloaded(page);
  ok(file.bytes.equals(spawnSync(native, ['--decimals', '2', 'jra.csv'], { cwd: dir }).stdout), 'downloaded bytes differ from kestrova-rate --decimals 2\'s');
  const rows = await visibleRows(page);
  ok(rows.every((r) => r.cells[1] === '' || /^-?\d+\.\d\d$/.test(r.cells[1])), `indices ${rows.map((r) => r.cells[1])}`);
  await page.select('#tableDecimals', '');
  await indicesShown('^-?\\d+\\.\\d$');
  await page.waitForFunction(() => !document.getElementById('tableStatus').textContent.endsWith('…'));
  ok((await downloaded(page)).bytes.equals(nativeOf('jra.csv')), 'without 小数 the download has the window\'s text again');
});

await check('an empty date box shows an example that reads as one, in grey italics, not a date that is set', async () => {
  const [placeholder, style, value] = await page.$eval('#formSince', (e) => {
    const s = getComputedStyle(e, '::placeholder');
    return [e.placeholder, [s.fontStyle, s.color], e.value];
  });
  ok(placeholder.startsWith('例'), `placeholder ${placeholder}`);
  equal(style, ['italic', 'rgb(118, 118, 118)'], 'placeholder style');
  equal(value, '', 'no value');
});

// Where a cell's box lies in the browser's window.
const inViewport = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return r.left >= 0 && r.right <= innerWidth && r.width > 0;
});

await check('at 1280 × 800 a horse\'s name and its index are both in view, also scrolled sideways', async () => {
  ok(await inViewport(page, '#tableGrid tbody tr:not(.spacer) td:nth-child(1)'), 'name in view');
  ok(await inViewport(page, '#tableGrid tbody tr:not(.spacer) td:nth-child(2)'), 'index in view');
  await page.$eval('#tableGrid .grid-scroll', (e) => {
    e.scrollLeft = e.scrollWidth;
  });
  // Once the scroll is drawn: the grid draws the rows in view on the next frame.
  const inViewAfter = await page.waitForFunction(() => {
    const r = document.querySelector('#tableGrid tbody tr:not(.spacer) td:nth-child(1)')?.getBoundingClientRect();
    return r && r.left >= 0 && r.right <= innerWidth && r.width > 0;
  }, { timeout: 5000 }).then(() => true, () => false);
  ok(inViewAfter, 'name in view after scrolling sideways');
  await page.$eval('#tableGrid .grid-scroll', (e) => {
    e.scrollLeft = 0;
  });
});

await check('sorting by index puts the highest first and refused rows last; again reverses', async () => {
  await page.click('#tableGrid thead th:nth-child(2) button');
  let rows = await visibleRows(page);
  const top = rows.slice(0, 10).map((r) => Number(r.cells[1]));
  ok(top.every((v, i) => i === 0 || v <= top[i - 1]) && !top.some(Number.isNaN), `top indices ${top}`);
  equal(await page.$eval('#tableGrid thead th:nth-child(2)', (th) => th.getAttribute('aria-sort')), 'descending', 'aria-sort');
  await page.click('#tableGrid thead th:nth-child(2) button');
  rows = await visibleRows(page);
  const low = rows.slice(0, 10).map((r) => Number(r.cells[1]));
  ok(low.every((v, i) => i === 0 || v >= low[i - 1]), `lowest indices ${low}`);
  await page.$eval('.grid-scroll', (e) => {
    e.scrollTop = e.scrollHeight;
  });
  const last = String(recordsOf(nativeOf('jra.csv'), 'cp932') + 1);
  await page.waitForFunction((at) => [...document.querySelectorAll('#tableGrid tbody tr:not(.spacer)')].some((r) => r.getAttribute('aria-rowindex') === at), {}, last);
  rows = await visibleRows(page);
  ok(rows.at(-1).refused, 'the last row is a refused one');
  await page.click('#tableGrid thead th:nth-child(1) button');
  equal(await page.$eval('#tableGrid thead th:nth-child(1)', (th) => th.getAttribute('aria-sort')), 'ascending', 'text sorts ascending first');
});

await check('a picked file of 100 000 records keeps only the rows in view in the document', async () => {
  const input = await page.$('#tableFiles');
  await rateBy(page, () => input.uploadFile(join(dir, 'big.csv')));
  const count = await page.$$eval('#tableGrid tbody tr', (rows) => rows.length);
  ok(count < 120, `${count} rows in the document`);
  const last = String(recordsOf(nativeOf('big.csv'), 'utf-8') + 1);
  equal(await page.$eval('#tableGrid table', (t) => t.getAttribute('aria-rowcount')), last, 'aria-rowcount');
  await page.$eval('.grid-scroll', (e) => {
    e.scrollTop = e.scrollHeight;
  });
  await page.waitForFunction((at) => [...document.querySelectorAll('#tableGrid tbody tr:not(.spacer)')].some((r) => r.getAttribute('aria-rowindex') === at), {}, last);
  const file = await downloaded(page);
  equal(file.name, 'big-rated.csv', 'download name');
  ok(file.bytes.equals(nativeOf('big.csv')), 'downloaded bytes differ from kestrova-rate\'s');
});

await check('a pasted tab-separated table is rated as the native program rates it', async () => {
  const text = tableText('results', 300, 23, { delimiter: '\t' });
  writeFileSync(join(dir, 'paste.tsv'), text);
  await page.$eval('#tablePaste', (e, t) => {
    e.value = t;
  }, text);
  await rateBy(page, () => page.click('#tablePasteRate'));
  const file = await downloaded(page);
  equal(file.name, 'paste-rated.tsv', 'download name');
  ok(file.bytes.equals(nativeOf('paste.tsv')), 'downloaded bytes differ from kestrova-rate\'s');
  const header = await page.$$eval('#tableGrid thead th', (ths) => ths.map((th) => th.textContent));
  equal(header.slice(1, 3), ['スピード指数', '備考'], 'the index and the reason beside the first column');
  ok(!header.includes('index') && !header.includes('refusal'), `no English caption: ${header}`);
});

await check('a pasted table of one race\'s horses takes the race from the fields, as the options give it', async () => {
  const text = tableText('horses', 18, 25, { delimiter: '\t' });
  writeFileSync(join(dir, 'paste.tsv'), text);
  await page.$eval('#tablePaste', (e, t) => {
    e.value = t;
  }, text);
  for (const [id, value] of [['tableVenue', '東京'], ['tableGoing', '稍重'], ['tableDistance', '1600']]) await page.type(`#${id}`, value);
  await page.select('#tableSurface', 'ダート');
  await rateBy(page, () => page.click('#tablePasteRate'));
  const file = await downloaded(page);
  const expected = spawnSync(native, ['--venue', '東京', '--going', '稍重', '--surface', 'ダート', '--distance', '1600', '--', 'paste.tsv'],
    { cwd: dir }).stdout;
  ok(file.bytes.equals(expected), 'downloaded bytes differ from kestrova-rate --venue … --distance');
  for (const id of ['tableVenue', 'tableGoing', 'tableDistance']) {
    await page.$eval(`#${id}`, (e) => {
      e.value = '';
    });
  }
  await page.select('#tableSurface', '');
});

await check('a table rated on a lines file picked, and its 馬柱, as kestrova-rate and kestrova-form --lines rate them', async () => {
  const lines = 'venue,surface,going,a,b,status\n大井,ダート,良,0.005,55,ok\n東京,芝,良,0.0031,55.4,ok\n';
  const text = 'horse\tdate\tvenue\tgoing\tsurface\tdistance\ttime\n'
    + 'ホシ\t2024-06-01\t大井\t良\tダート\t1200\t1:13.2\nホシ\t2024-06-20\t大井\t重\tダート\t1200\t1:13.2\n'
    + 'ツキ\t2024-06-02\t東京\t良\t芝\t1600\t1:33.5\n';
  writeFileSync(join(dir, 'lines.csv'), lines);
  writeFileSync(join(dir, 'paste.tsv'), text);
  await (await page.$('#tableLines')).uploadFile(join(dir, 'lines.csv'));
  for (const replace of [false, true]) {
    if (replace) await page.click('#tableReplaceBuiltin');
    await page.$eval('#tablePaste', (e, t) => {
      e.value = t;
    }, text);
    await rateBy(page, () => page.click('#tablePasteRate'));
    const file = await downloaded(page);
    const args = ['--lines', 'lines.csv', ...(replace ? ['--replace-builtin'] : []), '--', 'paste.tsv'];
    const expected = spawnSync(native, args, { cwd: dir });
    ok(file.bytes.equals(expected.stdout), `downloaded bytes differ from kestrova-rate ${args.join(' ')}`);
    const messages = await page.$$eval('#tableMessages li', (li) => li.map((l) => l.textContent));
    equal(messages.some((m) => m.includes('JRA の 10 場の行を除きました')), !replace, `messages ${messages}`);
    await page.waitForSelector('#formSection:not([hidden])');
    await page.waitForFunction(() => document.querySelectorAll('#formGrid tbody tr:not(.spacer)').length === 2);
    const form = nativeTable(spawnSync(nativeForm, args, { cwd: dir }).stdout, 'utf-8', ',');
    const shown = await page.$$eval('#formGrid tbody tr:not(.spacer)', (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));
    equal(shown.map((r) => r.slice(0, 8)).sort(), form.rows.map((r) => r.slice(0, 8)).sort(), `馬柱 against kestrova-form ${args.join(' ')}`);
  }
  await page.click('#tableReplaceBuiltin');
  await page.$eval('#tableLines', (e) => {
    e.value = '';
  });
});

await check('a table the tool cannot read says why, and shows no stale table', async () => {
  await page.$eval('#tablePaste', (e) => {
    e.value = 'a\tb\n1\t2\n';
  });
  await rateBy(page, () => page.click('#tablePasteRate'));
  const messages = await page.$$eval('#tableMessages li', (li) => li.map((l) => l.textContent));
  // In Japanese, as the command line says it under a Japanese locale.
  ok(messages.some((m) => m.includes('見出しに列')), `messages ${messages}`);
  equal(await page.$eval('#tableResult', (e) => e.hidden), true, 'old table hidden');
});

const gridCells = (page, id) => page.$$eval(`#${id} tbody tr:not(.spacer)`, (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));

await check('a history with horses and dates gets a 馬柱 of kestrova-form\'s figures', async () => {
  await rateBy(page, () => drop(page, ['history.csv']));
  await page.waitForSelector('#formSection:not([hidden])');
  await page.waitForFunction(() => document.querySelectorAll('#formGrid tbody tr:not(.spacer)').length > 0);
  const native = spawnSync(nativeForm, ['--output-encoding', 'utf-8', '--', 'history.csv'], { cwd: dir, maxBuffer: 1 << 30 }).stdout.toString('utf8');
  const rows = native.split('\n').filter((l) => l !== '');
  equal(await page.$eval('#formGrid table', (t) => t.getAttribute('aria-rowcount')), String(rows.length), 'horses + header');
  const header = await page.$$eval('#formGrid thead th', (ths) => ths.map((th) => th.textContent));
  equal(header, formOf(['--japanese']).header, 'header: the captions of kestrova-form --japanese');
  const shown = await gridCells(page, 'formGrid');
  const expected = formOf(['--decimals', '1']).rows;
  equal(shown.slice(0, 5), expected.slice(0, 5), 'first horses, their indices to one decimal');
});

await check('a horse picked from the 馬柱 gets a chart of every rated run, coloured by surface, with its values', async () => {
  const expected = formOf(['--decimals', '1']).rows.find((r) => Number(r[2]) >= 4);
  await page.$eval('#horsePick', (e, name) => {
    e.value = name;
  }, expected[0]);
  await page.click('#horsePickForm button');
  await page.waitForSelector('#horseChartBox:not([hidden])');
  await page.waitForFunction((n) => document.querySelectorAll('#horseValues tbody tr').length === n, {}, Number(expected[2]));
  const dots = await page.$$eval('#horseChart circle', (cs) => cs.map((c) => [c.getAttribute('fill'), c.classList.contains('dirt') ? 'dirt' : 'turf']));
  equal(dots.length, Number(expected[2]), 'a dot a rated run');
  ok(dots.every(([fill, surface]) => fill === (surface === 'dirt' ? 'rgb(192, 192, 0)' : 'rgb(0, 192, 0)')), `colours ${JSON.stringify(dots)}`);
  const values = await page.$$eval('#horseValues tbody tr', (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));
  const dates = values.map((v) => v[0]);
  equal(dates, [...dates].sort(), 'values in date order');
  equal(values.at(-1)[0], expected[4], 'the last run is the 馬柱\'s last-date');
  equal(values.at(-1)[3], expected[3], 'and its index the last');
});

// The field with its notes in Japanese, as kestrova-form --japanese writes
// them, the rest as it is.
function inJapanese(field, args, file) {
  const japanese = formOf(['--japanese', ...args], file);
  const note = field.header.indexOf('note');
  return { header: field.header, rows: field.rows.map((r, i) => r.map((c, k) => (k === note ? japanese.rows[i][k] : c))) };
}

// Types a field into the entries box and ranks it.
async function rankEntries(page, text, rankBy = 'best') {
  await page.$eval('#entriesText', (e, t) => {
    e.value = t;
  }, text);
  await page.select('#entriesRankBy', rankBy);
  await page.click('#entriesRank');
}

// A field as the page shows it: rank and mark first, then the horse, the
// figure it is ranked by and the rest; in rank order, the horses without a
// rank last in the order given.
function asShown(native, rankBy = 'best') {
  const front = ['rank', 'mark', 'horse', rankBy].map((n) => native.header.indexOf(n));
  const byRank = native.rows.map((r, i) => [r, i]).sort(([a, i], [b, j]) =>
    (a[front[0]] === '') - (b[front[0]] === '') || Number(a[front[0]]) - Number(b[front[0]]) || i - j).map(([r]) => r);
  return byRank.map((r) => [...front.map((c) => r[c]), ...r.filter((_, c) => !front.includes(c))]);
}

await check('an entries list is ranked as kestrova-form --entries ranks it, with the marks', async () => {
  const names = formOf([]).rows.slice(0, 7).map((r) => r[0]);
  names.push('出走歴なし');
  const native = formOf(['--decimals', '1', '--rank-by', 'last', ...names.flatMap((n) => ['--horse', n])]);
  await page.$eval('#entriesText', (e, text) => {
    e.value = text;
  }, names.join('\n'));
  await page.select('#entriesRankBy', 'last');
  await page.click('#entriesRank');
  await page.waitForSelector('#fieldResult:not([hidden])');
  await page.waitForFunction((n) => document.querySelectorAll('#fieldGrid tbody tr:not(.spacer)').length === n, {}, names.length);
  const shown = await gridCells(page, 'fieldGrid');
  equal(shown, asShown(inJapanese(native, ['--decimals', '1', '--rank-by', 'last', ...names.flatMap((n) => ['--horse', n])]), 'last'), 'ranked field');
  equal(shown[0].slice(0, 2), ['1', '◎'], 'the first has rank 1 and ◎, at the left');
  equal(await page.$$eval('#fieldGrid thead th', (ths) => ths.slice(0, 4).map((th) => th.textContent)), ['順位', '印', '馬名', '前走指数'], 'captions');
  const note = asShown({ header: native.header, rows: [native.header] })[0].indexOf('note');
  equal(shown.map((r) => r[note]).sort(), [...names.slice(0, -1).map(() => '馬名で一致'), '過去走なし'].sort(), 'how each horse was found, in Japanese');
});

await check('two horses of one name are two charts, each of its own identifier\'s runs', async () => {
  await rateBy(page, () => drop(page, ['registered.csv']));
  await page.waitForSelector('#formSection:not([hidden])');
  // The 馬柱 of the history dropped before stands until this one replaces it.
  await page.waitForFunction(() => [...document.querySelectorAll('#formGrid thead th')].some((th) => th.textContent === '血統登録番号'));
  const book = formOf([], 'registered.csv');
  const [id, rated] = ['horse-id', 'rated'].map((c) => book.header.indexOf(c));
  const first = book.rows.find((r) => book.rows.some((o) => o[0] === r[0] && o[id] !== r[id]));
  ok(first !== undefined, 'a name shared by two identifiers');
  const second = book.rows.find((o) => o[0] === first[0] && o[id] !== first[id]);
  const pick = async (text) => {
    await page.$eval('#horsePick', (e, t) => {
      e.value = t;
    }, text);
    await page.click('#horsePickForm button');
    await page.waitForSelector('#horseChartBox:not([hidden])');
  };
  for (const horse of [first, second]) {
    await pick(horse[id]);
    await page.waitForFunction((t) => document.getElementById('horseChartTitle').textContent.includes(t), {}, horse[id]);
    equal(await page.$$eval('#horseChart circle', (cs) => cs.length), Number(horse[rated]), `${horse[id]}: a dot a run of its own`);
  }
  await pick(first[0]);
  await page.waitForFunction(() => document.getElementById('horseChartTitle').textContent.includes('同じ名前の馬がほかに'));
});

await check('検証 scores each figure on the loaded history as kestrova-backtest does', async () => {
  await rateBy(page, () => drop(page, ['backtest-season.csv']));
  await page.waitForSelector('#formSection:not([hidden])');
  await page.select('#backtestBy', 'surface');
  await page.click('#backtestRun');
  await page.waitForSelector('#backtestResult:not([hidden])');
  const run = spawnSync(nativeBacktest, ['--japanese', '--by', 'surface', '--', 'backtest-season.csv'], { cwd: dir, maxBuffer: 1 << 30 });
  const expected = nativeTable(run.stdout, 'utf-8');
  await page.waitForFunction((n) => document.querySelectorAll('#backtestGrid tbody tr:not(.spacer)').length === n, {}, expected.rows.length);
  const header = await page.$$eval('#backtestGrid thead th', (ths) => ths.map((th) => th.textContent));
  equal(header, expected.header, 'header');
  equal(await gridCells(page, 'backtestGrid'), expected.rows, 'every segment\'s lines');
  ok(expected.rows.some((r) => r[0] === 'surface=dirt'), 'a line for dirt');
  ok((await page.$eval('#backtestStatus', (e) => e.textContent)).includes('レースを検証しました'), 'status');
});

await check('検証 on a lines file picked scores as kestrova-backtest --lines does', async () => {
  writeFileSync(join(dir, 'backtest-lines.csv'), 'venue,surface,going,a,b,status\n中京,ダート,良,0.004,56,ok\n東京,芝,良,0.0031,55.4,ok\n京都,ダート,良,0.006,52,ok\n');
  await (await page.$('#tableLines')).uploadFile(join(dir, 'backtest-lines.csv'));
  await page.click('#tableReplaceBuiltin');
  await rateBy(page, () => drop(page, ['backtest-season.csv']));
  await page.waitForSelector('#formSection:not([hidden])');
  await page.select('#backtestBy', 'surface');
  await page.click('#backtestRun');
  await page.waitForSelector('#backtestResult:not([hidden])');
  const backtest = (more) => nativeTable(spawnSync(nativeBacktest, ['--japanese', '--by', 'surface', ...more, '--', 'backtest-season.csv'],
    { cwd: dir, maxBuffer: 1 << 30 }).stdout, 'utf-8');
  const expected = backtest(['--lines', 'backtest-lines.csv', '--replace-builtin']);
  ok(JSON.stringify(expected.rows) !== JSON.stringify(backtest([]).rows), 'the lines change the scores');
  await page.waitForFunction((n) => document.querySelectorAll('#backtestGrid tbody tr:not(.spacer)').length === n, {}, expected.rows.length);
  equal(await gridCells(page, 'backtestGrid'), expected.rows, 'every segment\'s lines, scored on the lines picked');
  await page.click('#tableReplaceBuiltin');
  await page.$eval('#tableLines', (e) => {
    e.value = '';
  });
});

await check('a race card pasted with its title lines above the header is the field the command line reads', async () => {
  await rateBy(page, () => drop(page, ['history.csv']));
  await page.waitForFunction(() => ![...document.querySelectorAll('#formGrid thead th')].some((th) => th.textContent === '血統登録番号'));
  const horses = formOf([]).rows.slice(3, 9).map((r) => r[0]);
  const card = ['2024年12月22日 5回中山8日', '11R 有馬記念（G1） 芝2500m', '枠\t馬番\t馬名\t斤量',
    ...horses.map((h, i) => `${Math.floor(i / 2) + 1}\t${i + 1}\t${h}\t57`)].join('\n');
  writeFileSync(join(dir, 'card.tsv'), `${card}\n`);
  await rankEntries(page, card);
  await page.waitForFunction((n) => document.querySelectorAll('#fieldGrid tbody tr:not(.spacer)').length === n, {}, horses.length);
  const native = formOf(['--decimals', '1', '--entries', 'card.tsv']);
  equal(await gridCells(page, 'fieldGrid'), asShown(inJapanese(native, ['--decimals', '1', '--entries', 'card.tsv'])), 'the card\'s horses, ranked');
  const status = await page.$eval('#fieldStatus', (e) => e.textContent);
  ok(status.startsWith(`${horses.length} 頭`), `status counts the card's horses: ${status}`);
});

// The season's runs of a horse as the file has them: [date, course, going, finish, time], newest first.
const seasonRows = nativeTable(files['season.csv'], 'utf-8', ',').rows;
const seasonRuns = (horse) => seasonRows.map((r, at) => ({ r, at })).filter(({ r }) => r[4] === horse)
  .sort((a, b) => (a.r[0] < b.r[0] ? 1 : a.r[0] > b.r[0] ? -1 : b.at - a.at)).map(({ r }) => r);

await check('with 馬場差 the table is rated as kestrova-rate --variant rates it, its variant and adjusted index beside the index', async () => {
  await rateBy(page, () => drop(page, ['season.csv']));
  await page.select('#tableVariant', 'on');
  await page.waitForFunction(() => [...document.querySelectorAll('#tableGrid thead th')].some((th) => th.textContent === '馬場差'));
  await page.waitForFunction(() => !document.getElementById('tableStatus').textContent.endsWith('…'));
  const file = await downloaded(page);
  ok(file.bytes.equals(spawnSync(native, ['--variant', 'season.csv'], { cwd: dir }).stdout), 'downloaded bytes differ from kestrova-rate --variant\'s');
  const header = await page.$$eval('#tableGrid thead th', (ths) => ths.map((th) => th.textContent));
  equal(header.slice(0, 5), ['馬名', 'スピード指数', '補正指数', '馬場差', '備考'], 'first captions');
  const rows = await visibleRows(page);
  ok(rows.some((r) => r.cells[2] !== '') && rows.every((r) => !/\.\d{2,}/.test(r.cells[2])), 'adjusted indices to one decimal');
});

await check('with 馬場差 the day variants download as kestrova-rate --write-variant-file writes them, named after the table', async () => {
  const file = await downloaded(page, '#tableVariantDownload');
  equal(file.name, 'season-variants.csv', 'download name');
  const run = spawnSync(native, ['--variant', '--write-variant-file', 'season-days.csv', 'season.csv'], { cwd: dir, maxBuffer: 1 << 30 });
  equal(run.status, 0, `kestrova-rate: ${run.stderr}`);
  const expected = readFileSync(join(dir, 'season-days.csv'));
  ok(expected.toString().split('\n').length > 3, 'a few days with a variant');
  ok(file.bytes.equals(expected), 'day variants differ from kestrova-rate --write-variant-file\'s');
});

await check('with 馬場差 the figures count the adjusted index, as kestrova-form --adjusted counts it', async () => {
  await page.waitForSelector('#formSection:not([hidden])');
  await page.waitForFunction(() => document.querySelectorAll('#formGrid tbody tr:not(.spacer)').length > 0);
  const expected = formOfFile('season.csv', ['--adjusted', '--decimals', '1']).rows;
  equal((await gridCells(page, 'formGrid')).slice(0, 8), expected.slice(0, 8), 'first horses');
});

// The field of a race of the season: its card with the title lines a site prints.
const seasonField = formOfFile('season.csv', []).rows.slice(0, 18).map((r) => r[0]);

await check('the field\'s 馬柱 has a block a horse in rank order, its last five runs newest first, refused runs greyed with the reason', async () => {
  await page.select('#tableVariant', '');
  await page.waitForFunction(() => ![...document.querySelectorAll('#tableGrid thead th')].some((th) => th.textContent === '馬場差'));
  equal(await page.$eval('#tableVariantDownload', (e) => e.hidden), true, 'no day variants to download without 馬場差');
  await page.waitForFunction(() => document.querySelectorAll('#formGrid tbody tr:not(.spacer)').length > 0);
  await rankEntries(page, seasonField.join('\n'));
  await page.waitForFunction((n) => document.querySelectorAll('#fieldBlocks .horse-block').length === n, {}, seasonField.length);
  // What shows on the screen, without the words for screen readers alone.
  const blocks = await page.$$eval('#fieldBlocks .horse-block', (bs) => {
    const seen = (e) => [...e.childNodes].filter((n) => !n.classList?.contains('sr-only')).map((n) => n.textContent).join('');
    return bs.map((b) => ({
      name: seen(b.querySelector('.horse-name')),
      mark: seen(b.querySelector('.horse-mark')),
      rank: seen(b.querySelector('.horse-rank')),
      runs: [...b.querySelectorAll('.run')].map((li) => ({ refused: li.classList.contains('refused'), text: [...li.children].map(seen) })),
    }));
  });
  const field = asShown(formOfFile('season.csv', ['--decimals', '1', ...seasonField.flatMap((n) => ['--horse', n])]));
  equal(blocks.map((b) => [b.rank, b.mark, b.name]), field.map((r) => [r[0] === '' ? '—' : `${r[0]}位`, r[1], r[2]]), 'blocks in rank order, with rank and mark');
  const fieldTable = formOfFile('season.csv', ['--decimals', '1', ...seasonField.flatMap((n) => ['--horse', n])]);
  const lastAt = asShown({ header: fieldTable.header, rows: [fieldTable.header] })[0].indexOf('last');
  for (const b of blocks) {
    const own = seasonRuns(b.name).slice(0, 5);
    equal(b.runs.length, own.length, `${b.name}: runs shown`);
    equal(b.runs.map((r) => r.text.slice(0, 4)), own.map((r) => [r[0], `${r[1]}${r[5]}`, `${r[6]}${/^\d+$/.test(r[3]) ? `${r[3]}着` : r[3]}`, r[7]]),
      `${b.name}: date, course, going and finish, time, newest first`);
    for (const [i, r] of b.runs.entries()) {
      equal(r.refused, own[i][7] === '', `${b.name}: run ${i + 1} greyed when it has no time`);
      if (r.refused) equal(r.text[4], '出走取消等', `${b.name}: the reason in Japanese`);
      else ok(/^-?\d+(\.\d)?$/.test(r.text[4]), `${b.name}: index ${r.text[4]} to one decimal`);
    }
  }
  ok(blocks.some((b) => b.runs.length === 5), 'a horse with five runs');
  ok(blocks.some((b) => b.runs.some((r) => r.refused)), 'a refused run among those shown');
  // The last run's index is the figures' last, where that run is rated.
  const first = blocks.find((b) => !b.runs[0]?.refused && b.runs.length > 0);
  equal(first.runs[0].text[4], field.find((r) => r[2] === first.name)[lastAt], 'the newest run\'s index is the field\'s last');
});

await check('the field\'s chart has a line a horse named at its last run, labelled month ticks, a legend that hides a line, a run told on pointing', async () => {
  await page.waitForSelector('#fieldChart .series');
  const series = await page.$$eval('#fieldChart .series', (gs) => gs.map((g) => ({ horse: g.dataset.horse, dots: g.querySelectorAll('circle').length, name: g.querySelector('.series-name')?.textContent })));
  const withRuns = seasonField.filter((h) => seasonRuns(h).some((r) => r[7] !== ''));
  equal(series.map((s) => s.horse).sort(), [...withRuns].sort(), 'a line a horse with a rated run');
  ok(series.every((s) => s.name === s.horse), 'each line named');
  for (const s of series) equal(s.dots, seasonRuns(s.horse).filter((r) => r[7] !== '').length, `${s.horse}: a dot a rated run`);
  const months = await page.$$eval('#fieldChart .month-label', (ts) => ts.map((t) => t.textContent));
  equal(months, ['2024年1月', '2月', '3月', '4月', '5月', '6月'], 'a labelled tick a month of the season');
  equal(await page.$$eval('#fieldValues tbody tr', (rs) => rs.length), series.reduce((n, s) => n + s.dots, 0), 'a row a run in the values table');
  await page.click('#fieldLegend button');
  equal(await page.$$eval('#fieldChart .series', (gs) => gs.length), series.length - 1, 'a line hidden');
  equal(await page.$eval('#fieldLegend button', (b) => b.getAttribute('aria-pressed')), 'false', 'its button not pressed');
  await page.click('#fieldLegend button');
  equal(await page.$$eval('#fieldChart .series', (gs) => gs.length), series.length, 'and shown again');
  const dot = await page.$eval('#fieldChart circle', (c) => {
    const r = c.getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2, horse: c.closest('.series').dataset.horse };
  });
  await page.mouse.move(dot.x, dot.y);
  await page.waitForSelector('#fieldTip:not([hidden])');
  const tip = await page.$eval('#fieldTip', (e) => e.textContent);
  ok(tip.includes(dot.horse) && /2024\/\d\d\/\d\d/.test(tip) && /指数 -?\d+(\.\d)?$/.test(tip), `tip ${tip}`);
});

await check('a row of the field, clicked or chosen with Enter or Space, brings up its horse: its 馬柱 block in view, its line over the others', async () => {
  const rows = await gridCells(page, 'fieldGrid');
  const withRuns = (await page.$$eval('#fieldChart .series', (gs) => gs.map((g) => g.dataset.horse)));
  const picks = [...rows.keys()].filter((i) => withRuns.includes(rows[i][2])).slice(-3).reverse();
  ok(picks.length === 3, 'three horses with lines');
  // What the page shows after a pick: the marked block's name and whether it
  // is in view, and the line drawn over the others.
  const shown = () => page.evaluate(() => {
    const block = document.querySelector('#fieldBlocks .horse-block.picked');
    const r = block?.getBoundingClientRect();
    const box = document.getElementById('fieldBlocks').getBoundingClientRect();
    return {
      block: block?.querySelector('.horse-name').textContent,
      inView: r !== undefined && r.top >= 0 && r.bottom <= innerHeight && r.left >= box.left - 1 && r.right <= box.right + 1,
      line: [...document.querySelectorAll('#fieldChart .series.picked')].map((g) => g.dataset.horse),
      faded: document.querySelectorAll('#fieldChart .series.faded').length,
      marked: document.querySelectorAll('#fieldBlocks .horse-block.picked').length,
    };
  });
  const expect = async (at, how) => {
    const name = rows[at][2];
    await page.waitForFunction((n) => document.querySelector('#fieldBlocks .picked .horse-name')?.textContent === n, {}, name);
    const now = await shown();
    equal([now.block, now.line, now.marked], [name, [name], 1], `${how}: ${name}'s block and line`);
    ok(now.inView, `${how}: the block in view`);
    equal(now.faded, withRuns.length - 1, `${how}: the other lines faded`);
  };
  const rowAt = (at) => `#fieldGrid tbody tr[aria-rowindex="${at + 2}"]`;
  const place = await page.$eval(rowAt(picks[0]), (tr) => {
    tr.scrollIntoView({ block: 'center' });
    const r = tr.cells[2].getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });
  await page.mouse.click(place.x, place.y);
  await expect(picks[0], 'clicked');
  await page.focus(rowAt(picks[1]));
  await page.keyboard.press('Enter');
  await expect(picks[1], 'Enter');
  await page.focus(rowAt(picks[2]));
  await page.keyboard.press('Space');
  await expect(picks[2], 'Space');
  equal(await page.evaluate(() => document.activeElement.getAttribute('aria-rowindex')), String(picks[2] + 2), 'the row keeps the focus');
});

await check('a card with its races gives the external-index file for TARGET frontier JV, as kestrova-form --format target writes it', async () => {
  const horses = seasonField.slice(0, 6);
  const card = ['日付\t開催\tR\t馬番\t馬名', ...horses.map((h, i) => `2024/07/06\t3回中山1日\t11\t${i + 1}\t${h}`)].join('\n');
  writeFileSync(join(dir, 'target-card.tsv'), `${card}\n`);
  await rankEntries(page, card);
  await page.waitForSelector('#fieldTarget:not([hidden])');
  const file = await downloaded(page, '#fieldTarget');
  equal(file.name, 'kestrova_20240706.csv', 'named as --output-dir names the day\'s file');
  const expected = spawnSync(nativeForm, ['--format', 'target', '--with-rank', '--entries', 'target-card.tsv', '--', 'season.csv'], { cwd: dir }).stdout;
  ok(expected.length > 0 && file.bytes.equals(expected), 'bytes differ from kestrova-form --format target --with-rank\'s');
});

await check('a list of names, which tells no race, offers no external-index file', async () => {
  await page.$eval('#entriesText', (e, text) => {
    e.value = text;
  }, seasonField.slice(0, 3).join('\n'));
  await page.click('#entriesRank');
  await page.waitForFunction(() => document.querySelectorAll('#fieldBlocks .horse-block').length === 3);
  equal(await page.$eval('#fieldTarget', (e) => e.hidden), true, 'no download');
});

// A name two horses of the results have carried, and the identifiers
// kestrova-form names for it when a card gives the name alone.
function sharedName() {
  const rows = nativeTable(files['registered.csv'], 'utf-8', ',').rows.filter((r) => r.length === 10);
  const figures = formOfFile('registered.csv', []);
  const idsOf = (name) => new Set(rows.filter((r) => r[1] === name).map((r) => r[0]));
  const names = [...new Set(figures.rows.filter((r) => idsOf(r[0]).size > 1).map((r) => r[0]))];
  const said = spawnSync(nativeForm, [...names.flatMap((n) => ['--horse', n]), '--', 'registered.csv'], { cwd: dir }).stderr.toString();
  const [, name, ids] = /^kestrova-form: (.*): \d+ horses of this name \(([^)]*)\)/m.exec(said) ?? [];
  return { rows, name, ids: ids?.split(', ') ?? [] };
}

await check('in results with identifiers, a card\'s identifier is that horse, shown, with its runs alone', async () => {
  await rateBy(page, () => drop(page, ['registered.csv']));
  await page.waitForFunction(() => document.querySelectorAll('#formGrid tbody tr:not(.spacer)').length > 0);
  const { rows, name, ids } = sharedName();
  ok(ids.length > 1, `a name of two horses in the results: ${name} ${ids}`);
  const id = ids[1];
  await rankEntries(page, `血統登録番号\t馬名\n${id}\t${name}`);
  await page.waitForFunction((t) => document.querySelector('#fieldBlocks .horse-id')?.textContent === t, {}, id);
  const two = (v) => v.padStart(2, '0');
  const own = rows.map((r, at) => ({ r, at, date: `${r[2]}/${two(r[3])}/${two(r[4])}` })).filter(({ r }) => r[0] === id)
    .sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : b.at - a.at)).slice(0, 5).map((x) => x.date);
  equal(await page.$$eval('#fieldBlocks .run-date', (ds) => ds.map((d) => d.textContent)), own, 'the identifier\'s runs, newest first');
});

await check('a name two horses share, with no identifier on the card, is neither: its 馬柱 names both, as kestrova-form does', async () => {
  const { name, ids } = sharedName();
  await rankEntries(page, name);
  await page.waitForFunction(() => document.querySelector('#fieldBlocks .horse-sharing') !== null);
  const block = await page.$eval('#fieldBlocks .horse-block', (b) => ({
    runs: b.querySelectorAll('.run').length, note: b.querySelector('.horse-note')?.textContent,
    sharing: b.querySelector('.horse-sharing').textContent, id: b.querySelector('.horse-id')?.textContent ?? '' }));
  equal(block.runs, 0, 'no runs taken');
  equal(block.note, '同名馬あり', 'the note kestrova-form writes');
  ok(ids.every((i) => block.sharing.includes(i)), `every identifier named: ${block.sharing} ${ids}`);
  equal(block.id, '', 'no identifier guessed');
  equal(await page.$$eval('#fieldChart .series', (gs) => gs.length), 0, 'no line drawn');
  const field = await gridCells(page, 'fieldGrid');
  equal([field[0][0], field[0][3]], ['', ''], 'no rank and no figure in the field either');
});

await check('printed, the page is the field\'s 馬柱 alone, on A4 landscape', async () => {
  await page.emulateMediaType('print');
  const shown = await page.evaluate(() => ['fieldBlocks', 'tableGrid', 'fieldGrid', 'fieldChartBox', 'tableDrop'].map((id) =>
    document.getElementById(id).getClientRects().length > 0));
  await page.emulateMediaType(null);
  equal(shown, [true, false, false, false, false], '馬柱, table, field table, chart, inputs shown');
  // The page size the print stylesheet asks for, as the browser read it.
  const sizes = await page.evaluate(() => [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules])
    .flatMap((rule) => (rule instanceof CSSMediaRule && rule.media.mediaText === 'print' ? [...rule.cssRules] : []))
    .filter((rule) => rule instanceof CSSPageRule).map((rule) => rule.style.getPropertyValue('size')));
  equal(sizes.map((s) => s.toLowerCase()), ['a4 landscape'], 'page size');
});

await check('nothing is fetched from anywhere but the page\'s own server, and nothing goes wrong', async () => {
  equal(foreign, [], 'foreign requests');
  equal(errors, [], 'console errors');
});

// Before another page takes the front: a page behind it draws no frames.
await page.screenshot({ path: join(outputDir, 'screenshot-web-table.png') });

const phone = await openView(PHONE);
await check('on a phone a picked file brings the status and the start of the table into view, a name beside its index', async () => {
  await phone.goto(`${server.url}#table`, { waitUntil: 'networkidle0' });
  await phone.waitForSelector('#tableView:not([hidden])');
  const input = await phone.$('#tableFiles');
  await rateBy(phone, () => input.uploadFile(join(dir, 'jra.csv')));
  await phone.waitForFunction(() => document.getElementById('tableStatus').getBoundingClientRect().top >= 0);
  const [top, bottom, height] = await phone.$eval('#tableStatus', (e) => [e.getBoundingClientRect().top, e.getBoundingClientRect().bottom, innerHeight]);
  ok(top >= 0 && bottom <= height, `status at ${top}..${bottom} of ${height}`);
  const table = await phone.$eval('#tableGrid .grid-scroll', (e) => e.getBoundingClientRect().top);
  ok(table < height, `the table starts at ${table} of ${height}`);
  await phone.$eval('#tableGrid .grid-scroll', (e) => e.scrollIntoView({ block: 'start' }));
  ok(await inViewport(phone, '#tableGrid tbody tr:not(.spacer) td:nth-child(1)'), 'name in view');
  ok(await inViewport(phone, '#tableGrid tbody tr:not(.spacer) td:nth-child(2)'), 'index in view');
});

await check('on a phone the view is one column, its targets at least 44 px, no sideways scroll at 320 px', async () => {
  await phone.goto(`${server.url}#table`, { waitUntil: 'networkidle0' });
  await phone.waitForSelector('#tableView:not([hidden])');
  await rateBy(phone, () => drop(phone, ['history.csv']));
  await phone.waitForSelector('#formSection:not([hidden])');
  await phone.waitForFunction(() => document.querySelectorAll('#formGrid tbody tr:not(.spacer)').length > 0);
  await phone.$eval('#horsePick', (e) => {
    e.value = document.querySelector('#formGrid tbody tr:not(.spacer) td').textContent;
  });
  await phone.tap('#horsePickForm button');
  await phone.waitForSelector('#horseChartBox:not([hidden])');
  for (const width of [320, 360]) {
    await phone.setViewport({ ...PHONE.viewport, width });
    const scroll = await phone.evaluate(() => document.documentElement.scrollWidth);
    ok(scroll <= width, `page is ${scroll} px wide at ${width}`);
  }
  const small = await phone.evaluate(() =>
    [...document.querySelectorAll('#tableView a, #tableView button, #tableView input, #tableView select, #tableView textarea, #formGrid tbody tr:not(.spacer)')]
      .filter((e) => e.getClientRects().length > 0)
      .map((e) => ({ what: e.id || e.textContent.trim().slice(0, 20), h: e.getBoundingClientRect().height }))
      .filter((e) => e.h < 44));
  equal(small, [], 'targets under 44 px');
  const lefts = await phone.evaluate(() =>
    ['tableDrop', 'tablePasteForm', 'tableVenue', 'tableDistance', 'tableGrid', 'formGrid', 'horseChartBox', 'entriesForm'].map((id) => Math.round(document.getElementById(id).getBoundingClientRect().left)));
  ok(lefts.every((l) => Math.abs(l - lefts[0]) <= 16), `lefts ${lefts}`);
  await phone.screenshot({ path: join(outputDir, 'screenshot-web-table-phone.png'), fullPage: false });
});

await check('on a phone the 馬柱 is one horse a screen width, the next a swipe away', async () => {
  await phone.setViewport(PHONE.viewport);
  const names = formOf([]).rows.slice(0, 6).map((r) => r[0]);
  await phone.$eval('#entriesText', (e, text) => {
    e.value = text;
  }, names.join('\n'));
  await phone.tap('#entriesRank');
  await phone.waitForFunction((n) => document.querySelectorAll('#fieldBlocks .horse-block').length === n, {}, names.length);
  const [scroller, blocks, wide] = await phone.$eval('#fieldBlocks', (e) => [e.clientWidth,
    [...e.querySelectorAll('.horse-block')].map((b) => Math.round(b.getBoundingClientRect().width)), e.scrollWidth > e.clientWidth]);
  ok(blocks.every((w) => Math.abs(w - scroller) <= 1), `blocks ${blocks} wide in a box of ${scroller}`);
  ok(wide && scroller <= 360, 'the blocks scroll sideways within the screen');
});

await browser.close();
await server.stop();
finish();
