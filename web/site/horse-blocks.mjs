// The 馬柱 of the next race's field, as fans know it from the papers: a
// block a horse in rank order, its mark, name and identifier, and its last
// five runs side by side, the newest first: date, course, going, finish,
// time and index (and the adjusted index when asked), a refused run greyed
// with its reason. A name several horses share, with no identifier to tell
// which, shows no runs but those horses' identifiers, as kestrova-form says.

export const RUNS_SHOWN = 5;

function element(name, className, text) {
  const e = document.createElement(name);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

// text, read out after a word only a screen reader says.
function spoken(className, word, text) {
  const e = element('span', className);
  e.append(element('span', 'sr-only', word), text);
  return e;
}

export const dateText = (date) => date.replaceAll('-', '/');
export const finishText = (finish) => (/^\d+$/.test(finish) ? `${finish}着` : finish);
// Runs oldest first; of one day's two, the one read first first.
export const byDate = (a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : a.record - b.record);

// runs: the horse's runs, any order; the newest RUNS_SHOWN, the later of
// one day's two the one read later.
export function latestRuns(runs) {
  return [...runs].sort((a, b) => byDate(b, a)).slice(0, RUNS_SHOWN);
}

// One run's cell. show: {index(run), adjusted(run) or null, reason(run)}.
function runCell(run, show) {
  const li = element('li', run.refusal === '' ? 'run' : 'run refused');
  li.append(element('span', 'run-date', dateText(run.date)));
  li.append(element('span', 'run-course', run.course));
  const line = element('span', 'run-going');
  line.append(element('span', 'going', run.going), element('span', 'finish', finishText(run.finish)));
  li.append(line);
  li.append(element('span', 'run-time', run.time));
  if (run.refusal === '') {
    li.append(spoken('run-index', '指数 ', show.index(run)));
    const adjusted = show.adjusted?.(run);
    if (adjusted != null) li.append(element('span', 'run-adjusted', `補正 ${adjusted === '' ? '—' : adjusted}`));
  } else {
    li.append(element('span', 'run-reason', show.reason(run)));
  }
  return li;
}

// horses: [{rank, mark, name, id, note, sharing, runs}] in rank order;
// sharing: the identifiers of an ambiguous name's horses.
export function fillBlocks(box, horses, show) {
  box.replaceChildren(...horses.map((h, i) => {
    const article = element('article', 'horse-block');
    const heading = element('h4', 'horse-head');
    heading.id = `horseBlock${i}`;
    article.setAttribute('aria-labelledby', heading.id);
    const mark = h.mark === '' ? spoken('horse-mark', '印なし', '') : spoken('horse-mark', '印 ', h.mark);
    heading.append(mark, element('span', 'horse-rank', h.rank === '' ? '—' : `${h.rank}位`), element('span', 'horse-name', h.name));
    if (h.id) heading.append(element('span', 'horse-id', h.id));
    const side = element('div', 'horse-side');
    side.append(heading);
    // How the card's horse was matched with the results, where it says.
    if (h.note) side.append(element('p', 'horse-note', h.note));
    article.append(side);
    const runs = latestRuns(h.runs);
    if (h.sharing?.length > 0) {
      article.append(element('p', 'no-runs horse-sharing',
        `同じ名前の馬が ${h.sharing.length} 頭います（${h.sharing.join('、')}）。どの馬か決められないので、成績は出しません。出馬表に血統登録番号の列があれば決まります。`));
    } else if (runs.length === 0) {
      article.append(element('p', 'no-runs', '出走歴なし'));
    } else {
      const list = element('ol', 'horse-runs');
      list.setAttribute('aria-label', `${h.name} の近${runs.length}走（新しい順）`);
      list.append(...runs.map((r) => runCell(r, show)));
      article.append(list);
    }
    return article;
  }));
}
