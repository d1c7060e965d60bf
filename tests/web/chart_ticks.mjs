// The chart's month ticks over spans a fan's data has: every tick labelled,
// the year on January and on the first tick, fewer ticks where a month's
// label would not fit the width.
import { check, equal, finish } from './harness.mjs';
import { monthTicks } from '../../web/site/form-chart.mjs';

const at = (text) => Date.UTC(Number(text.slice(0, 4)), Number(text.slice(5, 7)) - 1, Number(text.slice(8, 10)));

const CASES = [
  { name: 'a season inside one year has a tick a month', from: '2024-01-01', to: '2024-06-29', width: 900,
    labels: ['2024年1月', '2月', '3月', '4月', '5月', '6月'] },
  { name: 'the turn of a year names the new year on its January', from: '2023-11-15', to: '2024-02-10', width: 600,
    labels: ['2023年12月', '2024年1月', '2月'] },
  { name: 'a phone\'s width keeps every other month, each labelled', from: '2024-01-01', to: '2024-06-29', width: 250,
    labels: ['2024年1月', '3月', '5月'] },
  { name: 'five years tick each January', from: '2019-03-02', to: '2024-06-29', width: 400,
    labels: ['2020年1月', '2021年1月', '2022年1月', '2023年1月', '2024年1月'] },
  { name: 'a lone month has its own tick', from: '2024-05-01', to: '2024-05-26', width: 600, labels: ['2024年5月'] },
];

for (const c of CASES) {
  await check(c.name, async () => {
    const ticks = monthTicks(at(c.from), at(c.to), c.width);
    equal(ticks.map((t) => t.label), c.labels, 'labels');
    equal(ticks.every((t) => new Date(t.at).getUTCDate() === 1), true, 'each on the first of its month');
  });
}

finish();
