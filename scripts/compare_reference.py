#!/usr/bin/env python3
"""Pairs random tournaments round by round with the reference Dutch engine
(bbpPairings) and with Ovrando's built-in Dutch engines 17 and 15, and counts
the rounds where the pairings agree.

Every tournament comes from the reference engine's own generator. For every
round r the history file holds the rounds before r in full and of round r
only what was announced before the pairing (zero-point, half-point and
full-point byes and absences without opponent); the points column is
recomputed. A round agrees when every game has the same players with the same
colours and the same player gets the pairing-allocated bye.

Every round is paired by a process of its own, timed from start to end,
for the reference engine and for each of Ovrando's engines; the summary
gives the median, 99th percentile and maximum time per round of each, and
the slowest rounds of Ovrando's engines with the file they were paired from.

Used by compare-reference.sh. `compare_reference.py case REFERENCE
SOURCE.trf ROUND PREFIX` makes one test case of tests/data/pairing/reference
from a generated tournament: PREFIX.trf to pair ROUND with and PREFIX.pairs,
the reference engine's pairing of it.
"""

import argparse
import math
import multiprocessing
import os
import random
import shutil
import signal
import subprocess
import sys
import time

ENTRY_START = 91  # 0-based column of the first round entry
ENTRY_WIDTH = 10
ANNOUNCED = set("HFZ")  # byes known before the round is paired
POINTS = {"1": 1.0, "+": 1.0, "W": 1.0, "=": 0.5, "D": 0.5, "H": 0.5, "F": 1.0, "U": 1.0}


class Entry:
    def __init__(self, text):
        text = text.ljust(8)
        self.opp = int(text[0:4].strip() or 0)
        self.colour = text[5]
        self.result = text[7]

    def text(self):
        return "%4s %s %s" % (self.opp if self.opp else "0000", self.colour, self.result)

    def announced(self):
        """A bye or absence that is known before the round is paired."""
        if self.opp:
            return False
        return self.result in ANNOUNCED or self.result == "-"


class Player:
    def __init__(self, line):
        self.line = line.rstrip("\r\n")
        self.number = int(self.line[4:8])
        body = self.line[ENTRY_START:]
        self.entries = []
        for k in range(0, len(body), ENTRY_WIDTH):
            chunk = body[k : k + 8]
            if chunk.strip():
                self.entries.append(Entry(chunk))
            else:
                self.entries.append(None)


class Tournament:
    def __init__(self, path):
        with open(path, newline="") as f:
            text = f.read()
        lines = [l for l in text.replace("\r\n", "\n").replace("\r", "\n").split("\n")]
        self.header = []
        self.players = []
        self.rounds = 0
        for l in lines:
            if l.startswith("001"):
                p = Player(l)
                self.players.append(p)
                self.rounds = max(self.rounds, len(p.entries))
            elif l.strip() and not l.startswith("XXR") and not l.startswith("XXC"):
                self.header.append(l)
        self.planned = self.rounds
        for l in lines:
            if l.startswith("XXR"):
                self.planned = int(l[3:].strip())

    def history(self, rnd):
        """The file to pair round rnd (1-based) with: earlier rounds in full,
        the announced byes of round rnd, the points recomputed."""
        out = list(self.header)
        out.append("XXR %d" % self.planned)
        out.append("XXC white1")
        for p in self.players:
            kept = []
            for k in range(rnd):
                e = p.entries[k] if k < len(p.entries) else None
                if k == rnd - 1 and (e is None or not e.announced()):
                    e = None
                kept.append(e)
            while kept and kept[-1] is None:
                kept.pop()
            pts = sum(POINTS.get(e.result, 0.0) for e in kept if e is not None)
            # The rank column (86-89) is the one after the last round: left empty.
            line = p.line[:80].ljust(80) + ("%4.1f" % pts)
            line = line.ljust(ENTRY_START)
            line += "  ".join(e.text() if e else "        " for e in kept)
            out.append(line.rstrip())
        return "\n".join(out) + "\n"

    def announced(self, rnd):
        return {p.number for p in self.players if len(p.entries) >= rnd and p.entries[rnd - 1] and p.entries[rnd - 1].announced()}


def read_reference(path):
    """Pairs of a reference output file: (white, black) tuples and the bye."""
    with open(path) as f:
        lines = f.read().split()
    count = int(lines[0])
    games, bye = set(), None
    nums = lines[1:]
    for k in range(count):
        w, b = int(nums[2 * k]), int(nums[2 * k + 1])
        if b == 0:
            bye = w
        else:
            games.add((w, b))
    return games, bye


def read_ovrando(path, rnd, announced):
    """Pairs of round rnd of a TRF file Ovrando saved. A player without an
    opponent who had no announced bye has the pairing-allocated bye."""
    t = Tournament(path)
    games, byes = set(), set()
    for p in t.players:
        e = p.entries[rnd - 1] if len(p.entries) >= rnd else None
        if e is None:
            continue
        if e.opp:
            if e.colour == "w":
                games.add((p.number, e.opp))
        elif p.number not in announced and e.result in "UF+":
            byes.add(p.number)
    bye = min(byes) if len(byes) == 1 else (tuple(sorted(byes)) if byes else None)
    return games, bye


def pairs_text(games, bye):
    s = " ".join("%d-%d" % g for g in sorted(games))
    if bye:
        s += " bye:%s" % (bye,)
    return s or "-"


def rate_range(text):
    """"A" or "A-B" as the range (A, B) of a generator rate."""
    lo, _, hi = text.partition("-")
    lo = int(lo)
    hi = int(hi) if hi else lo
    if lo < 0 or hi < lo:
        raise argparse.ArgumentTypeError("a rate is N or LOW-HIGH with LOW <= HIGH: %s" % text)
    return (lo, hi)


def choose_config(rng, opts):
    # Mostly small events, some up to `max_players` players. The rates are
    # drawn apart, so two runs with the same seed and sizes play events of
    # the same sizes and generator seeds under other rates.
    players = int(round(math.exp(rng.uniform(math.log(opts.min_players), math.log(opts.max_players)))))
    rounds = rng.randint(*opts.rounds)
    rounds = max(min(opts.rounds[0], 5), min(rounds, players - 5))
    rates = random.Random(rng.getrandbits(64))
    return {
        "PlayersNumber": players,
        "RoundsNumber": rounds,
        "DrawPercentage": rates.randint(*opts.draws),
        "ForfeitRate": rates.randint(*opts.forfeits),
        "RetiredRate": rates.randint(*opts.retired),
        "HalfPointByeRate": rates.randint(*opts.byes),
    }


def generate(ref, folder, name, config, seed):
    cfg = os.path.join(folder, name + ".cfg")
    trf = os.path.join(folder, name + ".trf")
    while True:
        with open(cfg, "w") as f:
            for k, v in config.items():
                f.write("%s=%s\n" % (k, v))
        r = subprocess.run([ref, "--dutch", "-g", cfg, "-o", trf, "-s", str(seed)], capture_output=True, timeout=600)
        if r.returncode == 0:
            return trf
        if config["RoundsNumber"] <= 3:
            return None
        config["RoundsNumber"] -= 1


def timed(argv, timeout, **kw):
    """Runs argv; (seconds, returncode), returncode None on a time-out."""
    start = time.monotonic()
    try:
        r = subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL,
                           timeout=timeout, **kw)
        code = r.returncode
    except subprocess.TimeoutExpired:
        code = None
    return time.monotonic() - start, code


def run_tournament(args):
    index, opts = args
    rng = random.Random(opts.seed * 1000003 + index)
    config = choose_config(rng, opts)
    name = "t%05d" % index
    folder = os.path.join(opts.work, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    gen = generate(opts.ref, folder, name, config, rng.randint(1, 2**31 - 1))
    if gen is None:
        return {"name": name, "error": "generator failed", "rounds": []}
    t = Tournament(gen)
    datadir = os.path.join(folder, "data")
    os.makedirs(datadir, exist_ok=True)
    rounds = []
    keep = False
    for rnd in range(1, t.rounds + 1):
        hist = os.path.join(folder, "h%02d.trf" % rnd)
        with open(hist, "w") as f:
            f.write(t.history(rnd))
        refout = os.path.join(folder, "ref%02d.txt" % rnd)
        secs, code = timed([opts.ref, "--dutch", hist, "-p", refout], 600)
        if code != 0:
            rounds.append({"round": rnd, "error": "reference: %s" % ("time-out" if code is None else "status %d" % code)})
            continue
        rd = {"round": rnd, "ref": read_reference(refout), "time": {"ref": secs}}
        rounds.append(rd)
        ann = t.announced(rnd)
        for eng in opts.engines:
            out = os.path.join(folder, "%s_%02d.trf" % (eng, rnd))
            job = os.path.join(folder, "%s_%02d.ovs" % (eng, rnd))
            with open(job, "w") as f:
                f.write('dialog off\nprogress off\nload "%s"\npair engine=%s round=%d lim=%d\nsave "%s"\nexit\n'
                        % (hist, eng, rnd, opts.lim, out))
            secs, code = timed([opts.ovrando, "-R", datadir, "@" + job], opts.lim + 60, cwd=folder)
            rd["time"][eng] = secs
            if secs >= opts.slow:
                keep = True
            if not os.path.exists(out):
                rd[eng] = "timeout" if code is None else "no output"
                continue
            try:
                got = read_ovrando(out, rnd, ann)
            except Exception as ex:  # a file we cannot read counts as a difference
                rd[eng] = "unreadable: %s" % ex
                continue
            if got == rd["ref"]:
                rd[eng] = True
            elif not got[0] and rd["ref"][0]:
                rd[eng] = "no pairing (failure or time-out after %d s)" % opts.lim
            else:
                rg, rb = rd["ref"]
                og, ob = got
                rd[eng] = "reference %s | ovrando %s" % (pairs_text(rg - og, rb if rb != ob else None),
                                                        pairs_text(og - rg, ob if rb != ob else None))
        rd.pop("ref")
        if any(rd[e] is not True for e in opts.engines):
            keep = True
    if not keep and not opts.keep:
        shutil.rmtree(folder, ignore_errors=True)
    return {"name": name, "players": len(t.players), "planned": t.planned, "rounds": rounds, "folder": folder,
            "config": config}


def percentile(sorted_values, p):
    """The p-th percentile (nearest rank) of a sorted list."""
    if not sorted_values:
        return 0.0
    k = max(0, min(len(sorted_values) - 1, int(math.ceil(p / 100.0 * len(sorted_values))) - 1))
    return sorted_values[k]


def make_case(ref, source, rnd, prefix):
    """Writes prefix.trf (the history to pair round rnd of source with) and
    prefix.pairs (the reference engine's pairing of it)."""
    with open(prefix + ".trf", "w") as f:
        f.write(Tournament(source).history(rnd))
    subprocess.run([ref, "--dutch", prefix + ".trf", "-p", prefix + ".pairs"], check=True)


def quiet_worker():
    # The main process alone answers the signals; it ends the workers.
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    signal.signal(signal.SIGTERM, signal.SIG_DFL)


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "case":
        if len(sys.argv) != 6:
            sys.exit("usage: compare_reference.py case REFERENCE SOURCE.trf ROUND PREFIX")
        make_case(sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5])
        return
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("count", type=int)
    ap.add_argument("seed", type=int, nargs="?", default=1)
    ap.add_argument("--ref", required=True)
    ap.add_argument("--ovrando", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--first", type=int, default=25, help="differing rounds listed per engine")
    ap.add_argument("--min-players", type=int, default=10)
    ap.add_argument("--max-players", type=int, default=1000)
    ap.add_argument("--rounds", type=rate_range, default=(5, 13), help="planned rounds, N or LOW-HIGH")
    ap.add_argument("--forfeits", type=rate_range, default=(5, 60),
                    help="generator ForfeitRate (a forfeit every N-th game), N or LOW-HIGH")
    ap.add_argument("--draws", type=rate_range, default=(0, 60), help="generator DrawPercentage, N or LOW-HIGH")
    ap.add_argument("--retired", type=rate_range, default=(3, 40), help="generator RetiredRate, N or LOW-HIGH")
    ap.add_argument("--byes", type=rate_range, default=(3, 40), help="generator HalfPointByeRate, N or LOW-HIGH")
    ap.add_argument("--slow", type=float, default=1.0,
                    help="a round Ovrando takes this many seconds for keeps its tournament's files")
    ap.add_argument("--slowest", type=int, default=10, help="slowest rounds listed")
    ap.add_argument("--lim", type=int, default=30, help="pairing time-out of Ovrando per round in seconds")
    ap.add_argument("--keep", action="store_true", help="keep the files of tournaments without differences")
    ap.add_argument("--engines", default="ovd17,ovd15")
    opts = ap.parse_args()
    opts.engines = opts.engines.split(",")
    opts.ref = os.path.abspath(opts.ref)
    opts.ovrando = os.path.abspath(opts.ovrando)
    opts.work = os.path.abspath(opts.work)
    os.makedirs(opts.work, exist_ok=True)

    equal = {e: 0 for e in opts.engines}
    total = 0
    diffs = {e: [] for e in opts.engines}
    errors = []
    times = {e: [] for e in ["ref"] + opts.engines}
    slowest = []  # (seconds, engine, description)

    # SIGTERM or Ctrl+C ends the run with the summary of the tournaments
    # done so far.
    def stop(signum, frame):
        raise KeyboardInterrupt

    signal.signal(signal.SIGTERM, stop)
    pool = multiprocessing.Pool(opts.jobs, initializer=quiet_worker)
    done = 0
    try:
        for res in pool.imap(run_tournament, [(i, opts) for i in range(opts.count)]):
            done += 1
            if "error" in res:
                errors.append("%s: %s" % (res["name"], res["error"]))
            for rd in res["rounds"]:
                if "error" in rd:
                    errors.append("%s round %d: %s" % (res["name"], rd["round"], rd["error"]))
                    continue
                total += 1
                for e, secs in rd["time"].items():
                    times[e].append(secs)
                for e in opts.engines:
                    slowest.append((rd["time"][e], e, "%s/h%02d.trf (%d players, round %d of %d, %s)" % (
                        res["folder"], rd["round"], res["players"], rd["round"], res["planned"], " ".join(
                            "%s=%s" % kv for kv in sorted(res["config"].items())))))
                slowest.sort(reverse=True)
                del slowest[opts.slowest:]
                for e in opts.engines:
                    if rd[e] is True:
                        equal[e] += 1
                    else:
                        diffs[e].append("%s/h%02d.trf (%d players, round %d of %d): %s" % (
                            res["folder"], rd["round"], res["players"], rd["round"], res["planned"], rd[e]))
            if done % 10 == 0:
                print("... %d tournaments, %d rounds; equal: %s" % (done, total, ", ".join(
                    "%s %d" % (e, equal[e]) for e in opts.engines)), file=sys.stderr, flush=True)
        pool.close()
    except KeyboardInterrupt:
        print("Stopped after %d of %d tournaments" % (done, opts.count), file=sys.stderr, flush=True)
        # The workers' engines run in this process group too.
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        os.killpg(os.getpgrp(), signal.SIGTERM)
        pool.terminate()
    pool.join()

    print("Tournaments: %d, rounds paired: %d" % (done, total))
    for e in opts.engines:
        pct = 100.0 * equal[e] / total if total else 0.0
        print("%s: %d / %d rounds equal to the reference (%.2f%%)" % (e, equal[e], total, pct))
    print("\nTime per round, whole process (median / p99 / maximum, seconds):")
    for e in ["ref"] + opts.engines:
        v = sorted(times[e])
        print("  %-6s %8.3f %8.3f %8.3f   (%d rounds, %d over 1 s)" % (
            "ref" if e == "ref" else e, percentile(v, 50), percentile(v, 99), v[-1] if v else 0.0, len(v),
            sum(1 for x in v if x > 1.0)))
    if slowest:
        print("\nSlowest rounds of Ovrando:")
        for secs, e, d in slowest:
            print("  %7.3f s %s %s" % (secs, e, d))
    for e in opts.engines:
        if diffs[e]:
            print("\nFirst differing rounds of %s (%d in all):" % (e, len(diffs[e])))
            for d in diffs[e][: opts.first]:
                print("  " + d)
    if errors:
        print("\nNot compared (%d):" % len(errors))
        for x in errors[:20]:
            print("  " + x)


if __name__ == "__main__":
    main()
