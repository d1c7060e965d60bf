// The style check of the project's JavaScript, run by scripts/lint from the
// top of the tree with the modules that package.json beside it locks.
import js from "@eslint/js";
import globals from "globals";

export default [
  js.configs.recommended,
  // The page and its engine door run in the browser.
  { files: ["web/site/**"], languageOptions: { globals: globals.browser } },
  // A classic service worker script, not a module.
  { files: ["web/site/sw.js"], languageOptions: { sourceType: "script", globals: globals.serviceworker } },
  // A JavaScript library of Emscripten's, linked into the tools' module: it
  // runs in the browser beside the module's own names.
  {
    files: ["web/src/**/*.js"],
    languageOptions: {
      sourceType: "script",
      globals: { ...globals.browser, mergeInto: "readonly", LibraryManager: "readonly", Module: "writable", HEAPU8: "readonly" },
    },
  },
  // The site's build steps and the scripts' helpers run under Node.
  { files: ["web/tools/**", "scripts/**"], languageOptions: { globals: globals.node } },
  // Tests and benchmarks run under Node and hand functions to the page to run there.
  {
    files: ["tests/web/**", "bench/web/**"],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
