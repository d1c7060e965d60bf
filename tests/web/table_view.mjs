// The 一覧 view driven as a user would: from the form's link, a CP932 file
// dropped, a file picked, a TSV table pasted, sorted, scrolled through
// 100 000 rows, downloaded and compared with the native kestrova-rate; and
// the view on a phone.
import { spawnSync } from 'node:child_process';
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { check, equal, finish, launch, ok, outputDir, serve } from './harness.mjs';
import { tableText } from './rate_inputs.mjs';
import { nativeTable } from './native_table.mjs';

const native = process.env.KESTROVA_NATIVE_RATE;
const nativeForm = process.env.KESTROVA_NATIVE_FORM;
const dir = join(outputDir, 'table-view');
mkdirSync(dir, { recursive: true });

const cp932 = (text) => spawnSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'], { input: text, maxBuffer: 1 << 30 }).stdout;
const files = {
  'jra.csv': cp932(tableText('japanese', 2000, 21)),
  'big.csv': Buffer.from(tableText('english', 100000, 22)),
  'small.csv': Buffer.from('venue,going,surface,distance,minutes,seconds,tenths\n京都,良,芝,2000,2,0,3\n'),
  'history.csv': cp932(tableText('history', 6000, 24)),
  'registered.csv': Buffer.from(tableText('registered', 4000, 25)),
};
for (const [name, bytes] of Object.entries(files)) writeFileSync(join(dir, name), bytes);
const nativeOf = (name) => spawnSync(native, [name], { cwd: dir, maxBuffer: 1 << 30 }).stdout;
// In UTF-8, as the page asks for it: the tool writes a CP932 history back in CP932.
const formOf = (args, file = 'history.csv') => nativeTable(spawnSync(nativeForm, ['--output-encoding', 'utf-8', ...args, '--', file], { cwd: dir, maxBuffer: 1 << 30 }).stdout, 'utf-8', ',');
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

// Clicks the download link and reads the file the browser saved.
let downloads = 0;
async function downloaded(page) {
  const into = join(dir, `download-${++downloads}`);
  mkdirSync(into, { recursive: true });
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: into, eventsEnabled: true });
  const done = new Promise((resolve) => cdp.on('Browser.downloadProgress', (e) => e.state === 'completed' && resolve()));
  await page.click('#tableDownload');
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

await check('the table has the file\'s own header and the index right-aligned; refused rows are marked', async () => {
  const header = await page.$$eval('#tableGrid thead th', (ths) => ths.map((th) => th.textContent));
  equal(header, ['場所', '馬名', '馬場', '芝ダ', '距離', '分', '秒', '1/100', 'index', 'refusal'], 'header');
  const align = await page.$eval('#tableGrid tbody tr:not(.spacer) td:nth-child(9)', (td) => getComputedStyle(td).textAlign);
  equal(align, 'right', 'index alignment');
  const rows = await visibleRows(page);
  const refused = rows.filter((r) => r.refused);
  ok(refused.length > 0 && refused.every((r) => r.cells[8] === '' && r.cells[9] !== ''), 'refused rows have a refusal and no index');
  const codes = refused.map((r) => r.cells[9]).filter((t) => /^[a-z-]+$/.test(t));
  equal(codes, [], 'refusals shown by their names rather than in Japanese');
  ok(rows.filter((r) => !r.refused).every((r) => r.cells[8] !== ''), 'rated rows have an index');
});

await check('sorting by index puts the highest first and refused rows last; again reverses', async () => {
  await page.click('#tableGrid thead th:nth-child(9) button');
  let rows = await visibleRows(page);
  const top = rows.slice(0, 10).map((r) => Number(r.cells[8]));
  ok(top.every((v, i) => i === 0 || v <= top[i - 1]) && !top.some(Number.isNaN), `top indices ${top}`);
  equal(await page.$eval('#tableGrid thead th:nth-child(9)', (th) => th.getAttribute('aria-sort')), 'descending', 'aria-sort');
  await page.click('#tableGrid thead th:nth-child(9) button');
  rows = await visibleRows(page);
  const low = rows.slice(0, 10).map((r) => Number(r.cells[8]));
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
  equal(header.slice(-2), ['index', 'refusal'], 'header ends');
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
  equal(header.join(','), rows[0], 'header');
  const shown = await gridCells(page, 'formGrid');
  const expected = formOf([]).rows;
  equal(shown.slice(0, 5), expected.slice(0, 5), 'first horses');
});

await check('a horse picked from the 馬柱 gets a chart of every rated run, coloured by surface, with its values', async () => {
  const expected = formOf([]).rows.find((r) => Number(r[2]) >= 4);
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

await check('an entries list is ranked as kestrova-form --entries ranks it, with the marks', async () => {
  const names = formOf([]).rows.slice(0, 7).map((r) => r[0]);
  names.push('出走歴なし');
  await page.$eval('#entriesText', (e, text) => {
    e.value = text;
  }, names.join('\n'));
  await page.select('#entriesRankBy', 'last');
  await page.click('#entriesRank');
  await page.waitForSelector('#fieldResult:not([hidden])');
  await page.waitForFunction((n) => document.querySelectorAll('#fieldGrid tbody tr:not(.spacer)').length === n, {}, names.length);
  const shown = await gridCells(page, 'fieldGrid');
  const field = formOf(['--rank-by', 'last', ...names.flatMap((n) => ['--horse', n])]);
  equal(shown, field.rows, 'ranked field');
  const [mark, note] = ['mark', 'note'].map((c) => field.header.indexOf(c));
  ok(shown.some((r) => r[mark] === '◎'), 'a ◎ for the first');
  equal(shown.map((r) => r[note]), [...names.slice(0, -1).map(() => 'by-name'), 'no-runs'], 'how each horse was found');
});

await check('two horses of one name are two charts, each of its own identifier\'s runs', async () => {
  await rateBy(page, () => drop(page, ['registered.csv']));
  await page.waitForSelector('#formSection:not([hidden])');
  // The 馬柱 of the history dropped before stands until this one replaces it.
  await page.waitForFunction(() => [...document.querySelectorAll('#formGrid thead th')].some((th) => th.textContent === 'horse-id'));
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

await check('nothing is fetched from anywhere but the page\'s own server, and nothing goes wrong', async () => {
  equal(foreign, [], 'foreign requests');
  equal(errors, [], 'console errors');
});

// Before another page takes the front: a page behind it draws no frames.
await page.screenshot({ path: join(outputDir, 'screenshot-web-table.png') });

const phone = await openView(PHONE);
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

await browser.close();
await server.stop();
finish();
