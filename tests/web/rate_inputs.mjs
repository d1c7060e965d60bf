// Generated race tables in every form kestrova-rate reads, for comparing the
// page's rateTable with the native program byte for byte. Deterministic: the
// same seed gives the same files.

// A small linear congruential generator; Math.random cannot be seeded.
export function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 0x100000000;
  };
}

const pick = (rnd, list) => list[Math.floor(rnd() * list.length)];

const VENUES = ['京都', '阪神', '東京', '中山', '中京', '函館', '札幌', '小倉', '福島', '新潟', '5東京8', '1回東京2日',
  'Tokyo', 'kyoto', '大井', 'Tokio', '', ' 東京'];
const GOINGS = ['良', '稍重', '重', '不良', '稍', '不', 'Good', 'Muddy', '稍々重', ''];
const SURFACES = ['芝', 'ダ', 'ダート', 'turf', 'dirt', '障', ''];
const DISTANCES = ['1000', '1150', '1200', '1400', '1600', '1800', '2000', '2200', '2400', '2500', '3000', '3200',
  '0', '', 'abc', '１６００', '1,600'];
// Horse names with what a writer has to quote, and characters that only
// CP932 has (NEC and IBM rows) or that it maps to other code points than
// JIS does (～ － ＼ ∥ ￠).
const HORSES = ['ミスラッキー', 'ミス"ラッキー"', 'スター,ダスト', 'ライン\n二行', 'キタサンブラック', 'Ｔ－ＲＥＸ',
  '①ロード', 'Ⅱ世', '髙橋', 'ﾊﾝｶｸ', '～ウェーブ', '＼ＹＥＮ', '∥', '￠', '纊', '￢', ''];

// A pool of horses, so that each has many runs.
const HORSE_STEMS = ['キタサン', 'ゴールド', 'ディープ', 'サトノ', 'メジロ', 'シンボリ', 'トウカイ', 'ナリタ', 'オルフェ',
  'ドゥラ', 'イクイ', 'リバティ', 'ソダシ', 'タイトル', 'エフフォー', 'ジャス', 'ロード', 'ミス"ラッキー"', 'スター,', 'Ｔ－'];
const horseOf = (n) => `${HORSE_STEMS[n % 20]}${['', 'ブラック', 'シップ', 'ダイヤ', 'キング', 'ローズ', 'ＩＩ'][Math.floor(n / 20) % 7]}${Math.floor(n / 140) || ''}`;
const horseName = (rnd) => (rnd() < 0.01 ? '' : horseOf(Math.floor(rnd() * 600)));

function dateText(rnd) {
  const y = 2015 + Math.floor(rnd() * 10);
  const m = 1 + Math.floor(rnd() * 12);
  const d = 1 + Math.floor(rnd() * 28);
  const two = (v) => String(v).padStart(2, '0');
  const r = rnd();
  if (r < 0.01) return '';
  if (r < 0.02) return `${y % 100}/${two(m)}/${two(d)}`;
  if (r < 0.03) return '2024/02/30';
  if (r < 0.4) return `${y}/${two(m)}/${two(d)}`;
  if (r < 0.6) return `${y}-${two(m)}-${two(d)}`;
  if (r < 0.8) return `${y}${two(m)}${two(d)}`;
  return `${y}年${m}月${d}日`;
}

// A course and a time a horse could run it in, now and then one that is not.
function raceRun(rnd) {
  if (rnd() < 0.1) return [courseText(rnd), timeText(rnd)];
  const distance = Number(pick(rnd, DISTANCES.slice(0, 12)));
  const tenths = Math.round((distance / 1000) * (57 + 6 * rnd()) * 10);
  const m = Math.floor(tenths / 600);
  const sec = Math.floor((tenths % 600) / 10);
  return [`${pick(rnd, ['芝', 'ダ', '芝右 外'])}${distance}`, `${m}:${String(sec).padStart(2, '0')}.${tenths % 10}`];
}

function time(rnd) {
  const r = rnd();
  if (r < 0.04) return ['', '', ''];
  if (r < 0.06) return ['x', '1', '2'];
  if (r < 0.08) return ['9', '99', '9'];
  return [String(Math.floor(rnd() * 4)), String(Math.floor(rnd() * 60)), String(Math.floor(rnd() * 10))];
}

function timeText(rnd) {
  const [m, s, t] = time(rnd);
  const r = rnd();
  if (r < 0.03) return '取消';  // a non-runner
  if (r < 0.05) return '';
  if (r < 0.3) return `${m}${s.padStart(2, '0')}${t}`;
  if (m === '0' && r < 0.4) return `${s}.${t}`;
  return `${m}:${s.padStart(2, '0')}.${t}`;
}

function courseText(rnd) {
  const surface = pick(rnd, ['芝', 'ダ', 'ダート', '障', '芝右 外', '芝左', 'ダ右', '']);
  const distance = pick(rnd, DISTANCES.slice(0, 12));
  return `${surface}${distance}${rnd() < 0.2 ? 'm' : ''}`;
}

function quote(field, delimiter) {
  if (!/[",\t\r\n]/.test(field) && !field.includes(delimiter)) return field;
  return `"${field.replaceAll('"', '""')}"`;
}

// The forms: each a header and a maker of one record's fields.
export const FORMS = {
  english: {
    header: ['horse', 'venue', 'going', 'surface', 'distance', 'minutes', 'seconds', 'tenths'],
    record: (rnd) => [pick(rnd, HORSES), pick(rnd, VENUES), pick(rnd, GOINGS), pick(rnd, SURFACES),
      pick(rnd, DISTANCES), ...time(rnd)],
  },
  japanese: {
    header: ['場所', '馬名', '馬場', '芝ダ', '距離', '分', '秒', '1/100'],
    record: (rnd) => [pick(rnd, VENUES), pick(rnd, HORSES), pick(rnd, GOINGS), pick(rnd, SURFACES),
      pick(rnd, DISTANCES), ...time(rnd)],
  },
  results: {
    header: ['開催', '馬名', '馬場', 'コース', 'タイム'],
    record: (rnd) => [pick(rnd, VENUES), pick(rnd, HORSES), pick(rnd, GOINGS), courseText(rnd), timeText(rnd)],
  },
  // A race's horses copied without the race heading, with finishing
  // positions that say a horse did not run.
  horses: {
    header: ['着順', '馬名', 'タイム'],
    record: (rnd) => [pick(rnd, ['1', '2', '3', '12', '取消', '除外', '中止', '失格', '降着', '']), pick(rnd, HORSES),
      timeText(rnd)],
  },
  // An export naming the venue twice, in 場所 and 開催.
  export: {
    header: ['場所', '開催', '馬場', 'コース', '走破タイム'],
    record: (rnd) => [pick(rnd, VENUES), pick(rnd, ['5東京8', '1回京都2日', '']), pick(rnd, GOINGS), courseText(rnd),
      timeText(rnd)],
  },
  // Years of results, one horse's run a record, the date written as results
  // write it (and now and then as no date can be read).
  history: {
    header: ['日付', '馬名', '場所', '馬場', 'コース', 'タイム'],
    record: (rnd) => [dateText(rnd), horseName(rnd), pick(rnd, VENUES.slice(0, 12)), pick(rnd, GOINGS.slice(0, 8)),
      ...raceRun(rnd)],
  },
  // The same with registration numbers deciding who is who, and the date in
  // three columns.
  registered: {
    header: ['血統登録番号', '馬名', '年', '月', '日', 'venue', 'going', 'surface', 'distance', 'time'],
    record: (rnd) => {
      const n = Math.floor(rnd() * 400);
      return [`20${String(190000 + n).padStart(8, '0')}`, rnd() < 0.05 ? `${HORSE_STEMS[n % 20]}改` : horseOf(n),
        String(2018 + Math.floor(rnd() * 7)), String(1 + Math.floor(rnd() * 12)), String(1 + Math.floor(rnd() * 28)),
        pick(rnd, VENUES.slice(0, 10)), pick(rnd, GOINGS.slice(0, 4)), pick(rnd, ['芝', 'ダ']),
        pick(rnd, DISTANCES.slice(0, 12)), timeText(rnd)];
    },
  },
  // A file rated once already: its index and refusal columns are filled again.
  rated: {
    header: ['venue', 'going', 'surface', 'distance', 'time', 'index', 'refusal'],
    record: (rnd) => [pick(rnd, VENUES), pick(rnd, GOINGS), pick(rnd, SURFACES), pick(rnd, DISTANCES),
      timeText(rnd), pick(rnd, ['88.5', '', 'x']), pick(rnd, ['', 'venue-unknown'])],
  },
};

// The text of a table: a header and count records, with a few records of
// another width, a quote inside an unquoted field and blank lines among them.
export function tableText(form, count, seed, { delimiter = ',', lineEnd = '\n', title = null } = {}) {
  const rnd = random(seed);
  const { header, record } = FORMS[form];
  const lines = [...(title === null ? [] : [title]), header.join(delimiter)];
  for (let i = 0; i < count; ++i) {
    const r = rnd();
    if (r < 0.003) lines.push('');
    else if (r < 0.006) lines.push(record(rnd).slice(1).map((f) => quote(f, delimiter)).join(delimiter));
    else if (r < 0.008) lines.push(`x"y${delimiter}${record(rnd).slice(1).join(delimiter)}`);
    else lines.push(record(rnd).map((f) => quote(f, delimiter)).join(delimiter));
  }
  return lines.join(lineEnd) + lineEnd;
}

// A season of whole cards, as a results site exports them: two meetings a
// week, eight races a meeting, each race's horses from one pool in finishing
// order, now and then one scratched. Whole cards give each day a track
// variant, and each horse a run every few weeks.
export function seasonText(weeks, seed) {
  const rnd = random(seed);
  const lines = ['日付,開催,R,着順,馬名,コース,馬場,タイム'];
  const two = (v) => String(v).padStart(2, '0');
  for (let w = 0; w < weeks; ++w) {
    const day = new Date(Date.UTC(2024, 0, 6 + 7 * w));
    const date = `${day.getUTCFullYear()}/${two(day.getUTCMonth() + 1)}/${two(day.getUTCDate())}`;
    for (const venue of [VENUES[w % 10], VENUES[(w + 3) % 10]]) {
      const going = pick(rnd, GOINGS.slice(0, 4));
      const pace = 58 + 3 * rnd();  // the day's ground
      for (let race = 1; race <= 8; ++race) {
        const surface = race % 2 === 0 ? '芝' : 'ダ';
        const distance = Number(pick(rnd, ['1200', '1400', '1600', '1800', '2000', '2400']));
        const field = new Set();
        while (field.size < 8) field.add(horseOf(Math.floor(rnd() * 400)));
        const runs = [...field].map((horse) => ({ horse, tenths: Math.round((distance / 1000) * (pace + (surface === 'ダ' ? 2 : 0) + 2 * rnd()) * 10) }))
          .sort((a, b) => a.tenths - b.tenths);
        runs.forEach((r, i) => {
          const scratched = rnd() < 0.02;
          const time = scratched ? '' : `${Math.floor(r.tenths / 600)}:${two(Math.floor((r.tenths % 600) / 10))}.${r.tenths % 10}`;
          lines.push([date, venue, race, scratched ? '取消' : i + 1, quote(r.horse, ','), `${surface}${distance}`, going, time].join(','));
        });
      }
    }
  }
  return `${lines.join('\n')}\n`;
}
