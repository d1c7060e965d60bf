#!/usr/bin/env python3
"""Writes a race history of N runs by about N/10 horses as CSV, each run a
horse's: a date over ten years, the horse's identifier and name, and the
race's columns as bench/rate writes them. Not sorted by date. The same file
for the same seed."""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "rate"))
from generate_races import race, write_lines  # noqa: E402  the races kestrova-rate is timed on

KANA = "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン"


def horse_name(n):
    """A katakana name of two to nine characters, one for each horse."""
    chars = []
    n += 1
    while n:
        n, k = divmod(n, len(KANA))
        chars.append(KANA[k])
    return "".join(["キ"] + chars)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("runs", type=int)
    parser.add_argument("--horses", type=int, help="how many horses (default runs / 10)")
    parser.add_argument("--seed", type=int, default=20240101)
    args = parser.parse_args()
    horses = args.horses or max(1, args.runs // 10)
    rng = random.Random(args.seed)
    out = sys.stdout
    out.write("日付,血統登録番号,馬名,開催地,馬場状態,芝・ダート,距離,分,秒,1/100\n")

    def runs():
        for _ in range(args.runs):
            h = rng.randrange(horses)
            date = f"{rng.randint(2015, 2024)}/{rng.randint(1, 12)}/{rng.randint(1, 28)}"
            yield ",".join((date, str(2013100000 + h), horse_name(h)) + race(rng, False))

    write_lines(out, runs())


if __name__ == "__main__":
    main()
