// The installed page with no network: the service worker has kept the page,
// the modules and the wasm, so a reload with the server gone still rates,
// whole tables too.
import { check, equal, finish, launch, ok, serve } from './harness.mjs';

const server = await serve();
const browser = await launch();
const page = await browser.newPage();
page.setDefaultTimeout(10000);
await page.goto(server.url, { waitUntil: 'networkidle0' });

async function rate() {
  for (const [id, text] of [['Combo1', '京都'], ['Combo2', '良'], ['Text1', '2000'], ['Text2', '2'], ['Text3', '0'], ['Text4', '3']]) {
    await page.focus(`#${id}`);
    await page.keyboard.type(text);
  }
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('Text5').value !== '');
  return page.$eval('#Text5', (e) => e.value);
}

await check('the service worker takes over and keeps every file of the site', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const kept = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names.find((n) => n.startsWith('kestrova-')));
    return (await cache.keys()).map((r) => new URL(r.url).pathname).sort();
  });
  for (const file of ['/', '/index.html', '/app.mjs', '/kestrova.mjs', '/kestrova-engine.mjs', '/kestrova-engine.wasm',
    '/style.css', '/manifest.webmanifest', '/icon-192.png', '/icon-512.png', '/views.mjs', '/table-view.mjs',
    '/table.css', '/kestrova-tables.mjs', '/kestrova-tools.mjs', '/kestrova-tools.wasm']) {
    ok(kept.includes(file), `${file} not kept (kept: ${kept.join(' ')})`);
  }
});

await check('with the server stopped and the network off, a reload still rates', async () => {
  await server.stop();
  await page.setOfflineMode(true);
  const failed = await fetch(server.url).then(() => false, () => true);
  ok(failed, 'the server still answers');
  const response = await page.reload({ waitUntil: 'load' });
  ok(response?.fromServiceWorker(), 'page not from the service worker');
  equal(await rate(), '88.5', 'index offline');
});

await check('a new tab opens offline too', async () => {
  const tab = await browser.newPage();
  await tab.setOfflineMode(true);
  await tab.goto(server.url, { waitUntil: 'load' });
  equal(await tab.title(), 'Kestrova', 'title');
  await tab.close();
});

await check('offline, the 一覧 view opens and rates a pasted table', async () => {
  const tab = await browser.newPage();
  await tab.setOfflineMode(true);
  await tab.goto(`${server.url}#table`, { waitUntil: 'load' });
  await tab.waitForSelector('#tableView:not([hidden])');
  await tab.$eval('#tablePaste', (e) => {
    e.value = '開催\t馬場\tコース\tタイム\n京都\t良\t芝2000\t2:00.3\n';
  });
  await tab.click('#tablePasteRate');
  await tab.waitForSelector('#tableResult:not([hidden])');
  const cells = await tab.$$eval('#tableGrid tbody tr:not(.spacer) td', (tds) => tds.map((td) => td.textContent));
  // No horse column: the table's first column, then the index and the reason.
  equal(cells, ['京都', '88.5', '', '良', '芝2000', '2:00.3'], 'rated row');
  await tab.close();
});

await browser.close();
finish();
