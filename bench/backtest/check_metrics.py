#!/usr/bin/env python3
"""Works out kestrova-backtest's lines for a season from the definitions
alone, as a check on the tool: reads the season as kestrova-rate rated it
(its index column) and writes the same CSV kestrova-backtest writes.

Only the rating is taken from the project (kestrova-rate's index); the
figures, ranks and metrics are worked here from their definitions:
  last    the latest earlier run's index; best the highest of the last N;
  mean3   the mean of the last three, worked exactly, rounded to one decimal;
  a race counts for a figure when two or more starters (every runner but
  取消/除外) have it; k horses tied at the top share the pick (1/k each);
  win/top3 the share of races the pick won or placed 1-3; roi 100 yen on
  the pick over the races whose winners' odds are given; rho the mean of
  Spearman's correlation (average ranks, 中止 after every finisher) over
  races with three or more rated starters; favourite the same for 人気 1;
  random-win the mean of 100 / starters."""

import argparse
import csv
import sys
from decimal import ROUND_HALF_UP, Decimal

NOT_STARTED = {"取消", "除外", "出走取消", "競走除外"}
CLASSES = ["新馬", "未勝利", "1勝クラス", "2勝クラス", "3勝クラス", "オープン", "G3", "G2", "G1"]
BANDS = ["-1400", "1401-1800", "1801-2200", "2201-"]
AFTER_FINISHERS = 10 ** 6


def rounded(value, decimals):
    """Half away from zero, from the value's 15 significant digits."""
    if value is None:
        return ""
    step = Decimal(1).scaleb(-decimals)
    return str(Decimal(format(value, ".15g")).quantize(step, rounding=ROUND_HALF_UP))


def band(metres):
    return 0 if metres <= 1400 else 1 if metres <= 1800 else 2 if metres <= 2200 else 3


def average_ranks(values, higher_first):
    ranks = []
    for v in values:
        before = sum(1 for w in values if (w > v if higher_first else w < v))
        equal = sum(1 for w in values if w == v)
        ranks.append(before + (equal + 1) / 2)
    return ranks


def spearman(figures, places):
    x = average_ranks(figures, True)
    y = average_ranks(places, False)
    mx, my = sum(x) / len(x), sum(y) / len(y)
    sxy = sum((a - mx) * (b - my) for a, b in zip(x, y))
    sxx = sum((a - mx) ** 2 for a in x)
    syy = sum((b - my) ** 2 for b in y)
    if sxx == 0 or syy == 0:
        return None
    return sxy / (sxx * syy) ** 0.5


def figures_of(runs, last_n):
    """runs: the horse's earlier indices as shown, oldest first. The mean is
    worked exactly on them and rounded once."""
    if not runs:
        return {"last": None, "best": None, "mean3": None}
    mean3 = None
    if len(runs) >= 3:
        exact = sum(Decimal(t) for t in runs[-3:]) / 3
        mean3 = float(exact.quantize(Decimal("0.1"), rounding=ROUND_HALF_UP))
    return {"last": float(runs[-1]), "best": max(float(t) for t in runs[-last_n:]), "mean3": mean3}


class Line:
    def __init__(self):
        self.races = self.starters = self.rated = 0
        self.win = self.top3 = self.random = 0.0
        self.roi_races, self.returned = 0, 0.0
        self.rho_races, self.rho = 0, 0.0
        self.fav_races, self.fav_win = 0, 0.0
        self.fav_roi_races, self.fav_returned = 0, 0.0

    def cells(self):
        def share(part, whole, scale):
            return None if whole == 0 else scale * part / whole
        return [str(self.races), rounded(share(self.rated, self.starters, 100.0), 1),
                rounded(share(self.win, self.races, 100.0), 1), rounded(share(self.top3, self.races, 100.0), 1),
                rounded(share(self.returned, self.roi_races, 1.0), 1), rounded(share(self.rho, self.rho_races, 1.0), 3),
                rounded(share(self.fav_win, self.fav_races, 100.0), 1),
                rounded(share(self.fav_returned, self.fav_roi_races, 1.0), 1),
                rounded(share(self.random, self.races, 1.0), 1)]


def pick(starters, chosen):
    k = len(chosen)
    win = sum(1 / k for i in chosen if starters[i]["place"] == 1)
    top3 = sum(1 / k for i in chosen if starters[i]["place"] <= 3)
    returned = sum(100.0 * (1 / k) * (starters[i]["odds"] or 0.0) for i in chosen if starters[i]["place"] == 1)
    return win, top3, returned


def score(line, starters, values):
    ranked = [i for i, v in enumerate(values) if v is not None]
    if len(ranked) < 2:
        return
    line.races += 1
    line.starters += len(starters)
    line.rated += len(ranked)
    line.random += 100.0 / len(starters)
    top = max(values[i] for i in ranked)
    chosen = [i for i in ranked if values[i] == top]
    priced = all(s["odds"] is not None for s in starters if s["place"] == 1)
    win, top3, returned = pick(starters, chosen)
    line.win += win
    line.top3 += top3
    if priced:
        line.roi_races += 1
        line.returned += returned
    if len(ranked) >= 3:
        rho = spearman([values[i] for i in ranked], [starters[i]["place"] for i in ranked])
        if rho is not None:
            line.rho_races += 1
            line.rho += rho
    favourites = [i for i, s in enumerate(starters) if s["popularity"] == 1]
    if favourites:
        win, _, returned = pick(starters, favourites)
        line.fav_races += 1
        line.fav_win += win
        if priced:
            line.fav_roi_races += 1
            line.fav_returned += returned


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("rated", help="the season as kestrova-rate writes it")
    parser.add_argument("--last", type=int, default=5)
    parser.add_argument("--by", default="")
    args = parser.parse_args()
    by = [k for k in args.by.split(",") if k]

    races = {}  # (date, venue, number) -> rows, in the order first met
    with open(args.rated, encoding="utf-8", newline="") as f:
        for order, row in enumerate(csv.DictReader(f)):
            y, m, d = (int(p) for p in row["日付"].split("/"))
            row["date"] = (y, m, d)
            row["order"] = order
            races.setdefault((row["date"], row["開催地"], row["レース"]), []).append(row)
    by_date = sorted(races.items(), key=lambda kv: (kv[0][0], kv[1][0]["order"]))

    history = {}  # horse -> earlier indices as shown, oldest first
    segments = {}  # label -> (kind rank, order, lines)
    venues = []
    names = ["last", "best", "mean3"]
    i = 0
    while i < len(by_date):
        day = by_date[i][0][0]
        j = i
        while j < len(by_date) and by_date[j][0][0] == day:
            j += 1
        for (_, venue, _), rows in by_date[i:j]:
            starters, values = [], {n: [] for n in names}
            course = None
            for row in rows:
                if row["着順"] in NOT_STARTED:
                    continue
                if course is None and row["index"]:
                    course = (row["芝・ダート"], int(row["距離"]))
                place = int(row["着順"]) if row["着順"].isdigit() else AFTER_FINISHERS
                starters.append({"place": place, "odds": float(row["単勝"]) if row["単勝"] else None,
                                 "popularity": int(row["人気"]) if row["人気"] else None})
                f = figures_of(history.get(row["血統登録番号"], []), args.last)
                for n in names:
                    values[n].append(f[n])
            if not starters:
                continue
            labels = [(0, 0, "all")]
            for rank, kind in enumerate(by, 1):
                if kind == "surface" and course:
                    labels.append((rank, 0 if course[0] == "芝" else 1,
                                   "surface=" + ("turf" if course[0] == "芝" else "dirt")))
                elif kind == "distance" and course:
                    labels.append((rank, band(course[1]), "distance=" + BANDS[band(course[1])]))
                elif kind == "class" and rows[0]["クラス"] in CLASSES:
                    labels.append((rank, CLASSES.index(rows[0]["クラス"]), "class=" + rows[0]["クラス"]))
                elif kind == "venue":
                    if venue not in venues:
                        venues.append(venue)
                    labels.append((rank, venues.index(venue), "venue=" + venue))
                elif kind == "month":
                    labels.append((rank, day[0] * 100 + day[1], f"month={day[0]:04d}-{day[1]:02d}"))
            for rank, order, label in labels:
                lines = segments.setdefault(label, (rank, order, {n: Line() for n in names}))[2]
                for n in names:
                    score(lines[n], starters, values[n])
        # The day's runs count only for later days.
        for _, rows in by_date[i:j]:
            for row in rows:
                if row["index"]:
                    history.setdefault(row["血統登録番号"], []).append(row["index"])
        i = j

    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(["segment", "figure", "races", "coverage", "win", "top3", "roi", "rho", "favourite-win",
                  "favourite-roi", "random-win"])
    for label, (rank, order, lines) in sorted(segments.items(), key=lambda kv: (kv[1][0], kv[1][1])):
        for n in names:
            out.writerow([label, n] + lines[n].cells())


if __name__ == "__main__":
    main()
