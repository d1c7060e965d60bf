// The page on a desktop browser, driven as a person would: typing (Japanese
// through the IME too), Enter, Tab, clicks, the message boxes and the themes.
import { join } from 'node:path';
import { check, equal, finish, launch, ok, outputDir, serve } from './harness.mjs';
import { expectedForm } from './expected_form.mjs';

const design = expectedForm();
const TURF = design.turf;
const DIRT = design.dirt;
const WHITE = 'rgb(255, 255, 255)';
const SURFACE_TARGETS = design.themeTargets.filter((t) => !t.button).map((t) => t.id);
const BOXES = Object.values(design.controls).filter((c) => c.startColour === null).map((c) => c.id);

const server = await serve();
const browser = await launch();
const foreign = [];
const consoleErrors = [];

async function openPage() {
  const page = await browser.newPage();
  page.setDefaultTimeout(5000);
  await page.setViewport({ width: 1024, height: 600 });
  page.on('request', (r) => {
    if (!r.url().startsWith(server.url)) foreign.push(r.url());
  });
  page.on('console', (m) => {
    if (m.type() === 'error') consoleErrors.push(m.text());
  });
  page.on('pageerror', (e) => consoleErrors.push(String(e)));
  await page.goto(server.url, { waitUntil: 'networkidle0' });
  return page;
}

const value = (page, id) => page.$eval(`#${id}`, (e) => e.value);
const focused = (page) => page.evaluate(() => document.activeElement.closest('[id]')?.id);
const colours = (page, ids) =>
  page.evaluate((list) => list.map((id) => getComputedStyle(document.getElementById(id)).backgroundColor), ids);

// Types as an IME does: a composition in kana, then the committed text.
async function typeJapanese(page, id, kana, text) {
  await page.focus(`#${id}`);
  const cdp = await page.createCDPSession();
  await cdp.send('Input.imeSetComposition', { text: kana, selectionStart: kana.length, selectionEnd: kana.length });
  await cdp.send('Input.insertText', { text });
  await cdp.detach();
}

async function clear(page) {
  for (const id of ['Combo1', 'Combo2', 'Text1', 'Text2', 'Text3', 'Text4']) {
    await page.$eval(`#${id}`, (e) => {
      e.value = '';
    });
  }
}

async function fill(page, entry) {
  await clear(page);
  for (const [id, text] of Object.entries(entry)) {
    if (text === '') continue;
    await page.focus(`#${id}`);
    await page.keyboard.type(text);
  }
}

const openDialog = (page) =>
  page.evaluate(() => {
    const d = document.querySelector('dialog[open]');
    return d && { id: d.id, modal: d.matches(':modal'), title: d.querySelector('h2').textContent,
      prompt: d.querySelector('p').innerText };
  });

const page = await openPage();

await check('the form is named Kestrova and fills the design client area', async () => {
  const form = await page.$('aria/Kestrova[role="form"]');
  ok(form, 'no form named Kestrova');
  equal(await form.evaluate((e) => e.id), 'Form1', 'the form');
  const box = await form.boundingBox();
  equal([box.width, box.height], [design.clientWidth / 15, design.clientHeight / 15], 'client area in CSS px');
  equal(await page.title(), design.title, 'title');
});

await check('every control sits at its design place, twips / 15 from the form', async () => {
  const places = await page.evaluate((names) => {
    const form = document.getElementById('Form1').getBoundingClientRect();
    return Object.fromEntries(names.map((n) => {
      const r = document.getElementById(n).getBoundingClientRect();
      return [n, [r.left - form.left, r.top - form.top, r.width, r.height]];
    }));
  }, Object.keys(design.controls));
  for (const [name, c] of Object.entries(design.controls)) {
    const want = [c.left / 15, c.top / 15, c.width / 15, c.height / 15];
    const got = places[name].map((v) => Math.round(v * 100) / 100);
    equal(got, want, `${name} left, top, width, height`);
  }
});

await check('the places scale with the page zoom', async () => {
  const zoomed = await browser.newPage();
  await zoomed.setViewport({ width: 1024, height: 600, deviceScaleFactor: 2 });
  await zoomed.goto(server.url, { waitUntil: 'networkidle0' });
  const cdp = await zoomed.createCDPSession();
  await cdp.send('Emulation.setPageScaleFactor', { pageScaleFactor: 1.5 });
  const width = await zoomed.$eval('#Command1', (e) => e.getBoundingClientRect().width);
  equal(width, design.controls.Command1.width / 15, 'Command1 width in CSS px under zoom');
  await zoomed.close();
});

await check('captions, list order and the labels of the inputs', async () => {
  for (const [name, c] of Object.entries(design.controls)) {
    if (!c.caption) continue;
    const text = await page.$eval(`#${name}`, (e) => (e.querySelector('.caption') ?? e).textContent.trim());
    equal(text, c.caption, `caption of ${name}`);
  }
  for (const [name, c] of Object.entries(design.controls)) {
    if (!c.accessibleName) continue;
    const role = name.startsWith('Option') ? 'radio' : name.startsWith('Combo') ? 'combobox' : 'textbox';
    const found = await page.$(`aria/${c.accessibleName}[role="${role}"]`);
    ok(found, `no ${role} named ${c.accessibleName}`);
    const id = await found.evaluate((e) => e.closest('[id]').id);
    equal(id, name, `the ${role} named ${c.accessibleName}`);
  }
  const lists = await page.evaluate(() => ['venues', 'goings'].map((id) =>
    [...document.getElementById(id).options].map((o) => o.value)));
  equal(lists, [design.venues, design.goings], 'venue and going lists');
  const limits = await page.evaluate(() => ['Text1', 'Text2', 'Text3', 'Text4', 'Text5'].map((id) =>
    document.getElementById(id).maxLength));
  equal(limits, ['Text1', 'Text2', 'Text3', 'Text4'].map((n) => design.controls[n].maxLength).concat([-1]), 'max lengths');
  equal(await page.$eval('#help', (e) => e.textContent), design.menuCaption, 'menu caption');
  equal(await page.$eval('#vol', (e) => e.textContent), design.menuItemCaption, 'menu item caption');
});

await check('at start: empty boxes, turf selected, turf colours, focus on the venue', async () => {
  equal(await focused(page), design.tabChain[0], 'focus');
  for (const id of BOXES) equal(await value(page, id), '', `${id} text`);
  equal(await page.$eval('#Option1 input', (e) => e.checked), true, 'turf selected');
  equal(await colours(page, SURFACE_TARGETS), SURFACE_TARGETS.map(() => TURF.surface), 'surface colours');
  equal(await colours(page, ['Command1']), [TURF.button], 'button colour');
  equal(await colours(page, BOXES), BOXES.map(() => WHITE), 'box colours');
  const started = Object.values(design.controls).filter((c) => c.startColour !== null);
  equal(await colours(page, started.map((c) => c.id)), started.map((c) => c.startColour), 'start colour of each control');
});

await check('typing Japanese, then Enter in the tenths box, shows 88.5', async () => {
  await typeJapanese(page, 'Combo1', 'きょうと', '京都');
  await typeJapanese(page, 'Combo2', 'りょう', '良');
  for (const [id, text] of [['Text1', '2000'], ['Text2', '2'], ['Text3', '0'], ['Text4', '3']]) {
    await page.focus(`#${id}`);
    await page.keyboard.type(text);
  }
  equal(await value(page, 'Combo1'), '京都', 'venue as committed');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('Text5').value !== '');
  equal(await value(page, 'Text5'), '88.5', 'index');
});

await check('worked races by click on 押す, full-width digits and dirt', async () => {
  const races = [
    [{ Combo1: '京都', Combo2: '良', Text1: '1600', Text2: '1', Text3: '32', Text4: '8' }, 'turf', '98.5'],
    [{ Combo1: '京都', Combo2: '良', Text1: '１６００', Text2: '１', Text3: '３０', Text4: '８' }, 'turf', '111'],
    [{ Combo1: '東京', Combo2: '重', Text1: '1600', Text2: '1', Text3: '37', Text4: '2' }, 'dirt', '93.1'],
    [{ Combo1: '京都', Combo2: '良', Text1: '1000', Text2: '1', Text3: '7', Text4: '1' }, 'turf', '-9.89999999999995'],
    [{ Combo1: '阪神', Combo2: '良', Text1: '1600', Text2: '1', Text3: '34', Text4: '' }, 'turf', '96.2'],
  ];
  for (const [entry, surface, want] of races) {
    await fill(page, entry);
    await page.click(surface === 'turf' ? '#Option1' : '#Option2');
    await page.click('#Command1');
    await page.waitForFunction((w) => document.getElementById('Text5').value === w, { timeout: 2000 }, want)
      .catch(() => {});
    equal(await value(page, 'Text5'), want, `index of ${JSON.stringify(entry)} on ${surface}`);
  }
  await page.click('#Option1');
});

await check('a box takes no more characters than its limit', async () => {
  await clear(page);
  for (const [id, typed, kept] of [['Text1', '12345', '1234'], ['Text2', '12', '1'], ['Text3', '123', '12'], ['Text4', 'ab', 'a']]) {
    await page.focus(`#${id}`);
    await page.keyboard.type(typed);
    equal(await value(page, id), kept, `${id} after typing ${typed}`);
  }
});

await check('Tab goes Combo1, Combo2, the selected option, Text1 to Text4 and round again', async () => {
  await page.focus('#Combo1');
  const seen = [];
  for (let i = 0; i < 7; ++i) {
    await page.keyboard.press('Tab');
    seen.push(await focused(page));
  }
  equal(seen, [...design.tabChain.slice(1), design.tabChain[0]], 'Tab stops');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  equal(await focused(page), design.tabChain.at(-1), 'Shift+Tab from the first');
  await page.click('#Option2');
  await page.focus('#Combo2');
  await page.keyboard.press('Tab');
  equal(await focused(page), 'Option2', 'Tab lands on the selected option');
  await page.click('#Option1');
});

await check('arrow keys and clicks change the theme; boxes and texts stay', async () => {
  await fill(page, { Combo1: '京都', Combo2: '良', Text1: '2000', Text2: '2', Text3: '0', Text4: '3' });
  await page.click('#Command1');
  await page.waitForFunction(() => document.getElementById('Text5').value === '88.5');
  const before = await page.evaluate((ids) => ids.map((id) => document.getElementById(id).value), BOXES);
  await page.focus('#Option1 input');
  await page.keyboard.press('ArrowDown');
  equal(await page.$eval('#Option2 input', (e) => e.checked), true, 'dirt selected by arrow');
  equal(await colours(page, SURFACE_TARGETS), SURFACE_TARGETS.map(() => DIRT.surface), 'dirt surface colours');
  equal(await colours(page, ['Command1']), [DIRT.button], 'dirt button colour');
  equal(await colours(page, BOXES), BOXES.map(() => WHITE), 'box colours under dirt');
  equal(await page.evaluate((ids) => ids.map((id) => document.getElementById(id).value), BOXES), before, 'texts');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('Text5').value !== '88.5');
  equal(await value(page, 'Text5'), '122.4', 'Enter on the option presses 押す, rated on dirt');
  await page.click('#Option1');
  equal(await colours(page, SURFACE_TARGETS), SURFACE_TARGETS.map(() => TURF.surface), 'turf again');
  equal(await colours(page, ['Command1']), [TURF.button], 'turf button again');
});

await check('the four refusals: modal boxes with the window\'s texts, result kept', async () => {
  const cases = [
    [{ Combo1: '', Combo2: '良', Text1: '2000', Text2: '2', Text3: '0', Text4: '3' }, 'coment1'],
    [{ Combo1: '京都', Combo2: '', Text1: '', Text2: '', Text3: '', Text4: '' }, 'coment2'],
    [{ Combo1: '京都', Combo2: '良', Text1: '', Text2: '9', Text3: '', Text4: '' }, 'coment3'],
    [{ Combo1: '京都', Combo2: '良', Text1: '2000', Text2: '1', Text3: '60', Text4: '' }, 'coment4'],
    [{ Combo1: '京都', Combo2: '良', Text1: '0', Text2: '1', Text3: '0', Text4: '' }, 'coment3'],
    [{ Combo1: '京都', Combo2: '良', Text1: '2000', Text2: 'x', Text3: '', Text4: '' }, 'coment4'],
  ];
  await page.$eval('#Text5', (e) => {
    e.value = '88.5';
  });
  for (const [entry, box] of cases) {
    await fill(page, entry);
    await page.click('#Command1');
    await page.waitForSelector('dialog[open]');
    const shown = await openDialog(page);
    equal(shown, { id: box, modal: true, title: design.errorTitle, prompt: design.prompts[box] }, `box for ${JSON.stringify(entry)}`);
    await page.click('dialog[open] button');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    equal(await value(page, 'Text5'), '88.5', 'result box kept');
  }
});

await check('Enter while a box is open closes it and presses nothing else', async () => {
  await fill(page, { Combo1: '', Combo2: '', Text1: '', Text2: '', Text3: '', Text4: '' });
  await page.focus('#Text4');
  await page.keyboard.press('Enter');
  await page.waitForSelector('dialog[open]');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  equal(await focused(page), 'Text4', 'focus back where it was');
});

await check('Enter in every box and on the option presses 押す', async () => {
  await fill(page, { Combo1: '', Combo2: '', Text1: '', Text2: '', Text3: '', Text4: '' });
  for (const target of ['#Combo1', '#Combo2', '#Option1 input', '#Text1', '#Text2', '#Text3', '#Text4']) {
    await page.focus(target);
    await page.keyboard.press('Enter');
    await page.waitForSelector('dialog[open]');
    equal((await openDialog(page)).id, 'coment1', `box after Enter in ${target}`);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  }
});

await check('ヘルプ > バージョン情報 shows the version box', async () => {
  await page.click('#help');
  await page.click('#vol');
  await page.waitForSelector('dialog[open]');
  const shown = await openDialog(page);
  equal(shown, { id: 'version', modal: true, title: design.versionTitle, prompt: design.versionPrompt.replace(/\r\n/g, '\n') },
    'version box');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  await page.keyboard.press('F10');
  equal(await focused(page), 'help', 'F10 reaches the menu');
  await page.keyboard.press('ArrowDown');
  equal(await focused(page), 'vol', 'arrow opens the menu');
  await page.keyboard.press('Escape');
  equal(await page.$eval('#helpItems', (e) => e.hidden), true, 'Esc closes the menu');
});

await check('the design fonts come first, then IPA Gothic and Noto Sans CJK JP', async () => {
  const families = await page.evaluate(() => ['Combo1', 'Text2', 'Option2', 'Text5'].map((id) =>
    getComputedStyle(document.getElementById(id)).fontFamily));
  for (const f of families) {
    ok(/^"ＭＳ (Ｐ)?ゴシック"/.test(f) && f.includes('IPA') && f.includes('Noto Sans CJK JP'), `font list ${f}`);
  }
  const sizes = await page.evaluate(() => ['Combo1', 'Text2', 'Text5'].map((id) =>
    getComputedStyle(document.getElementById(id)).fontSize));
  equal(sizes, ['12px', '13px', '16px'], '9 pt, 9.75 pt, 12 pt');
});

await check('a German browser shows 88,5 and reads 9,5 seconds', async () => {
  // A browser set to German: its language list and its number formats.
  const german = await browser.newPage();
  try {
    german.setDefaultTimeout(5000);
    const cdp = await german.createCDPSession();
    await cdp.send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage: 'de-DE' });
    await cdp.send('Emulation.setLocaleOverride', { locale: 'de-DE' });
    await german.goto(server.url, { waitUntil: 'networkidle0' });
    equal(await german.evaluate(() => navigator.language), 'de-DE', 'browser language');
    const press = async (entry) => {
      await fill(german, entry);
      await german.$eval('#Text5', (e) => {
        e.value = '';
      });
      await german.keyboard.press('Enter');
      await german.waitForFunction(() => document.getElementById('Text5').value !== '');
      return value(german, 'Text5');
    };
    equal(await press({ Combo1: '京都', Combo2: '良', Text1: '2000', Text2: '2', Text3: '0', Text4: '3' }), '88,5', 'index');
    equal(await press({ Combo1: '京都', Combo2: '良', Text1: '1000', Text2: '1', Text3: '7', Text4: '1' }),
      '-9,89999999999995', 'a long index');
  } finally {
    await german.close();
  }
});

await check('a screenshot of the desktop layout', async () => {
  await fill(page, { Combo1: '京都', Combo2: '良', Text1: '2000', Text2: '2', Text3: '0', Text4: '3' });
  await page.click('#Command1');
  await page.waitForFunction(() => document.getElementById('Text5').value === '88.5');
  await page.focus('#Text4');
  const window = await page.$('.window');
  await window.screenshot({ path: join(outputDir, 'screenshot-web-desktop.png') });
});

await check('nothing is fetched from elsewhere, no cookies, no errors', async () => {
  equal(foreign, [], 'requests to other origins');
  equal(await page.cookies(), [], 'cookies');
  equal(consoleErrors, [], 'console errors');
});

await browser.close();
await server.stop();
finish();
