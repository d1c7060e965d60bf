// Writes a copy of an npm lock file in which every package says where its
// tarball is: scripts/lock-tarballs.mjs LOCK_IN LOCK_OUT < "npm config list --json"
//
// The committed lock names no registry, so that it holds on any mirror. Without
// a tarball address npm treats a dependency asked for by a dist-tag ("latest")
// as unresolved and looks the tag up afresh, so npm ci would install whatever
// is newest, or stop because that is not what the lock says. The addresses are
// those of the registry npm is configured with, and the lock's integrity
// hashes still check every tarball.
import { readFileSync, writeFileSync } from "node:fs";

const [input, output] = process.argv.slice(2);
if (!input || !output) {
  console.error("usage: lock-tarballs.mjs LOCK_IN LOCK_OUT < npm-config.json");
  process.exit(64);
}
const config = JSON.parse(readFileSync(0, "utf8"));
const lock = JSON.parse(readFileSync(input, "utf8"));

const withSlash = (address) => (address.endsWith("/") ? address : `${address}/`);

function registryFor(name) {
  const scope = name.startsWith("@") ? name.slice(0, name.indexOf("/")) : null;
  return withSlash((scope && config[`${scope}:registry`]) || config.registry);
}

// "node_modules/a/node_modules/@s/b" holds the package "@s/b".
function packageName(path, entry) {
  const marker = "node_modules/";
  return entry.name ?? path.slice(path.lastIndexOf(marker) + marker.length);
}

for (const [path, entry] of Object.entries(lock.packages ?? {})) {
  // The project itself, linked folders and bundled packages come from no registry.
  if (path === "" || entry.link || entry.inBundle || entry.resolved) continue;
  if (!entry.integrity) {
    console.error(`lock-tarballs: ${path} has no integrity hash; refusing to fetch it unchecked`);
    process.exit(1);
  }
  const name = packageName(path, entry);
  const file = name.slice(name.lastIndexOf("/") + 1);
  entry.resolved = `${registryFor(name)}${name}/-/${file}-${entry.version}.tgz`;
}
writeFileSync(output, `${JSON.stringify(lock, null, 2)}\n`);
