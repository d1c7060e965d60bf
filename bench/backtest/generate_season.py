#!/usr/bin/env python3
"""Writes seasons of races as CSV, oldest first: N runs by about N/10 horses
in fields of 8 to 12 (a horse once a day at most), each horse with an
ability of its own. A horse's time in a race is the race's pace (its
course, going and day) less its ability plus noise, so the finishing order
follows ability plus noise, and a horse's past indices tell something of
its next run. The market knows the abilities with noise of its own: win
odds (a few missing) and popularity follow them, a fifth of the stakes
kept. Now and then a horse is scratched (取消) or does not finish (中止).
The same file for the same seed."""

import argparse
import datetime
import math
import os
import random
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(here, "..", "rate"), os.path.join(here, "..", "form")]
from generate_history import horse_name  # noqa: E402  one name for each horse
from generate_races import DIRT_DISTANCES, GOING_WEIGHTS, GOINGS, TURF_DISTANCES, VENUES, write_lines  # noqa: E402

CLASSES = ["新馬", "未勝利", "1勝クラス", "2勝クラス", "3勝クラス", "オープン", "G3", "G2", "G1"]
CLASS_WEIGHTS = [8, 30, 25, 15, 8, 8, 3, 2, 1]
RACES_A_DAY = 24  # two meetings of twelve


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("runs", type=int)
    parser.add_argument("--horses", type=int, help="how many horses (default runs / 10)")
    parser.add_argument("--seed", type=int, default=20250105)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    horses = args.horses or max(12, args.runs // 10)
    ability = [rng.gauss(0.0, 1.0) for _ in range(horses)]
    out = sys.stdout
    out.write("日付,開催地,レース,クラス,血統登録番号,馬名,馬場状態,芝・ダート,距離,分,秒,1/100,着順,単勝,人気\n")

    def season():
        written = 0
        race_number = 0
        day = datetime.date(2014, 1, 4)
        ran_today = set()  # a horse runs once a day at most
        while written < args.runs:
            if race_number == RACES_A_DAY:
                race_number = 0
                day += datetime.timedelta(days=1)
                ran_today.clear()
            venue = VENUES[(day.toordinal() * 2 + race_number // 12) % len(VENUES)]
            number = race_number % 12 + 1
            race_number += 1
            turf = rng.random() < 0.55
            distance = rng.choice(TURF_DISTANCES if turf else DIRT_DISTANCES)
            going = rng.choices(GOINGS, GOING_WEIGHTS)[0]
            race_class = rng.choices(CLASSES, CLASS_WEIGHTS)[0]
            # Seconds a kilometre: the course's, and the day's.
            pace = 58.0 + (distance - 1000) / 1000 * 1.2 + (0 if turf else 1.5) + rng.gauss(0, 0.5)
            size = min(horses, rng.randint(8, 12))
            if horses - len(ran_today) < size:  # too few horses for the day's races: a new day
                race_number = RACES_A_DAY
                continue
            field = []
            while len(field) < size:
                h = rng.randrange(horses)
                if h not in ran_today:
                    ran_today.add(h)
                    field.append(h)
            runs = []
            for h in field:
                seconds = (pace - 0.5 * (ability[h] + rng.gauss(0.0, 1.0))) * distance / 1000
                market = ability[h] + rng.gauss(0.0, 0.3)
                runs.append({"h": h, "time": seconds, "market": market, "fate": rng.random()})
            weights = [math.exp(1.2 * r["market"]) for r in runs]
            total = sum(weights)
            for r, w in zip(runs, weights):
                r["odds"] = max(1.1, round(0.8 * total / w, 1))
            for k, r in enumerate(sorted(runs, key=lambda r: r["odds"])):
                r["popularity"] = k + 1
            finishers = sorted((r for r in runs if r["fate"] >= 0.01), key=lambda r: r["time"])
            for k, r in enumerate(finishers):
                r["place"] = str(k + 1)
            for r in runs:
                h = r["h"]
                cells = [f"{day.year}/{day.month}/{day.day}", venue, str(number), race_class, str(2013100000 + h),
                         horse_name(h), going, "芝" if turf else "ダート", str(distance)]
                odds = "" if rng.random() < 0.01 else f"{r['odds']:.1f}"
                if r["fate"] < 0.005:  # scratched
                    cells += ["", "", "", "取消", "", ""]
                elif r["fate"] < 0.01:  # did not finish
                    cells += ["", "", "", "中止", odds, str(r["popularity"])]
                else:
                    tenths = round(r["time"] * 10)
                    minutes, rest = divmod(tenths, 600)
                    cells += [str(minutes), str(rest // 10), str(rest % 10), r["place"], odds, str(r["popularity"])]
                yield ",".join(cells)
                written += 1

    write_lines(out, season())


if __name__ == "__main__":
    main()
