#!/usr/bin/env python3
"""Check the default-data assets in assets/data before they ship.

Reads the eight files the way the game's loaders do (trimmed lines; blank,
"#" and comma-only lines dropped), checks every line's fields, the league's
shape (divisions, conference games, 12-game schedules, bowls, recruiting
reach of every state) and the name pools, then plays a few seeded season
schedules to make sure every league team can reach 12 games.
Prints one line per problem; exits 1 when there is any.

    python3 tools/check_data.py [--dir assets/data] [--seasons 5]
"""
import argparse
import pathlib
import random
import re
import sys

GRADES = {"A+": 98, "A": 95, "A-": 91, "B+": 88, "B": 85, "B-": 81, "C+": 78,
          "C": 75, "C-": 71, "D+": 68, "D": 65, "D-": 61, "F": 52}
# Abbreviation: recruiting tier, neighbours (the game's built-in map).
STATES = {
    "WA": (2, "ID OR AK"), "OR": (2, "WA ID CA NV"), "CA": (5, "OR NV AZ HI"),
    "ID": (1, "WA MT WY UT NV OR"), "NV": (2, "OR ID UT AZ CA"),
    "AZ": (3, "CA NV UT CO NM"), "UT": (2, "ID WY CO NM AZ NV"),
    "WY": (1, "MT SD NE CO UT ID"), "MT": (1, "ID WY SD ND"),
    "CO": (2, "WY NE KS OK NM AZ UT"), "NM": (1, "AZ UT CO OK TX"),
    "TX": (5, "NM OK AR LA"), "OK": (2, "KS MO AR TX"), "KS": (2, "NE MO OK CO"),
    "NE": (1, "SD IA MO KS CO WY"), "SD": (1, "ND MN IA NE WY MT"),
    "ND": (1, "MN SD MT"), "MN": (2, "WI IA SD ND"), "IA": (2, "MN WI IL MO NE SD"),
    "MO": (2, "IA IL KY TN AR OK KS NE"), "AR": (2, "MO TN MS LA TX OK"),
    "LA": (4, "AR MS TX"), "MS": (3, "TN AL LA AR"), "AL": (4, "TN GA FL MS"),
    "GA": (5, "TN NC FL AL"), "FL": (5, "GA AL"), "SC": (3, "NC GA"),
    "NC": (4, "VA SC GA TN"), "TN": (3, "KY VA NC GA AL MS AR MO"),
    "IL": (3, "WI IN KY MO IA"), "WI": (2, "MI IL IA MN"), "MI": (3, "OH IN WI"),
    "IN": (3, "MI OH KY IL"), "OH": (4, "PA WV KY IN MI"),
    "KY": (2, "OH WV VA TN MO IL IN"), "WV": (4, "PA MD VA KY OH"),
    "VA": (4, "NC TN KY WV MD DC"), "MD": (3, "PA NJ VA WV DC DE"),
    "DE": (1, "MD NJ PA"), "NJ": (3, "NY CT RI PA MD DC"), "CT": (2, "RI MA NY NJ"),
    "RI": (1, "MA CT NJ NY"), "MA": (1, "VT NH RI CT NY ME"), "NH": (1, "ME VT MA NY"),
    "VT": (1, "NH MA NY ME"), "ME": (1, "NH VT MA NY"),
    "NY": (2, "ME NH VT MA CT RI NJ PA"), "PA": (3, "NY NJ MD DC WV OH"),
    "DC": (2, "VA MD NJ PA"), "HI": (2, "AK CA"), "AK": (1, "HI WA"),
}
GAMES = 12     # regular-season target per team
WEEKS = 13     # regular-season weeks
problems = []


def bad(where, text):
    problems.append(f"{where}: {text}")


def lines(path):
    """(line number, trimmed line) of an asset after the loaders' filter."""
    raw = path.read_bytes()
    if raw.startswith(b"\xef\xbb\xbf"):
        bad(path.name, "starts with a byte-order mark")
        raw = raw[3:]
    if b"\r" in raw:
        bad(path.name, "has carriage returns")
    if raw and not raw.endswith(b"\n"):
        bad(path.name, "last line has no line end")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        bad(path.name, f"not UTF-8 ({e})")
        return []
    out = []
    for n, line in enumerate(text.split("\n")[:-1] if text else [], 1):
        t = line.strip()
        if t and not t.startswith("#") and set(t) != {","}:
            out.append((n, t))
    return out


def is_int(s):
    return re.fullmatch(r"[+-]?\d+", s.strip()) is not None


def grade(s):
    """A "%g" field: a letter grade's midpoint or an integer; None if neither."""
    s = s.strip()
    return GRADES.get(s, int(s) if is_int(s) else None)


def fields(where, line, n):
    f = [x.strip() for x in line.split(",")]
    if len(f) not in (n if isinstance(n, tuple) else (n,)):
        bad(where, f"{len(f)} fields, expected {n}")
        return None
    return f


def valid_hex(c):
    return re.fullmatch(r"#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})", c) is not None


def stars(value):
    return 1 if value < 66 else 2 if value < 75 else 3 if value < 80 else 4 if value < 93 else 5


def check_conferences(d):
    confs = {}
    for n, line in lines(d / "conferences.txt"):
        where = f"conferences.txt:{n}"
        f = fields(where, line, 7)
        if not f:
            continue
        name, abbr, prest, divs, games, champ, fcs = f
        if grade(prest) is None or not all(is_int(x) for x in (games, champ, fcs)):
            bad(where, "prestige must be a grade or an integer, the last three integers")
            continue
        divs = divs.split("/") if divs else [name]
        if len(divs) > 2 or not all(divs):
            bad(where, f"division names {divs}")
        if abbr in confs:
            bad(where, f"abbreviation {abbr} repeated")
        confs[abbr] = dict(name=name, divs=len(divs), games=int(games),
                           champ=int(champ) > 0, fcs=int(fcs) == 1, teams=[[], []])
    return confs


def check_teams(d, confs):
    teams = {}
    names = set()
    for n, line in lines(d / "teams.txt"):
        where = f"teams.txt:{n}"
        f = fields(where, line, 14)
        if not f:
            continue
        name, nick, abbr, conf, div, state = f[:6]
        vals = [grade(x) for x in f[6:9] + f[11:14]]
        if None in vals or not is_int(div):
            bad(where, "a grade/number field does not read")
            continue
        stadium, prestige, academics, off, deff, st = vals
        if any(not 0 <= v <= 100 for v in vals) or prestige > 99:
            bad(where, "a rating is outside 0..100 (prestige at most 99)")
        if state not in STATES:
            bad(where, f"unknown state {state}")
        if conf not in confs:
            bad(where, f"unknown conference {conf}")
            continue
        c = confs[conf]
        if not 0 <= int(div) < c["divs"]:
            bad(where, f"division {div} outside {conf}'s {c['divs']}")
            continue
        for col in f[9:11]:
            if not valid_hex(col):
                bad(where, f"colour {col}")
        if abbr in teams or not abbr:
            bad(where, f"abbreviation '{abbr}' empty or repeated")
        if name in names:
            bad(where, f"name {name} repeated")
        names.add(name)
        expect = 62 + 0.72 * (prestige - 50)
        if any(abs(u - expect) > 8 for u in (off, deff, st)):
            bad(where, f"unit overalls {off}/{deff}/{st} far from prestige {prestige}")
        c["teams"][int(div)].append(abbr)
        teams[abbr] = dict(conf=conf, state=state, prestige=prestige, line=where,
                           stadium=stadium, academics=academics, fcs=c["fcs"])
    return teams


def check_shapes(confs, teams):
    for abbr, c in confs.items():
        sizes = [len(t) for t in c["teams"][:c["divs"]]]
        g, where = c["games"], f"conference {abbr}"
        if not sum(sizes):
            bad(where, "has no teams")
            continue
        if c["fcs"] or g == 0:
            if c["champ"]:
                bad(where, "championship game without a conference schedule")
            continue
        ds = sizes[-1]
        if len(set(sizes)) > 1:
            bad(where, f"divisions of unequal size {sizes}")
            continue
        rounds = ds if ds % 2 else ds + 1
        if c["divs"] == 1:
            if g != ds - 1:
                bad(where, f"one division of {ds} plays {ds - 1} games, not {g}")
            cross = 0
        else:
            cross = g - ds + 1
            if not 1 <= cross <= ds:
                bad(where, f"{g} games do not fit two divisions of {ds}")
            if cross % 2 and ds % 2 == 0 and cross > ds // 2:
                bad(where, f"{cross} odd cross-division rounds exceed {ds // 2}")
            if (cross % 2 or ds % 2 == 0) and ds < 3:
                bad(where, "divisions of fewer than 3 teams")
        if rounds + cross > WEEKS:
            bad(where, f"{rounds + cross} conference weeks exceed {WEEKS}")
        if g > GAMES:
            bad(where, f"{g} conference games exceed {GAMES}")
        if c["champ"] and (sum(sizes) < 2 or min(sizes) < 1):
            bad(where, "too few teams for a championship game")
    lower = [t for t in teams.values() if t["fcs"]]
    if len(lower) < 8:
        bad("teams", f"only {len(lower)} lower-division teams (want at least 8)")
    league = [t for t in teams.values() if not t["fcs"]]
    for what in ("prestige", "stadium", "academics"):
        have = {stars(t[what]) for t in league}
        if have != {1, 2, 3, 4, 5}:
            bad("teams", f"{what} covers only star bands {sorted(have)}")
    # A prospect's first suitors come from his state and, often, from its neighbours.
    homes = {t["state"] for t in league}
    for st, (_, nbrs) in STATES.items():
        if not homes & set(nbrs.split()):
            bad("teams", f"no league team in a neighbour of {st}")


def check_coaches(d, teams):
    seen = {}
    for n, line in lines(d / "coaches.txt"):
        where = f"coaches.txt:{n}"
        f = fields(where, line, (7, 8))
        if not f:
            continue
        if not f[0] or not f[1] or grade(f[2]) is None or not all(is_int(x) for x in f[4:7]):
            bad(where, "names, prestige grade or year/age/contract do not read")
        if len(f) == 8 and not re.fullmatch(r"\[(-?\d+\.){9}-?\d+\]", f[7]):
            bad(where, f"avatar {f[7]}")
        if f[3] not in teams:
            bad(where, f"unknown team {f[3]}")
        elif f[3] in seen:
            bad(where, f"second coach for {f[3]} (first at line {seen[f[3]]})")
        seen[f[3]] = n
    for abbr in teams.keys() - seen.keys():
        bad("coaches.txt", f"no coach for {abbr}")


def check_players(d, teams):
    for n, line in lines(d / "players.txt"):
        where = f"players.txt:{n}"
        f = fields(where, line, 27)
        if not f:
            continue
        if f[3] not in STATES or (f[5] and f[5] not in teams):
            bad(where, "unknown state or team")
        skills = [grade(x) for x in f[6:23]]
        if None in skills or any(not 0 <= v <= 100 for v in skills[1:]):
            bad(where, "potential or a skill does not read or is outside 0..100")
        if not all(is_int(x) for x in [f[4]] + f[23:26]) or not 0 <= int(f[4]) <= 12:
            bad(where, "position/number/year/redshirt")
        if not re.fullmatch(r"\[(-?\d+\.){9}-?\d+\]", f[26]):
            bad(where, f"avatar {f[26]}")


def check_rivalries(d, teams):
    pairs, count = set(), {a: 0 for a in teams}
    for n, line in lines(d / "rivalries.txt"):
        where = f"rivalries.txt:{n}"
        f = fields(where, line, 2)
        if not f:
            continue
        if any(x not in teams for x in f) or f[0] == f[1]:
            bad(where, f"unknown team or a team against itself: {line}")
            continue
        key = frozenset(f)
        if key in pairs:
            bad(where, f"pair {line} repeated")
        pairs.add(key)
        for x in f:
            count[x] += 1
    league = [a for a, t in teams.items() if not t["fcs"]]
    if 2 * len(pairs) < len(league):
        bad("rivalries.txt", f"{len(pairs)} rivalries for {len(league)} league teams")
    for a in league:
        if not count[a]:
            bad("rivalries.txt", f"{a} has no rival")
    return len(pairs)


def check_bowls(d, teams):
    rows = lines(d / "bowls.txt")
    names = set()
    for n, line in rows:
        f = fields(f"bowls.txt:{n}", line, 2)
        if f and (grade(f[1]) is None or f[0] in names or not f[0]):
            bad(f"bowls.txt:{n}", "prestige grade does not read, or name empty or repeated")
        if f:
            names.add(f[0])
    league = sum(not t["fcs"] for t in teams.values())
    if not 3 <= len(rows) <= (league + 2) // 2:
        bad("bowls.txt", f"{len(rows)} bowls for {league} league teams")


def check_states(d):
    cities = {s: [] for s in STATES}
    for n, line in lines(d / "states.txt"):
        f = [x.strip() for x in line.split(",")]
        if len(f) < 2 or f[1] not in STATES or not f[0]:
            bad(f"states.txt:{n}", f"not 'City,ST': {line}")
        elif f[0] in cities[f[1]]:
            bad(f"states.txt:{n}", f"{f[0]} repeated in {f[1]}")
        else:
            cities[f[1]].append(f[0])
    for s, c in cities.items():
        if len(c) < 5:
            bad("states.txt", f"{s} has {len(c)} cities")


def check_names(d):
    pools = ([], [])
    for n, line in lines(d / "names.txt"):
        for pool, cell in zip(pools, line.split(",")[:2]):
            if cell.strip():
                pool.append(cell.strip())
    for pool, what, least in zip(pools, ("first", "last"), (800, 1500)):
        if len(pool) < least:
            bad("names.txt", f"{len(pool)} {what} names, want {least}")
        dups = sorted({x for x in pool if pool.count(x) > 1})
        if dups:
            bad("names.txt", f"repeated {what} names: {' '.join(dups[:10])}")
    return [len(p) for p in pools]


def shuffled(rng, items):
    return sorted(items, key=lambda _: rng.random())


def play_schedule(confs, teams, rng):
    """Lay out one season; return {league team: games} for teams short of 12."""
    games = {a: {} for a in teams}          # team -> {week: opponent}

    def add(a, b, week):
        games[a][week] = b
        games[b][week] = a

    for c in confs.values():
        if c["fcs"] or not c["games"]:
            continue
        weeks_used, ds = 0, len(c["teams"][c["divs"] - 1])
        played = []
        for div in c["teams"][:c["divs"]]:
            s = shuffled(rng, div)
            slots = ([None] + s) if ds % 2 else ([None, None] + s)
            size, h = len(slots), len(slots) // 2
            for r in range(1, size):
                weeks_used = r
                played += [(slots[i], slots[i + h], r) for i in range(h)
                           if slots[i] and slots[i + h]]
                slots = ([slots[0], slots[h]] + slots[1:h - 1]
                         + slots[h + 1:] + [slots[h - 1]])
        cross = min(c["games"] - ds + 1, len(c["teams"][0])) if c["divs"] == 2 else 0
        offsets = shuffled(rng, range(ds))[:max(cross, 0)]
        a_side, b_side = shuffled(rng, c["teams"][0]), shuffled(rng, c["teams"][1])
        for i, o in enumerate(offsets):
            played += [(a_side[j], b_side[(o + j) % ds], weeks_used + i + 1) for j in range(ds)]
        order = shuffled(rng, range(1, WEEKS + 1))
        for a, b, w in played:
            add(a, b, order[w - 1] if w <= WEEKS else w)

    def may_meet(a, b, lower_ok):
        ca, cb = confs[teams[a]["conf"]], confs[teams[b]["conf"]]
        return not (a == b or (ca["games"] > 0 and teams[a]["conf"] == teams[b]["conf"])
                    or (ca["fcs"] and cb["fcs"]) or ((ca["fcs"] or cb["fcs"]) and not lower_ok)
                    or b in games[a].values())

    week_order = shuffled(rng, range(1, WEEKS + 1))
    for p in range(13):
        for w in week_order:
            free = [a for a in teams if len(games[a]) < GAMES and w not in games[a]]
            taken = set()
            for t in list(free):
                if t in taken or t not in free:
                    continue
                cands = (sorted(free, key=lambda x: teams[x]["prestige"]) if w % 3 == 0
                         else shuffled(rng, free))
                ok = [b for b in cands if may_meet(t, b, p % 2 == 1)][:10]
                if ok:
                    o = rng.choice(ok)
                    add(t, o, w)
                    free.remove(t)
                    free.remove(o)
                    taken.add(o)
    return {a: len(g) for a, g in games.items() if not teams[a]["fcs"] and len(g) != GAMES}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--dir", default=pathlib.Path(__file__).parent.parent / "assets" / "data",
                    type=pathlib.Path)
    ap.add_argument("--seasons", type=int, default=5, help="seeded schedules to lay out")
    args = ap.parse_args()
    d = args.dir
    confs = check_conferences(d)
    teams = check_teams(d, confs)
    check_shapes(confs, teams)
    check_coaches(d, teams)
    check_players(d, teams)
    rivals = check_rivalries(d, teams)
    check_bowls(d, teams)
    check_states(d)
    first, last = check_names(d)
    if not problems:
        short = {}
        for seed in range(args.seasons):
            for a, n in play_schedule(confs, teams, random.Random(seed)).items():
                short[a] = short.get(a, []) + [n]
        for a, ns in sorted(short.items()):
            print(f"note: {a} short of {GAMES} games in {len(ns)} of {args.seasons} seasons {ns}")
    league = sum(not t["fcs"] for t in teams.values())
    print(f"{len(confs)} conferences, {league} league and {len(teams) - league} lower-division"
          f" teams, {rivals} rivalries, {first} first and {last} last names")
    for p in problems:
        print(p)
    print(f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
