// The built site as a host serves it: the right types, a policy that allows
// only the site's own files, no address of any other site, and icons that
// are the 32 x 32 design in whole-pixel blocks.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { check, equal, finish, launch, ok, serve, site } from './harness.mjs';

const TYPES = {
  '': 'text/html', '.html': 'text/html', '.mjs': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.mo': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.js': 'text/javascript',
};
const files = readdirSync(site).sort();
const server = await serve();

await check('every file is served with its type; wasm as application/wasm', async () => {
  for (const name of ['', ...files]) {
    const response = await fetch(server.url + name);
    equal(response.status, 200, `status of /${name}`);
    const ext = /\.[a-z]+$/.exec(name)?.[0] ?? '';
    const type = response.headers.get('content-type').split(';')[0];
    equal(type, TYPES[ext], `type of /${name}`);
  }
});

// Emscripten's loaders name XMLHttpRequest in a path the page never takes.
const EMSCRIPTEN_GLUE = ['kestrova-engine.mjs', 'kestrova-tools.mjs'];

await check('no file names another site, and the page keeps nothing', async () => {
  for (const name of files.filter((n) => !n.endsWith('.png') && !n.endsWith('.wasm'))) {
    const text = readFileSync(join(site, name), 'utf8');
    const addresses = text.match(/\b(?:https?|wss?):\/\/[^\s"'`)]+/g) ?? [];
    equal(addresses, [], `addresses in ${name}`);
    for (const word of ['document.cookie', 'localStorage', 'sessionStorage', 'indexedDB', 'sendBeacon', 'XMLHttpRequest']) {
      ok(!text.includes(word) || EMSCRIPTEN_GLUE.includes(name) && word === 'XMLHttpRequest', `${name} uses ${word}`);
    }
  }
});

await check('the page\'s policy allows its own files only', async () => {
  const html = readFileSync(join(site, 'index.html'), 'utf8');
  const policy = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(html)?.[1];
  ok(policy, 'no policy in the page');
  const directives = Object.fromEntries(policy.split(';').map((d) => d.trim().split(/\s+/)).map(([k, ...v]) => [k, v]));
  equal(directives['default-src'], ["'none'"], 'default-src');
  for (const [key, values] of Object.entries(directives)) {
    for (const v of values) ok(["'self'", "'none'", "'wasm-unsafe-eval'"].includes(v), `${key} allows ${v}`);
  }
});

await check('manifest: name, theme colour, icons at 192 and 512', async () => {
  const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
  equal(manifest.name, 'Kestrova', 'name');
  equal(manifest.theme_color, '#00c000', 'theme colour');
  equal(manifest.icons.map((i) => [i.src, i.sizes]), [['icon-192.png', '192x192'], ['icon-512.png', '512x512']], 'icons');
  for (const icon of manifest.icons) {
    const png = readFileSync(join(site, icon.src));
    const size = Number(icon.sizes.split('x')[0]);
    equal([png.readUInt32BE(16), png.readUInt32BE(20)], [size, size], `${icon.src} dimensions`);
  }
});

const browser = await launch();
const page = await browser.newPage();
await page.goto(server.url, { waitUntil: 'networkidle0' });

await check('the big icons are the 32 x 32 design, each pixel a solid block', async () => {
  const wrong = await page.evaluate(async () => {
    const pixels = async (src) => {
      const bitmap = await createImageBitmap(await (await fetch(src)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = canvas.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      return { size: bitmap.width, data: g.getImageData(0, 0, bitmap.width, bitmap.height).data };
    };
    const design = await pixels('icon-32.png');
    const out = [];
    for (const src of ['icon-192.png', 'icon-512.png']) {
      const big = await pixels(src);
      const scale = big.size / design.size;
      let bad = 0;
      for (let y = 0; y < big.size; ++y) {
        for (let x = 0; x < big.size; ++x) {
          const b = (y * big.size + x) * 4;
          const d = (Math.floor(y / scale) * design.size + Math.floor(x / scale)) * 4;
          for (let c = 0; c < 4; ++c) if (big.data[b + c] !== design.data[d + c]) ++bad;
        }
      }
      if (bad) out.push(`${src}: ${bad} channel values differ`);
    }
    return out;
  });
  equal(wrong, [], 'icon pixels');
});

// DevTools' own evaluation is exempt from the policy, so this tries what a
// page script would do: add an inline script.
await check('the browser enforces the policy: an inline script does not run', async () => {
  const outcome = await page.evaluate(() => new Promise((resolve) => {
    window.__inline = false;
    document.addEventListener('securitypolicyviolation', (e) => resolve({ blocked: e.effectiveDirective, ran: window.__inline }), { once: true });
    const s = document.createElement('script');
    s.textContent = 'window.__inline = true';
    document.body.append(s);
    setTimeout(() => resolve({ blocked: null, ran: window.__inline }), 1000);
  }));
  equal(outcome, { blocked: 'script-src-elem', ran: false }, 'inline script');
});

await browser.close();
await server.stop();
finish();
