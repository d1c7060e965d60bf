#!/usr/bin/env python3
"""Writes a season of results as CSV: N records of whole races (date, venue, race number, finishing
position), at the ten JRA venues and five local ones, the same file for the same seed."""

import argparse
import random
import sys

VENUES = ["京都", "阪神", "東京", "中山", "中京", "函館", "札幌", "小倉", "福島", "新潟",
          "大井", "川崎", "船橋", "浦和", "園田"]
GOINGS = ["良", "稍重", "重", "不良"]
GOING_WEIGHTS = [70, 17, 8, 5]
TURF_DISTANCES = [1000, 1200, 1400, 1600, 1800, 2000, 2200, 2400]
DIRT_DISTANCES = [1000, 1200, 1400, 1500, 1600, 1700, 1800, 2000]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("records", type=int)
    parser.add_argument("--seed", type=int, default=27)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    out = sys.stdout
    out.write("date,venue,race,surface,distance,going,finish,time\n")
    written = 0
    day = 0
    while written < args.records:
        day += 1
        date = f"{2024 + day // 336}-{1 + day // 28 % 12:02d}-{1 + day % 28:02d}"
        for venue in rng.sample(VENUES, 3):
            going = rng.choices(GOINGS, GOING_WEIGHTS)[0]
            for number in range(1, 13):
                turf = venue in VENUES[:10] and rng.random() < 0.55
                distance = rng.choice(TURF_DISTANCES if turf else DIRT_DISTANCES)
                pace = 58.0 + (distance - 1000) / 1000 * 1.2 + (0 if turf else 1.5) + rng.gauss(0, 0.5)
                for finish in range(1, rng.randint(8, 16) + 1):
                    tenths = round((pace + finish * 0.1 + rng.gauss(0, 0.1)) * distance / 100)
                    minutes, rest = divmod(tenths, 600)
                    out.write(f"{date},{venue},{number},{'芝' if turf else 'ダート'},{distance},{going},{finish},"
                              f"{minutes}:{rest // 10:02d}.{rest % 10}\n")
                    written += 1
                    if written == args.records:
                        return


if __name__ == "__main__":
    main()
