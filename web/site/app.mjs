// The page's window: the same handlers as the desktop program's, over the
// engine module. Nothing is stored and nothing leaves the page.
import { MESSAGE_OF_REFUSAL, TAB_STOPS, THEME_TARGETS, THEMES } from './form1.mjs';
import { createEngine } from './kestrova.mjs';
import './views.mjs';

const engine = createEngine();
// For measuring how soon the page can rate; nothing reads it otherwise.
engine.then(
  () => performance.mark('kestrova-engine-ready'),
  (e) => console.error('the engine did not load:', e),
);
const $ = (id) => document.getElementById(id);

function applyTheme(theme) {
  for (const [target, colour] of THEME_TARGETS) $(target).style.backgroundColor = theme[colour];
  document.querySelector('meta[name="theme-color"]').content = theme.surface;
}

function Option1_Click() {
  applyTheme(THEMES.turf);
}

function Option2_Click() {
  applyTheme(THEMES.dirt);
}

// The decimal separator of the browser's language, e.g. "," for German.
function decimalSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((p) => p.type === 'decimal')?.value ?? '.';
}

function readEntry() {
  return {
    venue: $('Combo1').value,
    going: $('Combo2').value,
    surface: document.querySelector('#Option1 input').checked ? 'turf' : 'dirt',
    distance: $('Text1').value,
    minutes: $('Text2').value,
    seconds: $('Text3').value,
    tenths: $('Text4').value,
  };
}

// A language whose separator the engine cannot use falls back to the full stop.
function calculate(rater, entry) {
  try {
    return rater.calculate(entry, decimalSeparator());
  } catch (e) {
    if (e instanceof RangeError) return rater.calculate(entry, '.');
    throw e;
  }
}

let pressing = false;

async function Command1_Click() {
  if (pressing || document.querySelector('dialog[open]')) return;
  pressing = true;
  try {
    const result = calculate(await engine, readEntry());
    if (result.text !== undefined) {
      $('Text5').value = result.text;
      // On a phone the result box sits below the fold; a modal box is
      // always in view.
      $('Text5').scrollIntoView({ block: 'nearest' });
    } else {
      $(MESSAGE_OF_REFUSAL[result.refusal]).showModal();
    }
  } finally {
    pressing = false;
  }
}

function vol_Click() {
  closeMenu();
  $('version').showModal();
}

// The menu bar: ヘルプ opens its one item; F10 reaches it from the keyboard
// as on the desktop.
function openMenu() {
  $('helpItems').hidden = false;
  $('help').setAttribute('aria-expanded', 'true');
  $('vol').focus();
}

function closeMenu() {
  $('helpItems').hidden = true;
  $('help').setAttribute('aria-expanded', 'false');
}

function wireMenu() {
  $('help').addEventListener('click', () => ($('helpItems').hidden ? openMenu() : closeMenu()));
  $('help').addEventListener('keydown', (e) => {
    if (e.key === 'ArrowDown') {
      e.preventDefault();
      openMenu();
    }
  });
  $('vol').addEventListener('click', vol_Click);
  $('helpItems').addEventListener('keydown', (e) => {
    if (e.key === 'Escape') {
      e.preventDefault();
      closeMenu();
      $('help').focus();
    }
  });
  document.addEventListener('click', (e) => {
    if (!e.target.closest('.menu')) closeMenu();
  });
  document.addEventListener('keydown', (e) => {
    if (e.key === 'F10' && !document.querySelector('dialog[open]')) {
      e.preventDefault();
      $('help').focus();
    }
  });
}

// Tab goes round the window's stops in the design's order, from the last
// back to the first.
function wireTabOrder() {
  const first = $(TAB_STOPS[0]);
  const last = $(TAB_STOPS.at(-1));
  $('Form1').addEventListener('keydown', (e) => {
    if (e.key !== 'Tab') return;
    if (!e.shiftKey && e.target === last) {
      e.preventDefault();
      first.focus();
    } else if (e.shiftKey && e.target === first) {
      e.preventDefault();
      last.focus();
    }
  });
}

function wireForm() {
  // Enter in any box or on an option presses 押す, the default button.
  $('Form1').addEventListener('submit', (e) => {
    e.preventDefault();
    Command1_Click();
  });
  $('Form1').addEventListener('keydown', (e) => {
    if (e.key === 'Enter' && e.target.type === 'radio') {
      e.preventDefault();
      Command1_Click();
    }
  });
  // Arrow keys raise the same events as clicks.
  document.querySelector('#Option1 input').addEventListener('change', Option1_Click);
  document.querySelector('#Option2 input').addEventListener('change', Option2_Click);
}

wireMenu();
wireTabOrder();
wireForm();
$(TAB_STOPS[0]).focus();

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch((e) => console.warn('offline copy not installed:', e.message));
}
