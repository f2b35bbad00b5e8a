"""The measures of the level set: per level its pieces, structure height, and what the solver
found (fewest shots, stars, whether only an ability wins it, whether a flat full-power first shot
wins it); over the set, the goals the set is made to meet."""
import json
import pathlib
import statistics

from rules import PER_MAP

ROOT = pathlib.Path(__file__).resolve().parents[2]
REPORT = ROOT / "tools" / "solver" / "results.json"
LAST = 8
NAMES = ["abeja", "pájaro", "mono", "erizo", "cerdo"]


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


def solver_report(path=REPORT):
    try:
        levels = json.loads(pathlib.Path(path).read_text())["levels"]
    except (OSError, ValueError, KeyError):
        return {}
    return {j["level"]: j for j in levels}


def rows(datas, report):
    """One dict per level: number, pieces, height and the solver's columns (None when unknown)."""
    out = []
    for n, data in enumerate(datas, 1):
        pieces, height = layout(data)
        j = report.get(n, {})
        solved = j.get("solved", False)
        out.append({"level": n, "pieces": pieces, "height": height, "fill": view_fill(data),
                    "shots": j.get("shots") if solved else None,
                    "stars": j.get("stars") if solved else None,
                    "ability": j.get("needsAbility"), "abilities": j.get("abilities", []),
                    "flat": j.get("flatShotWins"),
                    "queue": [t["tipoDePersonaje"] for t in data["tipoDePersonajes"]]})
    return out


def _yes(v):
    return "?" if v is None else ("yes" if v else "")


def table(rs, names):
    lines = ["| Level | Name | Queue | Pieces | Height | Fewest shots | Stars | Needs an ability | "
             "Flat shot wins |", "|---|---|---|---|---|---|---|---|---|"]
    for r in rs:
        ability = _yes(r["ability"])
        if r["ability"]:
            ability = ", ".join(NAMES[t] for t in r["abilities"]) or "yes"
        lines.append(f"| {r['level']} | {names[r['level'] - 1]} | "
                     f"{', '.join(NAMES[t] for t in r['queue'])} | {r['pieces']} | "
                     f"{r['height']:.1f} | {r['shots'] if r['shots'] is not None else '?'} | "
                     f"{r['stars'] if r['stars'] is not None else '?'} | {ability} | {_yes(r['flat'])} |")
    return "\n".join(lines)


def _mean(values):
    values = [v for v in values if v is not None]
    return sum(values) / len(values) if values else float("nan")


def goals(rs):
    """(goal, measured, met) for every line of the set's goals."""
    pieces = [r["pieces"] for r in rs]
    heights = [r["height"] for r in rs]
    maps = [rs[:PER_MAP], rs[PER_MAP:]]
    out = [
        ("pieces per level, median >= 35", statistics.median(pieces), statistics.median(pieces) >= 35),
        ("levels with 70 or more pieces >= 10", sum(p >= 70 for p in pieces),
         sum(p >= 70 for p in pieces) >= 10),
        ("heaviest level >= 120 pieces", max(pieces), max(pieces) >= 120),
        ("structure height, median >= 6.5", statistics.median(heights),
         statistics.median(heights) >= 6.5),
        ("tallest structure >= 12", max(heights), max(heights) >= 12),
        ("levels won by a flat full-power shot <= 2", sum(bool(r["flat"]) for r in rs),
         sum(bool(r["flat"]) for r in rs) <= 2 and all(r["flat"] is not None for r in rs)),
        ("levels three-starred by the solver, 30 to 50", sum(r["stars"] == 3 for r in rs),
         30 <= sum(r["stars"] == 3 for r in rs) <= 50),
        ("levels whose structures fill a third of the opening view's height, most",
         sum(r["fill"] >= 1 / 3 for r in rs), sum(r["fill"] >= 1 / 3 for r in rs) > len(rs) / 2),
    ]
    for m, (level_rows, last_goal) in enumerate(zip(maps, (2.5, 3))):
        first = _mean(r["shots"] for r in level_rows[:3])
        last = _mean(r["shots"] for r in level_rows[-LAST:])
        thirds = [_mean(r["shots"] for r in level_rows[k:k + 14]) for k in (0, 14, 28)]
        out.append((f"map {m + 1}: mean fewest shots of its first three levels = 1", first, first == 1))
        out.append((f"map {m + 1}: mean fewest shots of its last eight >= {last_goal}", last,
                    last >= last_goal))
        out.append((f"map {m + 1}: mean fewest shots rises by thirds", thirds,
                    thirds[0] <= thirds[1] <= thirds[2]))
    only = [r for r in rs if r["ability"]]
    out.append(("levels won only with an ability >= 12", len(only),
                len(only) >= 12 and all(r["ability"] is not None for r in rs)))
    out.append(("  of them on each map", [sum(r["level"] <= PER_MAP for r in only),
                                         sum(r["level"] > PER_MAP for r in only)],
                all(any((r["level"] > PER_MAP) == b for r in only) for b in (False, True))))
    own = [r for r in only if r["abilities"] and all(t in r["queue"] for t in r["abilities"])]
    out.append(("  each on a level that queues the character", len(own), len(own) == len(only)))
    return out


def goals_text(rs):
    lines = []
    for goal, value, met in goals(rs):
        if isinstance(value, float):
            value = f"{value:.2f}"
        elif isinstance(value, list):
            value = ", ".join(f"{v:.2f}" if isinstance(v, float) else str(v) for v in value)
        lines.append(f"{'met ' if met else 'NOT '} {goal}: {value}")
    return "\n".join(lines)
