"""The measures of the level set: per level its pieces, structure height, what the solver found
(fewest shots, stars, the plan of fair shots, whether only an ability wins it, whether a flat
full-power first shot wins it), what the greedy player of the plain grid found, and how the
aiming view frames it; over the set, the goals the set is made to meet."""
import json
import pathlib
import statistics

from rules import PER_MAP

ROOT = pathlib.Path(__file__).resolve().parents[2]
REPORT = ROOT / "tools" / "solver" / "results.json"
GRID = ROOT / "tools" / "solver" / "grid.json"
VIEW = ROOT / "tools" / "levels" / "view.json"
LAST = 8
FIRST_FREE = 6          # one shot may win the first six levels
OTHER_ONE_SHOTS = 8     # and this many more beside each character's first level
NAMES = ["abeja", "pájaro", "mono", "erizo", "cerdo"]
HELD_SHAPES = ("16:9", "19.5:9")
SLING_BAR_GAP = 24


def layout(data):
    """Pieces (blocks, enemies, tanks) and the vertical span of their centres."""
    ys = [p["posicionesBloques"][1] for p in data["posicionesBloques"]] + \
         [p["posicionesEnemigos"][1] for p in data["posicionesEnemigos"]] + \
         [p["posicionesTanques"][1] for p in data["posicionesTanques"]]
    return len(ys), round(max(ys) - min(ys), 2) if ys else 0.0


def view_fill(data):
    """How much of the opening view's height (twice the camera size) the structures fill, from the
    lowest piece's bottom to the highest piece's top."""
    sizes = {0: (1, 1), 1: (2, 0.25), 2: (4, 0.25), 3: (1, 1), 4: (1, 1)}
    spans = []
    for b in data["posicionesBloques"]:
        w, h = sizes[b["tipoDeBloque"] % 5]
        h = w if int(b["rotacionesObjectosZ"]) % 180 else h
        spans.append((b["posicionesBloques"][1] - h / 2, b["posicionesBloques"][1] + h / 2))
    for e in data["posicionesEnemigos"]:
        r = (0.45, 0.6, 0.8)[e["tipoDeEnemigo"]]
        spans.append((e["posicionesEnemigos"][1] - r, e["posicionesEnemigos"][1] + r))
    for t in data["posicionesTanques"]:
        spans.append((t["posicionesTanques"][1] - 0.5, t["posicionesTanques"][1] + 0.5))
    return (max(b for _, b in spans) - min(a for a, _ in spans)) / (2 * data["sizeCamera"])


def _levels(path):
    try:
        levels = json.loads(pathlib.Path(path).read_text())["levels"]
    except (OSError, ValueError, KeyError):
        return {}
    return {j["level"]: j for j in levels}


def solver_report(path=REPORT):
    return _levels(path)


def grid_report(path=GRID):
    return _levels(path)


def view_report(path=VIEW):
    """{shape: {level: figures}} as view_check.py --json writes it."""
    try:
        shapes = json.loads(pathlib.Path(path).read_text())
    except (OSError, ValueError):
        return {}
    return {shape: {int(n): v for n, v in levels.items()} for shape, levels in shapes.items()}


def rows(datas, report, grid=None, view=None):
    """One dict per level: number, pieces, height and the tools' columns (None when unknown)."""
    grid = grid or {}
    view = view or {}
    out = []
    for n, data in enumerate(datas, 1):
        pieces, height = layout(data)
        j = report.get(n, {})
        solved = j.get("solved", False)
        g = grid.get(n, {})
        out.append({"level": n, "pieces": pieces, "height": height, "fill": view_fill(data),
                    "shots": j.get("shots") if solved else None,
                    "stars": j.get("stars") if solved else None,
                    "plan": j.get("planShots") if solved else None,
                    "fair": j.get("fair") if solved else None,
                    "ability": j.get("needsAbility"), "abilities": j.get("abilities", []),
                    "flat": j.get("flatShotWins"),
                    "grid": (g.get("shots") if g.get("solved") else 0) if g else None,
                    "view": {shape: view[shape].get(n) for shape in view},
                    "queue": [t["tipoDePersonaje"] for t in data["tipoDePersonajes"]]})
    return out


def _yes(v):
    return "?" if v is None else ("yes" if v else "")


def _num(v):
    return "?" if v is None else str(v)


def table(rs, names):
    lines = ["| Level | Name | Queue | Pieces | Height | Fewest shots | Stars | Fair plan | "
             "Needs an ability | Flat shot wins | Plain grid |",
             "|---|---|---|---|---|---|---|---|---|---|---|"]
    for r in rs:
        ability = _yes(r["ability"])
        if r["ability"]:
            ability = ", ".join(NAMES[t] for t in r["abilities"]) or "yes"
        plan = "?" if r["plan"] is None else (f"{r['plan']}" if r["fair"] else "none")
        grid = "?" if r["grid"] is None else (str(r["grid"]) if r["grid"] else "no win")
        lines.append(f"| {r['level']} | {names[r['level'] - 1]} | "
                     f"{', '.join(NAMES[t] for t in r['queue'])} | {r['pieces']} | "
                     f"{r['height']:.1f} | {_num(r['shots'])} | {_num(r['stars'])} | {plan} | "
                     f"{ability} | {_yes(r['flat'])} | {grid} |")
    return "\n".join(lines)


def _mean(values):
    values = [v for v in values if v is not None]
    return sum(values) / len(values) if values else float("nan")


def first_levels(rs):
    """The first level of each character type of the queues."""
    first = {}
    for r in rs:
        for t in r["queue"]:
            first.setdefault(t, r["level"])
    return set(first.values())


def view_goals(rs):
    out = []
    present = {s for r in rs for s in r["view"]}
    shapes = [s for s in HELD_SHAPES if s in present] + sorted(present - set(HELD_SHAPES))
    for shape in shapes:
        vs = [r["view"].get(shape) for r in rs]
        known = all(v is not None for v in vs)
        vs = [v for v in vs if v]
        clear = sum(v["clear"] == v["targets"] for v in vs)
        shown = min((v["shown"] / v["pieces"] for v in vs), default=0)
        gap = min((v["barGap"] for v in vs if v["barGap"] is not None), default=0)
        held = shape in HELD_SHAPES
        targets = f"{sum(v['clear'] for v in vs)} of {sum(v['targets'] for v in vs)} enemies and tanks"
        if held:
            out.append((f"aiming view at {shape}: levels with every enemy and tank wholly in view and "
                        f"clear of the HUD, all", f"{clear} ({targets})", known and clear == len(rs)))
            out.append((f"aiming view at {shape}: least share of a level's pieces in view >= 0.95",
                        shown, known and shown >= 0.95))
            out.append((f"aiming view at {shape}: slingshot to the bar's buttons >= {SLING_BAR_GAP} px",
                        gap, known and gap >= SLING_BAR_GAP))
        else:
            out.append((f"aiming view at {shape} (measured, no goal): levels framed", f"{clear} ({targets}), "
                        f"least share of pieces {shown:.2f}, slingshot to bar {gap:.0f} px", True))
    return out


def goals(rs):
    """(goal, measured, met) for every line of the set's goals."""
    pieces = [r["pieces"] for r in rs]
    heights = [r["height"] for r in rs]
    maps = [rs[:PER_MAP], rs[PER_MAP:]]
    known = all(r["shots"] is not None for r in rs)
    out = view_goals(rs) + [
        ("pieces per level, median >= 35", statistics.median(pieces), statistics.median(pieces) >= 35),
        ("levels with 70 or more pieces >= 10", sum(p >= 70 for p in pieces),
         sum(p >= 70 for p in pieces) >= 10),
        ("heaviest level >= 120 pieces", max(pieces), max(pieces) >= 120),
        ("structure height, median >= 6.5", statistics.median(heights),
         statistics.median(heights) >= 6.5),
        ("tallest structure >= 12", max(heights), max(heights) >= 12),
        ("levels whose structures fill a third of the opening view's height, most",
         sum(r["fill"] >= 1 / 3 for r in rs), sum(r["fill"] >= 1 / 3 for r in rs) > len(rs) / 2),
        ("levels won by every shot of the plan doing its job in half its neighbours, all",
         f"{sum(bool(r['fair']) for r in rs)} of {len(rs)}", all(r["fair"] for r in rs)),
    ]
    free = set(range(1, FIRST_FREE + 1)) | first_levels(rs)
    one = [r["level"] for r in rs if r["shots"] == 1]
    others = [n for n in one if n not in free]
    out.append((f"levels one shot wins beside the first {FIRST_FREE} and each character's first "
                f"<= {OTHER_ONE_SHOTS}", f"{len(others)} ({len(one)} in all: "
                f"{', '.join(map(str, one))})", known and len(others) <= OTHER_ONE_SHOTS))
    flat = [r["level"] for r in rs if r["flat"]]
    out.append(("levels won by a flat full-power first shot <= 2", f"{len(flat)} ({', '.join(map(str, flat))})",
                len(flat) <= 2 and all(r["flat"] is not None for r in rs)))
    three = sum(r["stars"] == 3 for r in rs)
    out.append(("levels three-starred by the solver, 30 to 50", three, known and 30 <= three <= 50))
    for m, (level_rows, last_goal) in enumerate(zip(maps, (2.5, 3))):
        first = _mean(r["shots"] for r in level_rows[:3])
        last = _mean(r["shots"] for r in level_rows[-LAST:])
        thirds = [_mean(r["shots"] for r in level_rows[k:k + 14]) for k in (0, 14, 28)]
        out.append((f"map {m + 1}: mean fewest shots of its first three levels = 1", first, first == 1))
        out.append((f"map {m + 1}: mean fewest shots of its last eight >= {last_goal}", last,
                    last >= last_goal))
        out.append((f"map {m + 1}: mean fewest shots rises by thirds", thirds,
                    thirds[0] < thirds[1] < thirds[2]))
    only = [r for r in rs if r["ability"]]
    out.append(("levels won only with an ability (no win without taps) >= 12", len(only),
                len(only) >= 12 and all(r["ability"] is not None for r in rs)))
    out.append(("  of them on each map", [sum(r["level"] <= PER_MAP for r in only),
                                         sum(r["level"] > PER_MAP for r in only)],
                all(any((r["level"] > PER_MAP) == b for r in only) for b in (False, True))))
    own = [r for r in only if r["abilities"] and all(t in r["queue"] for t in r["abilities"])]
    out.append(("  each on a level that queues the character", len(own), len(own) == len(only)))
    worse = [r["level"] for r in rs if r["grid"] and (r["shots"] is None or r["shots"] > r["grid"])]
    out.append(("levels where the plain grid's greedy player needs fewer shots than the solver, none",
                f"{len(worse)}{' (' + ', '.join(map(str, worse)) + ')' if worse else ''}",
                not worse and all(r["grid"] is not None for r in rs)))
    return out


def _figure(value):
    if isinstance(value, float):
        return f"{value:.2f}"
    if isinstance(value, list):
        return ", ".join(f"{v:.2f}" if isinstance(v, float) else str(v) for v in value)
    return value


def goals_text(rs):
    return "\n".join(f"{'met ' if met else 'NOT '} {goal}: {_figure(value)}"
                     for goal, value, met in goals(rs))


def goals_table(rs):
    lines = ["| Goal | Measured | |", "|---|---|---|"]
    lines += [f"| {goal.strip()} | {_figure(value)} | {'met' if met else 'NOT met'} |"
              for goal, value, met in goals(rs)]
    return "\n".join(lines)


# Goals the set does not meet yet (docs/level-design.md, "Measures"); any other goal that breaks
# is a fault of the reports' check, so that a change to a level cannot undo one unseen.
NOT_MET_YET = ("levels won by every shot of the plan", "map 2: mean fewest shots of its last eight")


def report_faults(rs, report):
    """What the committed reports say wrong about the levels as they are: a level the solver's
    report lacks, did not win, or measured with other pieces (a report older than the level); a
    level the plain grid's greedy player needed fewer shots for; a goal of the set's (the aiming
    view's among them) not met, but for those not met yet."""
    faults = []
    for r in rs:
        j = report.get(r["level"])
        if not j or not j.get("solved") or not j.get("verified"):
            faults.append(f"level {r['level']}: no won and verified solution in the solver's report")
        elif j.get("pieces") != r["pieces"]:
            faults.append(f"level {r['level']}: the solver's report counts {j.get('pieces')} pieces, "
                          f"the level has {r['pieces']}: solve it again")
        if r["grid"] is None:
            faults.append(f"level {r['level']}: not in the plain grid's report")
        elif r["grid"] and r["shots"] is not None and r["shots"] > r["grid"]:
            faults.append(f"level {r['level']}: the solver's fewest shots {r['shots']} are more than "
                          f"the plain grid's {r['grid']}")
    for goal, value, met in goals(rs):
        if not met and not goal.strip().startswith(NOT_MET_YET):
            faults.append(f"{goal.strip()}: {_figure(value)}")
    return faults
