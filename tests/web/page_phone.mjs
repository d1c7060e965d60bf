// The page on a phone: 360 x 640 with touch, one column, targets a finger
// can hit, numeric keyboards, and no sideways scrolling at 320 px.
import { join } from 'node:path';
import { check, equal, finish, launch, ok, outputDir, serve } from './harness.mjs';

const DIRT = { surface: 'rgb(192, 192, 0)', button: 'rgb(255, 255, 0)' };
const TARGETS = ['help', 'Combo1', 'Combo2', 'Option1', 'Option2', 'Text1', 'Text2', 'Text3', 'Text4', 'Command1', 'Text5'];
const FRAMES = ['Frame1', 'Frame2', 'Frame3', 'Frame4', 'Frame5', 'Command1', 'Text5'];

const server = await serve();
const browser = await launch();
const page = await browser.newPage();
page.setDefaultTimeout(5000);
await page.emulate({
  viewport: { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  userAgent: await browser.userAgent(),
});
await page.goto(server.url, { waitUntil: 'networkidle0' });

const rects = (ids) =>
  page.evaluate((list) => Object.fromEntries(list.map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [id, { left: r.left, top: r.top, right: r.right, bottom: r.bottom, height: r.height }];
  })), ids);

async function tapAndType(id, text) {
  await page.tap(`#${id}`);
  await page.keyboard.type(text);
}

await check('a coarse pointer is what the page sees', async () => {
  equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true, 'pointer: coarse');
});

await check('the areas stack in one column, in the window\'s order', async () => {
  const r = await rects(FRAMES);
  for (let i = 1; i < FRAMES.length; ++i) {
    ok(r[FRAMES[i]].top >= r[FRAMES[i - 1]].bottom, `${FRAMES[i]} below ${FRAMES[i - 1]}`);
    ok(Math.abs(r[FRAMES[i]].left - r.Frame1.left) < 1, `${FRAMES[i]} in the same column`);
  }
});

await check('each frame holds its caption and its controls', async () => {
  const inside = await page.evaluate(() => [...document.querySelectorAll('.frame')].flatMap((frame) => {
    const f = frame.getBoundingClientRect();
    return [...frame.querySelectorAll('.caption, input, label')].map((e) => {
      const r = e.getBoundingClientRect();
      const within = r.left >= f.left && r.right <= f.right && r.top >= f.top && r.bottom <= f.bottom;
      return within ? null : `${e.id || e.textContent} outside ${frame.id}`;
    });
  }).filter(Boolean));
  equal(inside, [], 'stray parts');
});

await check('every touch target is at least 44 CSS px high', async () => {
  const r = await rects(TARGETS);
  for (const id of TARGETS) ok(r[id].height >= 44, `${id} is ${r[id].height} px high`);
});

await check('distance and time bring up numeric keyboards; venue and going keep their lists', async () => {
  const modes = await page.evaluate(() => ['Text1', 'Text2', 'Text3', 'Text4'].map((id) => document.getElementById(id).inputMode));
  equal(modes, ['numeric', 'numeric', 'numeric', 'numeric'], 'inputmode');
  const lists = await page.evaluate(() => ['Combo1', 'Combo2'].map((id) => document.getElementById(id).list?.options.length));
  equal(lists, [10, 4], 'list lengths');
});

await check('tapping dirt keeps its colours; a race tapped in gives a large result, scrolled into view', async () => {
  await tapAndType('Combo1', '東京');
  await tapAndType('Combo2', '重');
  await page.tap('#Option2');
  await tapAndType('Text1', '1600');
  await tapAndType('Text2', '1');
  await tapAndType('Text3', '37');
  await tapAndType('Text4', '2');
  const colours = await page.evaluate(() => ['Form1', 'Frame3', 'Option2', 'Command1'].map((id) =>
    getComputedStyle(document.getElementById(id)).backgroundColor));
  equal(colours, [DIRT.surface, DIRT.surface, DIRT.surface, DIRT.button], 'dirt colours');
  // The keyboard's Enter key sends the race from the page's top, where
  // the result box is out of sight until the page brings it in.
  await page.evaluate(() => window.scrollTo(0, 0));
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('Text5').value !== '');
  equal(await page.$eval('#Text5', (e) => e.value), '93.1', 'index');
  const shown = await page.$eval('#Text5', (e) => {
    const r = e.getBoundingClientRect();
    return { top: r.top, bottom: r.bottom, height: innerHeight };
  });
  ok(shown.top >= 0 && shown.bottom <= shown.height, `result at ${shown.top} to ${shown.bottom} of ${shown.height}`);
  const size = await page.$eval('#Text5', (e) => parseFloat(getComputedStyle(e).fontSize));
  ok(size >= 32, `result font ${size} px`);
  await page.screenshot({ path: join(outputDir, 'screenshot-web-phone.png'), fullPage: true });
});

await check('a refusal box fits the screen and closes with a tap', async () => {
  await page.$eval('#Text1', (e) => {
    e.value = '';
  });
  await page.tap('#Command1');
  await page.waitForSelector('dialog[open]');
  const box = await page.$eval('dialog[open]', (d) => {
    const r = d.getBoundingClientRect();
    return { id: d.id, left: r.left, right: r.right, top: r.top, bottom: r.bottom };
  });
  equal(box.id, 'coment3', 'box');
  ok(box.left >= 0 && box.right <= 360, `box spans ${box.left} to ${box.right}`);
  ok(box.top >= 0 && box.bottom <= 640, `box from ${box.top} to ${box.bottom}`);
  await page.tap('dialog[open] button');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  equal(await page.$eval('#Text5', (e) => e.value), '93.1', 'result kept');
});

await check('no sideways scrolling at 320 CSS px', async () => {
  for (const width of [320, 360]) {
    await page.setViewport({ width, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const scroll = await page.evaluate(() => document.documentElement.scrollWidth);
    ok(scroll <= width, `page is ${scroll} px wide at ${width}`);
  }
});

await check('a narrow window with a mouse gets the one column too', async () => {
  const narrow = await browser.newPage();
  await narrow.setViewport({ width: 320, height: 640 });
  await narrow.goto(server.url, { waitUntil: 'networkidle0' });
  const widths = await narrow.evaluate(() => [document.documentElement.scrollWidth,
    document.getElementById('Combo1').getBoundingClientRect().height]);
  ok(widths[0] <= 320, `page is ${widths[0]} px wide`);
  ok(widths[1] >= 44, `venue box ${widths[1]} px high`);
  await narrow.close();
});

await browser.close();
await server.stop();
finish();
