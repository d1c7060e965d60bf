// Writes the service worker into the site with the list of files it keeps
// and a cache name made from their contents.
// Usage: node stamp-worker.mjs sw.js SITE_DIR
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [template, site] = process.argv.slice(2);
const files = readdirSync(site)
  .filter((name) => name !== 'sw.js' && !name.startsWith('.'))
  .sort();
const hash = createHash('sha256');
for (const name of files) hash.update(name).update('\0').update(readFileSync(join(site, name)));
const text = readFileSync(template, 'utf8')
  .replace('"@FILES@"', JSON.stringify(['./', ...files]))
  .replace('@VERSION@', hash.digest('hex').slice(0, 16));
writeFileSync(join(site, 'sw.js'), text);
