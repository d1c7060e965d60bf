// Writes the program's XPM icon as a PNG of size x size pixels, each design
// pixel a square block of whole pixels: scaled by a whole factor, no blur.
// Usage: node icon-png.mjs kestrova.xpm SIZE out.png
import { readFileSync, writeFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';

function readXpm(text) {
  const rows = [...text.matchAll(/"([^"]*)"/g)].map((m) => m[1]);
  const [width, height, colours, perPixel] = rows[0].trim().split(/\s+/).map(Number);
  const palette = new Map();
  for (const line of rows.slice(1, 1 + colours)) {
    const key = line.slice(0, perPixel);
    const hex = /c\s+#([0-9A-Fa-f]{6})/.exec(line.slice(perPixel));
    if (!hex) throw new Error(`colour without #RRGGBB: ${line}`);
    palette.set(key, [0, 2, 4].map((i) => parseInt(hex[1].slice(i, i + 2), 16)));
  }
  const pixels = rows.slice(1 + colours, 1 + colours + height).map((row) => {
    const out = [];
    for (let x = 0; x < width; ++x) out.push(palette.get(row.slice(x * perPixel, (x + 1) * perPixel)));
    return out;
  });
  return { width, height, pixels };
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'ascii');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

function png(image, size) {
  if (size % image.width !== 0 || size % image.height !== 0) {
    throw new Error(`${size} is no whole multiple of ${image.width} x ${image.height}`);
  }
  const scale = size / image.width;
  const raw = Buffer.alloc((size * 3 + 1) * size);
  for (let y = 0; y < size; ++y) {
    const row = image.pixels[Math.floor(y / scale)];
    const at = y * (size * 3 + 1);
    raw[at] = 0; // no filter
    for (let x = 0; x < size; ++x) raw.set(row[Math.floor(x / scale)], at + 1 + x * 3);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8; // bits per channel
  header[9] = 2; // RGB
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  return Buffer.concat([
    signature,
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(raw, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

const [xpmPath, sizeText, outPath] = process.argv.slice(2);
writeFileSync(outPath, png(readXpm(readFileSync(xpmPath, 'latin1')), Number(sizeText)));
