#!/usr/bin/env python3
"""Writes a realistic race history as CSV: N records, the same file for the same seed."""

import argparse
import random
import sys

VENUES = ["京都", "阪神", "東京", "中山", "中京", "函館", "札幌", "小倉", "福島", "新潟"]
GOINGS = ["良", "稍重", "重", "不良"]
GOING_WEIGHTS = [70, 17, 8, 5]  # most races are run on good going
TURF_DISTANCES = [1000, 1200, 1400, 1600, 1800, 2000, 2200, 2400, 2500, 3000, 3200, 3600]
DIRT_DISTANCES = [1000, 1150, 1200, 1400, 1600, 1700, 1800, 1900, 2100]


def race(rng, any_distance):
    turf = rng.random() < 0.55
    if any_distance:  # to the metre: hardly any record repeats another
        distance = rng.randint(1000, 3600)
    else:
        distance = rng.choice(TURF_DISTANCES if turf else DIRT_DISTANCES)
    # Pace in seconds per 1000 m: slower over longer trips and on dirt.
    pace = 58.0 + (distance - 1000) / 1000 * 1.2 + (0 if turf else 1.5) + rng.gauss(0, 1.0)
    tenths_total = round(pace * distance / 100)
    minutes, rest = divmod(tenths_total, 600)
    seconds, tenths = divmod(rest, 10)
    return (rng.choice(VENUES), rng.choices(GOINGS, GOING_WEIGHTS)[0], "芝" if turf else "ダート",
            str(distance), str(minutes), str(seconds), str(tenths))


def write_lines(out, lines):
    """Writes the lines, each ended by a newline, ten thousand to a write."""
    batch = []
    for line in lines:
        batch.append(line)
        if len(batch) == 10000:
            out.write("\n".join(batch) + "\n")
            batch.clear()
    if batch:
        out.write("\n".join(batch) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("records", type=int)
    parser.add_argument("--seed", type=int, default=20240101)
    parser.add_argument("--any-distance", action="store_true",
                        help="distances to the metre instead of the distances races are run over")
    parser.add_argument("--course-time", action="store_true",
                        help="one course column (芝1600, ダ1200) and one time column (1:33.5), as result tables print them")
    parser.add_argument("--tab", action="store_true",
                        help="fields separated by tabs, as a table copied from a web page gives them")
    args = parser.parse_args()
    sep = "\t" if args.tab else ","
    rng = random.Random(args.seed)
    out = sys.stdout
    if args.course_time:
        out.write(sep.join(["開催", "馬場", "コース", "タイム"]) + "\n")
    else:
        out.write(sep.join(["開催地", "馬場状態", "芝・ダート", "距離", "分", "秒", "1/100"]) + "\n")

    def records():
        for _ in range(args.records):
            r = race(rng, args.any_distance)
            if args.course_time:
                r = (r[0], r[1], ("芝" if r[2] == "芝" else "ダ") + r[3], f"{r[4]}:{int(r[5]):02d}.{r[6]}")
            yield sep.join(r)

    write_lines(out, records())


if __name__ == "__main__":
    main()
