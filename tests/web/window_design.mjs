// The desktop window's design, read from the window's own sources, so that
// the page is checked against the one place each fact is kept.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

function cString(literal) {
  return JSON.parse(`"${literal.replace(/\\r/g, '\\r').replace(/\\n/g, '\\n')}"`);
}

function constants(text) {
  const out = {};
  for (const m of text.matchAll(/constexpr std::string_view (\w+) = "((?:[^"\\]|\\.)*)";/g)) out[m[1]] = cString(m[2]);
  return out;
}

function list(text, name) {
  const m = new RegExp(`${name}\\{([^}]*)\\}`).exec(text);
  if (!m) throw new Error(`${name} not found`);
  return [...m[1].matchAll(/"([^"]*)"/g)].map((x) => x[1]);
}

export function windowDesign(sourceDir) {
  const read = (path) => readFileSync(join(sourceDir, path), 'utf8');
  const captions = constants(read('engine/include/kestrova/captions.hpp'));
  const command = constants(read('window/calculate_command.hpp'));
  const keys = read('engine/include/kestrova/race_keys.hpp');
  const surfaces = { 'surfaceText(Surface::Turf)': '芝', 'surfaceText(Surface::Dirt)': 'ダート' };
  const valueOf = (expr) => (expr.startsWith('captions::') ? captions[expr.slice(10)] : surfaces[expr]);

  const controls = {};
  for (const line of read('window/main_window.cpp').split('\n')) {
    const name = /\.name = "(\w+)"/.exec(line);
    if (!name || !/\.kind = /.test(line)) continue;
    const number = (field) => Number((new RegExp(`\\.${field} = (\\d+)`).exec(line) ?? [0, 0])[1]);
    const expr = (field) => (new RegExp(`\\.${field} = ([\\w:()]+)`).exec(line) ?? [])[1];
    controls[name[1]] = {
      left: number('left'),
      top: number('top'),
      width: number('width'),
      height: number('height'),
      maxLength: number('maxLength'),
      tabIndex: number('tabIndex'),
      tabStop: expr('tabStop') ?? 'T::None',
      caption: expr('caption') && valueOf(expr('caption')),
      accessibleName: expr('accessibleName') && valueOf(expr('accessibleName')),
    };
  }
  const form = read('window/main_window.cpp');
  const clientWidth = Number(/\.clientWidth = (\d+)/.exec(form)[1]);
  const clientHeight = Number(/\.clientHeight = (\d+)/.exec(form)[1]);
  const menu = /\.menu = \{\.name = "help", \.caption = "([^"]*)", \.itemName = "vol", \.itemCaption = "([^"]*)"\}/.exec(form);

  // The version box's prompt is made of literals and the release, which is
  // the major and minor of the top-level project's version.
  const [major, minor] = /project\(Kestrova\s+VERSION (\d+)\.(\d+)/.exec(read('CMakeLists.txt')).slice(1);
  const versionReturn = /std::string versionPrompt\(\) \{\s*return (.*?);\s*\}/s.exec(read('window/calculate_command.cpp'))[1];
  const versionPrompt = versionReturn.split(' + ').map((part) =>
    part === 'std::string(kRelease)' ? `${major}.${minor}` : cString(/^"(.*)"$/.exec(part.trim())[1])).join('');

  const prompts = [...read('window/calculate_command.cpp').matchAll(/void (coment\d)_sub\(Toolkit& toolkit\) \{\s*showError\(toolkit, "([^"]*)"\);/g)];
  return {
    clientWidth,
    clientHeight,
    controls,
    menuCaption: menu[1],
    menuItemCaption: menu[2],
    errorTitle: command.kErrorTitle,
    versionTitle: command.kVersionTitle,
    versionPrompt,
    prompts: Object.fromEntries(prompts.map((m) => [m[1], m[2]])),
    venues: list(keys, 'kVenueTexts'),
    goings: list(keys, 'kGoingTexts'),
  };
}
